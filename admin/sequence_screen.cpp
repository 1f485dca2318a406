/*
 * Runs the sequence editor as two states of one widget: choosing a number, then editing its title
 * and list. The constructor builds the widgets, and a one-shot timer enters the choosing state
 * through étatchoix; ouvrirséquence moves to editing, title first, and montrerliste brings up the
 * list. The current row of Liste1 drives n, the number that loading and saving use, while titres
 * caches the title block. eventFilter swaps the hint and the help as focus moves and turns Enter
 * into a step forward.
 */
#include "admin/sequence_screen.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "admin/lesson_list_widget.h"
#include "admin/sequence_rules.h"
#include "files/cp1252.h"
#include "files/cp1252_qt.h"
#include "files/sequences.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

const QString aide = QStringLiteral(
    " Pour indiquer le numéro des leçons, vous pouvez ...\n"
    " - écrire le numéro de chaque leçon (Exemples\u00A0: 18, 23, 48)\n"
    " - ou écrire le numéro d'un groupe de leçons. (Exemples\u00A0: 22 à 40, 50 à 66)\n"
    "   Dans ce cas, le premier numéro est uni au dernier par le mot «\u00A0à\u00A0».\n"
    "\n"
    " Par exemple\u00A0: «\u00A023, 45 à 48, 55\u00A0» signifie «\u00A0les leçons 23, 45, 46, 47, "
    "48 et 55\u00A0».\n"
    "\n"
    " Séparer chaque numéro ou ensemble de numéros par une virgule.");

// Position and width in design units, which placer scales; the height is 375 for all six. The
// order of the entries must match the cases of commande3clic, since Commande3(1) takes boutons[0].
struct Bouton {
  const char16_t* légende;
  double gauche, haut, largeur;
};
// Commande3(1) to Commande3(6).
constexpr std::array<Bouton, 6> boutons = {{
    {u"Lire la séquence &suivante", 120, 5520, 2535},
    {u"Lire la séquence &précédente", 2760, 5520, 2655},
    {u"&Choisir une autre séquence", 120, 6000, 2535},
    {u"S&upprimer cette séquence", 2760, 6000, 2415},
    {u"&Enregistrer et quitter", 5280, 6000, 1935},
    {u"&Quitter sans enregistrer", 7320, 6000, 2175},
}};

// Qt reports the main Enter key and the keypad one as two different keys.
bool estentrée(int touche) {
  return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

// The title box keeps printable code page 1252 only, typed, pasted or dropped.
bool caractèreadmis(QChar c) {
  const auto octet = octetde(c.unicode());
  return octet && octetimprimable(static_cast<char>(*octet));
}

} // namespace

sequence::sequence(Session& s, QWidget* parent) : QWidget(parent), s(s) {
  setObjectName(QStringLiteral("sequence"));
  dimensionnerécran(this, s, 9600, 6645);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::sarcelle);
  colorer(this, QPalette::Button, couleurs::gris);
  mettrepolice(this, s, polices::arial, 10.5);

  ajouterchoix();
  ajouteredition();
  ajouterboutons();

  ouvrirséquences(s);
  // The choosing state starts from the event loop, once the constructor has returned;
  // commande3clic restarts this same timer to come back to it.
  Minuterie1.setSingleShot(true);
  Minuterie1.setInterval(1);
  connect(&Minuterie1, &QTimer::timeout, this, &sequence::étatchoix);
  Minuterie1.start();
}

void sequence::ajouterchoix() {
  // Made before Etiquette6, Liste1 and Commande1, which share its parent: Qt stacks later siblings
  // on top, so the panel stays behind them.
  Forme2 = new QFrame(this);
  placer(Forme2, s, 120, 120, 1215, 6375);
  Forme2->setAutoFillBackground(true);
  colorer(Forme2, QPalette::Window, couleurs::gris);

  Etiquette6 = new QLabel(QStringLiteral("Numéro des séquences"), this);
  // 555 high rather than 495, the list 75 lower: the title's two lines need it at every scale.
  placer(Etiquette6, s, 120, 120, 1215, 555);
  Etiquette6->setFrameStyle(QFrame::Box | QFrame::Plain);
  Etiquette6->setAlignment(Qt::AlignCenter);
  Etiquette6->setWordWrap(true);
  mettrepolice(Etiquette6, s, polices::arial, 10.5);

  Liste1 = new QListWidget(this);
  Liste1->setObjectName(QStringLiteral("Liste1"));
  placer(Liste1, s, 240, 675, 975, 5325);
  colorer(Liste1, QPalette::Base, couleurs::gris);
  for (int numéro = 1; numéro <= nombreséquences; ++numéro)
    Liste1->addItem(QString::number(numéro));
  Liste1->installEventFilter(this);
  // The handler reaches widgets made later, in ajouteredition, so no row may be selected before
  // they exist. Row 0 is sequence 1; with no current row, rang is -1 and n becomes 0, which
  // montrertitre ignores and numérovalide refuses.
  connect(Liste1, &QListWidget::currentRowChanged, this, [this](int rang) {
    n = rang + 1;
    montrertitre();
  });
  connect(Liste1, &QListWidget::itemDoubleClicked, this, &sequence::ouvrirséquence);

  Commande1 = new QPushButton(QStringLiteral("&Choisir"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  placer(Commande1, s, 240, 6000, 975, 375);
  mettrepolice(Commande1, s, polices::arial, 10.5, true);
  connect(Commande1, &QPushButton::clicked, this, &sequence::ouvrirséquence);
}

void sequence::ajouteredition() {
  auto* Forme1 = new QFrame(this);
  placer(Forme1, s, 1560, 120, 2535, 360);
  Forme1->setAutoFillBackground(true);
  colorer(Forme1, QPalette::Window, couleurs::gris);

  const std::array<std::array<double, 4>, 3> places = {
      {{1680, 180, 2295, 255}, {5520, 600, 3975, 255}, {120, 600, 4935, 255}}};
  for (std::size_t i = 0; i < Etiquette2.size(); ++i) {
    Etiquette2[i] = new QLabel(this);
    Etiquette2[i]->setObjectName(QStringLiteral("Etiquette2(%1)").arg(i));
    placer(Etiquette2[i], s, places[i][0], places[i][1], places[i][2], places[i][3]);
    mettrepolice(Etiquette2[i], s, polices::arial, 10.5, i > 0);
  }
  colorer(Etiquette2[2], QPalette::WindowText, couleurs::jaune);

  titre = new QLineEdit(this);
  titre->setObjectName(QStringLiteral("Texte1(0)"));
  placer(titre, s, 3960, 120, 4455, 360);
  mettrepolice(titre, s, polices::arial, 10.5, true);
  titre->setMaxLength(longueurtitre);
  titre->installEventFilter(this);
  // textChanged also catches pasted and dropped text. The setText below fires it again, but the
  // text is then already filtered and the inner call returns at once.
  connect(titre, &QLineEdit::textChanged, this, [this](const QString& texte) {
    QString gardé = texte;
    gardé.removeIf([](QChar c) { return !caractèreadmis(c); });
    if (gardé == texte)
      return;
    // Computed before setText, which sends the cursor to the end. Pasting three characters into an
    // empty box, one of them refused, leaves the cursor at 3; 3 - (3 - 2) brings it back to 2,
    // after the last one kept.
    const int curseur = titre->cursorPosition() - static_cast<int>(texte.size() - gardé.size());
    titre->setText(gardé);
    titre->setCursorPosition(std::max(curseur, 0));
    Etiquette2[2]->setText(versQString(messagecaractère));
  });

  liste = new ZoneListe(
      [this](bool erreur) {
        Etiquette2[2]->setText(erreur ? versQString(messagecaractère) : QString());
      },
      this);
  liste->setObjectName(QStringLiteral("Texte1(1)"));
  placer(liste, s, 120, 840, 9375, 2175);
  mettrepolice(liste, s, polices::timesnewroman, 12);
  liste->installEventFilter(this);
  // Also runs when ouvrirséquence loads a list, so the count needs no separate call there. For
  // "23, 45 à 48, 55" it announces 6 lessons.
  connect(liste, &QPlainTextEdit::textChanged, this, [this] {
    Etiquette2[1]->setText(versQString(compteleçons(s, depuisQString(liste->texte()))));
  });

  // Spans 2640 to 3375, across the foot of the list box (840 to 3015) and the top of the help
  // (from 3120), so eventFilter shows this hint and the help in turn.
  Etiquette1 = new QLabel(
      QStringLiteral(
          "Après avoir écrit le titre de la séquence, appuyer sur «\u00A0Entrée\u00A0»."),
      this);
  placer(Etiquette1, s, 2880, 2640, 4095, 735);
  Etiquette1->setWordWrap(true);
  mettrepolice(Etiquette1, s, polices::arial, 12, true);

  Image1 = new QLabel(aide, this);
  Image1->setObjectName(QStringLiteral("Image1"));
  placer(Image1, s, 120, 3120, 9375, 2055);
  Image1->setAutoFillBackground(true);
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setContentsMargins(0, verspixels(s, 10), 0, 0);
  colorer(Image1, QPalette::Window, couleurs::bleu);
  colorer(Image1, QPalette::WindowText, Qt::white);
  mettrepolice(Image1, s, polices::arial, 10.5, true);
  for (QWidget* caché : std::initializer_list<QWidget*>{liste, Etiquette1, Image1, Etiquette2[2]})
    caché->hide();
}

void sequence::ajouterboutons() {
  // Commande3[0] stays null, so loops over the buttons must start at 1. The sixth, which quits
  // without saving, is the only one visible from the start, and étatchoix leaves it alone.
  for (int index = 1; index <= 6; ++index) {
    const Bouton& b = boutons[static_cast<std::size_t>(index - 1)];
    auto* bouton = new QPushButton(QString::fromUtf16(b.légende), this);
    bouton->setObjectName(QStringLiteral("Commande3(%1)").arg(index));
    placer(bouton, s, b.gauche, b.haut, b.largeur, 375);
    mettrepolice(bouton, s, polices::arial, 9);
    connect(bouton, &QPushButton::clicked, this, [this, index] { commande3clic(index); });
    Commande3[static_cast<std::size_t>(index)] = bouton;
    bouton->setVisible(index == 6);
  }
}

void sequence::étatchoix() {
  Minuterie1.stop();
  for (QWidget* caché :
       std::initializer_list<QWidget*>{Image1, liste, Etiquette2[2], Commande3[1], Commande3[2],
                                       Commande3[3], Commande3[4], Commande3[5]})
    caché->hide();
  Etiquette2[1]->clear();
  for (QWidget* montré : std::initializer_list<QWidget*>{Commande1, Forme2, Etiquette6, Liste1})
    montré->show();
  // Read before a row is selected: setCurrentRow(0) fires montrertitre, which takes the title from
  // this block. The direct call below is still needed when the row does not change, as no signal
  // comes then.
  titres = liretitres(s);
  Commande1->setDefault(true);
  if (Liste1->currentRow() < 0)
    Liste1->setCurrentRow(0);
  montrertitre();
  Liste1->setFocus();
}

void sequence::montrertitre() {
  if (n < 1 || n > nombreséquences)
    return;
  Etiquette2[0]->setText(QStringLiteral("Titre de la séquence %1").arg(n));
  titre->setText(versQString(titreséquence(titres, n)));
}

void sequence::ouvrirséquence() {
  montrertitre();
  if (!numérovalide(s, n)) {
    Liste1->setFocus();
    return;
  }
  for (QWidget* caché :
       std::initializer_list<QWidget*>{Commande1, Liste1, Forme2, Etiquette6, liste, Etiquette2[2]})
    caché->hide();
  Commande1->setDefault(false);
  liste->setPlainText(versQString(listeséquence(s, n)));
  for (int index = 1; index <= 5; ++index) {
    Commande3[static_cast<std::size_t>(index)]->show();
    Commande3[static_cast<std::size_t>(index)]->setEnabled(true);
  }
  // These three lines narrow the loop above. For n = 1, only next, another and save stay enabled
  // among the five; erasing opens from 13 on.
  Commande3[4]->setEnabled(n >= premièreséquenceeffaçable);
  Commande3[2]->setEnabled(n > 1);
  Commande3[1]->setEnabled(n < nombreséquences);
  titre->setFocus();
}

void sequence::montrerliste() {
  for (QWidget* montré :
       std::initializer_list<QWidget*>{Commande3[1], Commande3[2], Commande3[3], Commande3[4],
                                       Commande3[5], Image1, liste, Etiquette2[2]})
    montré->show();
  liste->setFocus();
}

bool sequence::enregistrer(bool effacementconfirmé) {
  if (enregistrerséquence(s, n, depuisQString(titre->text()), depuisQString(liste->texte()), titres,
                          effacementconfirmé))
    return true;
  // The list is what to mend; a refused save never leaves the editor.
  montrerliste();
  return false;
}

void sequence::allerà(int numéro) {
  // Selecting the row sets n through currentRowChanged, so it must precede ouvrirséquence, which
  // loads n. From sequence 12, "next" passes 13, selects row 12 and n becomes 13.
  Liste1->setCurrentRow(numéro - 1);
  ouvrirséquence();
}

void sequence::commande3clic(int index) {
  switch (index) {
  case 1:
  case 2:
    // The target stays within 1 to 32 because ouvrirséquence disables next at 32 and previous at
    // 1. A refused save leaves the same sequence open.
    if (enregistrer())
      allerà(index == 1 ? n + 1 : n - 1);
    break;
  case 3:
    if (enregistrer())
      Minuterie1.start();
    break;
  case 4:
    if (confirmereffacement(s)) {
      liste->clear();
      // The true tells enregistrerséquence that the question has just been answered, so it is not
      // asked twice.
      enregistrer(true);
    }
    titre->setFocus();
    break;
  case 5:
    if (enregistrer())
      quitterséquences(s);
    break;
  case 6:
    quitterséquences(s);
    break;
  }
}

bool sequence::eventFilter(QObject* objet, QEvent* événement) {
  const QEvent::Type genre = événement->type();
  if (genre == QEvent::FocusIn) {
    if (objet == titre) {
      Etiquette1->show();
      Image1->hide();
    } else if (objet == liste) {
      Etiquette1->hide();
      Image1->show();
    } else if (objet == Liste1) {
      for (int index = 1; index <= 5; ++index)
        Commande3[static_cast<std::size_t>(index)]->hide();
      Image1->hide();
    }
    return false;
  }
  // A click in a text box while the number is chosen opens the sequence.
  if (genre == QEvent::MouseButtonPress && (objet == titre || objet == liste) &&
      Commande1->isVisible()) {
    // Commande1 being visible marks the choosing state. The click is consumed, since
    // ouvrirséquence places the focus itself.
    ouvrirséquence();
    return true;
  }
  if (genre != QEvent::KeyPress)
    return false;
  const int touche = static_cast<QKeyEvent*>(événement)->key();
  if (objet == Liste1 && estentrée(touche)) {
    ouvrirséquence();
    return true;
  }
  if (objet == titre && (estentrée(touche) || touche == Qt::Key_Down)) {
    montrerliste();
    return true;
  }
  return false;
}

} // namespace abaquix
