/*
 * Shows a group's figures for a period and redraws them when the dates or the sort change. Every
 * change of period goes through choisir, which rereads the journals and calls montrer; a click on
 * a heading goes through trier, which only sorts again. The period, the lines and the sort are
 * members, so printing takes what the table shows at that moment.
 */
#include "admin/week_dialog.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "admin/class_files_qt.h"
#include "admin/week_printing_qt.h"
#include "files/cp1252_qt.h"
#include "widgets/dialog_buttons_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

QDate versQDate(const Date& d) {
  return {d.année, d.mois, d.jour};
}

Date depuisQDate(const QDate& d) {
  return {d.year(), d.month(), d.day()};
}

QPushButton* bouton(QWidget* parent, QBoxLayout* ligne, const QString& texte, const QString& nom) {
  auto* b = new QPushButton(texte, parent);
  b->setObjectName(nom);
  // In a dialog a push button is auto-default, and Enter typed in a date box could press it.
  b->setAutoDefault(false);
  ligne->addWidget(b);
  return b;
}

} // namespace

DialogueSemaine::DialogueSemaine(const Session& s, std::vector<InscriptionListe> inscriptions,
                                 std::string groupetexte, QWidget* parent)
    : QDialog(parent), s(s), inscriptions(std::move(inscriptions)),
      groupetexte(std::move(groupetexte)) {
  setObjectName(QStringLiteral("DialogueSemaine"));
  // The parameter has been moved from by now and hides the member of the same name, hence this->
  // here and below.
  setWindowTitle(QStringLiteral("Travail du groupe ") + versQString(this->groupetexte));
  mettrepolice(this, s, polices::arial, 9.75, false);
  auto* colonnes = new QVBoxLayout(this);
  auto* titre =
      new QLabel(QStringLiteral("Travail du groupe %1 — critère de réussite : %2")
                     .arg(versQString(this->groupetexte), versQString(textecritère(s.critère))),
                 this);
  mettrepolice(titre, s, polices::arial, 10.5, true);
  colonnes->addWidget(titre);

  auto* ligne = new QHBoxLayout;
  colonnes->addLayout(ligne);
  ligne->addWidget(new QLabel(QStringLiteral("Du"), this));
  début = new QDateEdit(this);
  fin = new QDateEdit(this);
  début->setObjectName(QStringLiteral("début"));
  fin->setObjectName(QStringLiteral("fin"));
  for (QDateEdit* date : {début, fin}) {
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  }
  ligne->addWidget(début);
  ligne->addWidget(new QLabel(QStringLiteral("au"), this));
  ligne->addWidget(fin);
  ligne->addStretch();
  QPushButton* avant =
      bouton(this, ligne, QStringLiteral("Semaine &précédente"), QStringLiteral("précédente"));
  QPushButton* cette =
      bouton(this, ligne, QStringLiteral("Cette &semaine"), QStringLiteral("cettesemaine"));
  QPushButton* après =
      bouton(this, ligne, QStringLiteral("Semaine s&uivante"), QStringLiteral("suivante"));

  // Qt's own sorting is not turned on: the lines are sorted in lignes and the table only shows
  // them, so the headings are made clickable and given their arrow by hand.
  table = new QTableWidget(0, colonnessemaine, this);
  table->setObjectName(QStringLiteral("tableau"));
  QStringList titres;
  for (const char* titre : colonnessemainetitres)
    titres << versQString(titre);
  table->setHorizontalHeaderLabels(titres);
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->horizontalHeader()->setSectionsClickable(true);
  table->horizontalHeader()->setSortIndicatorShown(true);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // These two columns take the width of their texts; the others share what is left.
  for (const ColonneSemaine k : {ColonneSemaine::nom, ColonneSemaine::dernièrefois})
    table->horizontalHeader()->setSectionResizeMode(static_cast<int>(k),
                                                    QHeaderView::ResizeToContents);
  table->setMinimumSize(verspixels(s, largeur - 400), verspixels(s, hauteur - 1800));
  colonnes->addWidget(table, 1);

  // The lambda reads the members when the button is pressed, not when it is built, so the printout
  // follows the period and sort in force.
  QDialogButtonBox* boutons = boutonsdefenêtre(this, [this] {
    imprimersemaine(this, this->s, lignes, période, this->groupetexte, colonne, croissant);
  });
  QPushButton* exporter =
      boutons->addButton(QStringLiteral("&Exporter (tableur)"), QDialogButtonBox::ActionRole);
  exporter->setObjectName(QStringLiteral("Exporter"));
  colonnes->addWidget(boutons);

  connect(table->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int k) { trier(k); });
  // Both ends move together, which keeps the length of a chosen period: 10 to 12 March becomes 17
  // to 19 March. The local name hides the calendar function, hence the qualified calls. The button
  // handlers copy this lambda, as they outlive the constructor.
  const auto décaler = [this](int jours) {
    choisir({abaquix::décaler(période.début, jours), abaquix::décaler(période.fin, jours)});
  };
  connect(avant, &QPushButton::clicked, this, [décaler] { décaler(-7); });
  connect(après, &QPushButton::clicked, this, [décaler] { décaler(7); });
  connect(cette, &QPushButton::clicked, this, [this] { choisir(cettesemaine(this->s)); });
  // editingFinished comes on Enter or when the box loses the focus, so the journals are not read
  // again at each digit typed.
  for (QDateEdit* date : {début, fin})
    connect(date, &QDateEdit::editingFinished, this, [this] {
      Période p{depuisQDate(début->date()), depuisQDate(fin->date())};
      // Dates given in the wrong order are swapped, not refused; choisir then writes them back to
      // the boxes in the right order.
      if (p.fin < p.début)
        std::swap(p.début, p.fin);
      choisir(p);
    });
  connect(exporter, &QPushButton::clicked, this,
          [this] { exporterrésultats(this->s, this->inscriptions, this->groupetexte, période); });

  // Gives the period its first value and fills the table, so it has to come after the date boxes
  // and the table are created.
  choisir(cettesemaine(s));
  resize(verspixels(s, largeur), verspixels(s, hauteur));
}

// The date boxes, the lines and the period are brought into step here. The new lines arrive in
// registration order, and montrer applies the current sort to them.
void DialogueSemaine::choisir(const Période& p) {
  période = p;
  for (auto [date, jour] : {std::pair{début, p.début}, std::pair{fin, p.fin}}) {
    // Keeps the boxes from signalling a change that the program makes itself.
    const QSignalBlocker silence(date);
    date->setDate(versQDate(jour));
  }
  lignes = semainegroupe(inscriptions, période, s.critère);
  montrer();
}

// A new column starts increasing, and a second click on the same one reverses it. The window opens
// sorted by increasing name, so a first click on that heading already gives decreasing names. The
// section number is used as the enum's value, which holds while the columns keep the enum's order.
void DialogueSemaine::trier(int k) {
  const auto cliquée = static_cast<ColonneSemaine>(k);
  croissant = cliquée == colonne ? !croissant : true;
  colonne = cliquée;
  montrer();
}

// Sorts the member itself and not a copy, so that the printout has the same order as the table.
void DialogueSemaine::montrer() {
  triersemaine(lignes, colonne, croissant);
  table->horizontalHeader()->setSortIndicator(static_cast<int>(colonne),
                                              croissant ? Qt::AscendingOrder : Qt::DescendingOrder);
  table->setRowCount(static_cast<int>(lignes.size()));
  for (std::size_t r = 0; r < lignes.size(); ++r) {
    const std::vector<std::string> textes = textessemaine(lignes[r]);
    for (int k = 0; k < colonnessemaine; ++k) {
      // The table takes ownership of each item and deletes the one it replaces, so refilling it
      // leaks nothing.
      auto* cellule = new QTableWidgetItem(versQString(textes[static_cast<std::size_t>(k)]));
      cellule->setTextAlignment(k == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                       : Qt::AlignRight | Qt::AlignVCenter);
      table->setItem(static_cast<int>(r), k, cellule);
    }
  }
}

} // namespace abaquix
