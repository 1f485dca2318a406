/*
 * Lets the teacher choose a class list, shows what importing it would do and collects the settings
 * common to all its pupils. choisirfichier comes first and gives the path; the constructor then
 * lays out the preview already computed, one table row per line, with a summary and the choices
 * below. Nothing is registered here: accepting only closes the dialog, after which the caller
 * reads réglages() while the object still exists. The sequence box and `numéros` are filled side
 * by side and must keep the same order.
 */
#include "admin/class_list_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "files/cp1252_qt.h"
#include "files/groups.h"
#include "widgets/palette.h"
#include "widgets/printing_qt.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

std::optional<QString>& réponseessai() {
  static std::optional<QString> réponse;
  return réponse;
}

// Duplicates fall under default too, and so are red like the refused lines.
QColor couleurdel(ÉtatImport état) {
  switch (état) {
  case ÉtatImport::àinscrire:
    return couleurs::vertfoncé;
  case ÉtatImport::déjàinscrit:
    return couleurs::grisfoncé;
  default:
    return couleurs::rougefoncé;
  }
}

QString résumé(const AperçuImport& a) {
  const int nouveaux = a.àinscrire();
  int gardés = 0;
  for (const LigneAperçu& l : a.lignes)
    gardés += l.état == ÉtatImport::déjàinscrit ? 1 : 0;
  // What is neither new nor kept counts as refused, duplicates included: 10 lines with 6 new and 3
  // kept leave 1.
  const int refusés = static_cast<int>(a.lignes.size()) - nouveaux - gardés;
  QString texte = nouveaux == 0   ? QStringLiteral("Aucun élève ne sera inscrit")
                  : nouveaux == 1 ? QStringLiteral("1 élève sera inscrit")
                                  : QStringLiteral("%1 élèves seront inscrits").arg(nouveaux);
  if (gardés > 0)
    texte += gardés == 1 ? QStringLiteral(", 1 déjà inscrit est gardé tel quel")
                         : QStringLiteral(", %1 déjà inscrits sont gardés tels quels").arg(gardés);
  if (refusés > 0)
    texte += refusés == 1 ? QStringLiteral(", 1 ligne est refusée")
                          : QStringLiteral(", %1 lignes sont refusées").arg(refusés);
  // The kept pupils are already in `déjàinscrits`, so only the new ones are added: 20 registered
  // and 6 new make 26, whatever the number kept.
  const int total = a.déjàinscrits + nouveaux;
  texte += QStringLiteral(".\nLe groupe comptera %1 élève%2 sur %3.")
               .arg(total)
               .arg(total > 1 ? QStringLiteral("s") : QString())
               .arg(élèvesmaximum);
  if (const std::string laissée = partielaissée(a); !laissée.empty())
    texte += QStringLiteral("\n") + versQString(laissée);
  return texte;
}

// The names keep the width they need, the reason takes what is left and wraps there: however long
// the names, it stays in view, and nothing is ever scrolled sideways.
void montrercolonnes(QTableWidget* table, const Session& s) {
  // Measured before the resize modes change: at this point the last column still has its full
  // unwrapped width, and the sum is the width that would show everything on one line.
  table->resizeColumnsToContents();
  int voulue = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < 4; ++c)
    voulue += table->columnWidth(c);
  QHeaderView* entête = table->horizontalHeader();
  for (int c = 0; c < 3; ++c)
    entête->setSectionResizeMode(c, QHeaderView::ResizeToContents);
  entête->setSectionResizeMode(3, QHeaderView::Stretch);
  table->setWordWrap(true);
  table->setTextElideMode(Qt::ElideNone);
  // Rows grow with the wrapped reason, which would otherwise be cut off at one line.
  table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const int plusétroite = verspixels(s, 8400);
  const QScreen* écran = table->screen();
  // At most nine tenths of the screen's width; without a screen to ask, the width wanted is taken
  // as it is.
  const int disponible = écran ? écran->availableGeometry().width() * 9 / 10 : voulue;
  // std::clamp needs its lower bound not to exceed the upper one, hence the max: if 900 pixels are
  // available and the narrowest width is 1100, both bounds become 1100.
  table->setMinimumSize(std::clamp(voulue, plusétroite, std::max(disponible, plusétroite)),
                        verspixels(s, 4200));
}

} // namespace

// Sets the answer that choisirfichier gives without opening the chooser. An empty string acts as a
// cancel, and nullopt brings the chooser back. The answer is shared by the whole process and stays
// until it is replaced.
void DialogueImport::répondre(std::optional<QString> chemin) {
  réponseessai() = std::move(chemin);
}

QString DialogueImport::choisirfichier(QWidget* parent) {
  if (const auto& réponse = réponseessai())
    return *réponse;
  QFileDialog choix(parent, QStringLiteral("Importer une liste d'élèves"));
  choix.setObjectName(QStringLiteral("choixliste"));
  choix.setFileMode(QFileDialog::ExistingFile);
  // A class list is a spreadsheet saved as text, where the teacher keeps his own files; the
  // program's folder holds nothing of his.
  choix.setDirectory(dossierpdf());
  choix.setNameFilters({QStringLiteral("Listes d'élèves d'un tableur (*.csv *.tsv *.txt)"),
                        QStringLiteral("Tous les fichiers (*)")});
  // value(0) gives an empty string if the selection is empty, which the caller treats like a
  // cancel.
  return choix.exec() == QDialog::Accepted ? choix.selectedFiles().value(0) : QString();
}

DialogueImport::DialogueImport(const Session& s, const AperçuImport& aperçu, const QString& fichier,
                               QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("DialogueImport"));
  setWindowTitle(versQString(s.titre));
  mettrepolice(this, s, polices::arial, 9.75, false);
  auto* colonne = new QVBoxLayout(this);

  auto* titre = new QLabel(QStringLiteral("Liste à inscrire dans le groupe %1\u00a0: %2")
                               .arg(versQString(s.groupetexte), QFileInfo(fichier).fileName()),
                           this);
  mettrepolice(titre, s, polices::arial, 10.5, true);
  colonne->addWidget(titre);

  // Rows and preview lines share the same index. The first column shows the line's number in the
  // file, which can differ from it because of a header.
  auto* table = new QTableWidget(static_cast<int>(aperçu.lignes.size()), 4, this);
  table->setObjectName(QStringLiteral("aperçu"));
  table->setHorizontalHeaderLabels({QStringLiteral("Ligne"), QStringLiteral("Prénom"),
                                    QStringLiteral("Nom"), QStringLiteral("Inscription")});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  for (int r = 0; r < table->rowCount(); ++r) {
    const LigneAperçu& l = aperçu.lignes[static_cast<std::size_t>(r)];
    const QString textes[] = {QString::number(l.ligne.ligne), versQString(l.ligne.prénom),
                              versQString(l.ligne.nom), versQString(l.message)};
    for (int c = 0; c < 4; ++c) {
      auto* cellule = new QTableWidgetItem(textes[c]);
      cellule->setForeground(couleurdel(l.état));
      if (c == 0)
        cellule->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The table takes ownership of the cell.
      table->setItem(r, c, cellule);
    }
  }
  // Called once the cells are filled, since the widths are measured from their contents.
  montrercolonnes(table, s);
  colonne->addWidget(table);

  auto* bilan = new QLabel(résumé(aperçu), this);
  bilan->setObjectName(QStringLiteral("résumé"));
  mettrepolice(bilan, s, polices::arial, 9.75, true);
  colonne->addWidget(bilan);

  auto* grille = new QGridLayout;
  colonne->addLayout(grille);
  grille->addWidget(
      new QLabel(QStringLiteral("Séquence de leçons de tous ces élèves\u00a0:"), this), 0, 0);
  séquence = new QComboBox(this);
  séquence->setObjectName(QStringLiteral("séquence"));
  séquence->addItem(QStringLiteral("0\u00a0: L'élève choisira ses leçons"));
  // numéros[i] is the sequence number of the box's row i. With sequences 3 and 7 it holds 0, 3, 7,
  // so the row index can't stand for the number.
  numéros.push_back(0);
  for (const TitreSéquence& t : titresséquences(s)) {
    séquence->addItem(QStringLiteral("%1\u00a0: %2").arg(t.numéro).arg(versQString(t.titre)));
    numéros.push_back(t.numéro);
  }
  grille->addWidget(séquence, 0, 1, 1, 3);

  const QString textes[] = {QStringLiteral("0\u00a0%"), QStringLiteral("50\u00a0%"),
                            QStringLiteral("100\u00a0%"), QStringLiteral("Oui"),
                            QStringLiteral("Non")};
  grille->addWidget(new QLabel(QStringLiteral("Part des leçons sur les tables\u00a0:"), this), 1,
                    0);
  grille->addWidget(new QLabel(QStringLiteral("Reprise des leçons non réussies\u00a0:"), this), 2,
                    0);
  // Two groups, because radio buttons with the same parent otherwise exclude one another, and
  // choosing a share would clear the retake choice.
  auto* partage = new QButtonGroup(this);
  auto* reprise = new QButtonGroup(this);
  for (int i = 0; i < 5; ++i) {
    auto* o = new QRadioButton(textes[i], this);
    o->setObjectName(QStringLiteral("option(%1)").arg(i));
    (i < 3 ? partage : reprise)->addButton(o);
    // Options 0 to 2 fill row 1, columns 1 to 3; options 3 and 4 fill row 2, columns 1 and 2. For
    // i = 4, the column is 1 + (4 - 3) = 2.
    grille->addWidget(o, i < 3 ? 1 : 2, 1 + (i < 3 ? i : i - 3));
    options[static_cast<std::size_t>(i)] = o;
  }
  // One button is checked in each group from the start, so réglages() finds an answer even if the
  // teacher touches nothing. The retake choice starts from the session's setting.
  options[2]->setChecked(true);
  options[s.reprise != 0 ? 3 : 4]->setChecked(true);

  auto* boutons = new QDialogButtonBox(this);
  auto* inscrire =
      boutons->addButton(QStringLiteral("&Inscrire ces élèves"), QDialogButtonBox::AcceptRole);
  inscrire->setObjectName(QStringLiteral("inscrire"));
  // With nobody to register, the dialog can only be read and cancelled.
  inscrire->setEnabled(aperçu.àinscrire() > 0);
  boutons->addButton(QStringLiteral("&Annuler"), QDialogButtonBox::RejectRole)
      ->setObjectName(QStringLiteral("annuler"));
  connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  colonne->addWidget(boutons);
}

// The names are left as Fiche sets them: importer copies this record for each pupil and fills them
// in.
Fiche DialogueImport::réglages() const {
  Fiche f;
  // The box has at least its "0" row, so an index is selected; at() would throw if the box and
  // `numéros` fell out of step.
  f.séquence = static_cast<int16>(numéros.at(static_cast<std::size_t>(séquence->currentIndex())));
  // The stored value runs opposite to the percentages: 0 % gives 2, 50 % gives 1 and 100 % gives
  // 0.
  f.partdestables = static_cast<int16>(options[0]->isChecked()   ? 2
                                       : options[1]->isChecked() ? 1
                                                                 : 0);
  f.reprisepermise = options[3]->isChecked() ? vrai : faux;
  return f;
}

} // namespace abaquix
