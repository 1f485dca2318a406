/*
 * Builds the lesson choice screen and turns its clicks and keys into a lesson list for the
 * sequencer. The constructor opens the choice in the session, creates the widgets, then fills them
 * from grillechoix or from vuesuites, depending on the activity. In the grid a chosen lesson is
 * recorded only by the background of its number label, which basculer flips and continuer reads
 * back. In "Suites de leçons" the keys of the two boxes pass through eventFilter to touchenuméro,
 * and continuer builds the list from the two texts. An accepted choice leaves by continuerchoix in
 * both cases.
 */
#include "pupil/lesson_choice_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "files/cp1252_qt.h"
#include "pupil/identification.h"
#include "session/end_of_session.h"
#include "session/sequencer.h"
#include "widgets/key_filter_qt.h"
#include "widgets/palette.h"
#include "widgets/picture_button_widget.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

// The colour is also the state: choisie compares a label's background with it, so an unselected
// number must never be given this background.
constexpr QColor sélection = couleurs::violet; // a lesson being chosen
constexpr double policeécran = 7.5;

// Design sizes of the label templates, in twips.
constexpr double largeursymbole = 180, largeurnuméro = 435, hauteurcase = 270;
// Place of the two-line instruction of "Suites de leçons", in pixels.
constexpr double gaucheconsignesuites = 120, hauteurconsignesuites = 80;

QLabel* étiquette(QWidget* parent, const QString& nom, const QString& texte = {}) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// A label of one line is never narrower than its text.
void assezlarge(QLabel* l) {
  // sizeHint depends on the text and the font, so both must be set before the call.
  if (l->width() < l->sizeHint().width())
    l->resize(l->sizeHint().width(), l->height());
}

// What a key is to the rule of the two number boxes.
ToucheSuite genretouche(const QKeyEvent& touche) {
  // Tab with Ctrl or Alt held is not a move between the boxes. Shift is not tested, because Qt
  // reports Shift+Tab as Key_Backtab.
  const bool seule = !(touche.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
  switch (touche.key()) {
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return ToucheSuite::entrée;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return seule ? ToucheSuite::tabulation : ToucheSuite::commande;
  case Qt::Key_Backspace:
    return ToucheSuite::retourarrière;
  default:
    break;
  }
  const QString texte = touche.text();
  // Arrows and Home carry no text, and Ctrl with a letter usually gives a control character: both
  // end up as commands, not as refused characters.
  if (texte.isEmpty() || !texte[0].isPrint())
    return ToucheSuite::commande;
  if (texte.size() == 1 && texte[0] >= QLatin1Char('0') && texte[0] <= QLatin1Char('9'))
    return ToucheSuite::chiffre;
  return ToucheSuite::autrecaractère;
}

void souligner(QLabel* l, bool souligné) {
  QFont police = l->font();
  police.setUnderline(souligné);
  l->setFont(police);
}

} // namespace

Feuille3::Feuille3(Session& s, QWidget* parent) : QWidget(parent), s(s), activité(s.activité) {
  setObjectName(QStringLiteral("Feuille3"));
  ouvrirchoix(s);
  dimensionnerécran(this, s, 9600, 6660);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::gris);
  mettrepolice(this, s, polices::arial, policeécran, true);
  // Without tracking, mouseMoveEvent would come only while a button is held, and that handler is
  // what resets s.bilanouvert.
  setMouseTracking(true);

  Etiquette1 = étiquette(this, QStringLiteral("Etiquette1"),
                         QStringLiteral("Choisir une ou plusieurs leçons."));
  placer(Etiquette1, s, 120, 120, 9255, 375);
  mettrepolice(Etiquette1, s, polices::arial, 13.5, true);
  Etiquette1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  créerétiquettes();
  créerlégendes();
  créerboîtes();
  créerimages();
  if (activité == activitésuites)
    montrersuites();
  else
    montrergrille();
}

// Creates the whole pool of label pairs, hidden and stacked at one provisional place.
// montrergrille or montrersuites then fills, moves and shows as many as it needs, so the creation
// must come first.
void Feuille3::créerétiquettes() {
  for (int k = 0; k < étiquetteschoix; ++k) {
    QLabel* symbole = étiquette(this, QStringLiteral("Etiquette3(%1)").arg(k));
    placer(symbole, s, 1440, 1800, largeursymbole, hauteurcase);
    QLabel* numéro = étiquette(this, QStringLiteral("Etiquette2(%1)").arg(k));
    placer(numéro, s, 1800, 1800, largeurnuméro, hauteurcase);
    mettrepolice(numéro, s, polices::arial, 10.5, true);
    for (QLabel* l : {symbole, numéro}) {
      l->setFrameShape(QFrame::Box);
      l->setAlignment(Qt::AlignCenter);
      l->setAutoFillBackground(true);
      l->hide();
    }
    colorer(symbole, QPalette::Window, couleurs::jaunepâle);
    colorer(numéro, QPalette::Window, couleurs::sarcelle);
    colorer(numéro, QPalette::WindowText, couleurs::jaune);
    // Only the number box is watched: eventFilter finds the lesson by comparing the pressed object
    // with Etiquette2.
    numéro->installEventFilter(this);
    Etiquette3[static_cast<std::size_t>(k)] = symbole;
    Etiquette2[static_cast<std::size_t>(k)] = numéro;
  }
}

void Feuille3::créerlégendes() {
  Label1 = étiquette(this, QStringLiteral("Label1"));
  placer(Label1, s, 1320, 5640, 8175, 255);
  Etiquette4[0] = étiquette(this, QStringLiteral("Etiquette4(0)"),
                            QStringLiteral("Numéro : leçon terminée et réussie"));
  placer(Etiquette4[0], s, 240, 6120, 3735, 255);
  Etiquette4[1] = étiquette(this, QStringLiteral("Etiquette4(1)"),
                            QStringLiteral("Numéro : leçon terminée mais pas réussie"));
  placer(Etiquette4[1], s, 4920, 6120, 4455, 255);
  for (QLabel* l : {Label1, Etiquette4[0], Etiquette4[1]})
    mettrepolice(l, s, polices::arial, 10.5, true);
  colorer(Etiquette4[0], QPalette::WindowText, Qt::black);
  colorer(Etiquette4[1], QPalette::WindowText, couleurs::rouge);
  souligner(Etiquette4[1], true);
  for (QLabel* l : Etiquette4)
    assezlarge(l);
  Label1->hide();
}

void Feuille3::créerboîtes() {
  const QString étiquettes[2] = {QStringLiteral("Numéro de la première leçon :"),
                                 QStringLiteral("Numéro de la dernière leçon :")};
  for (int i = 0; i < 2; ++i) {
    QLabel* l = étiquette(this, QStringLiteral("Label2(%1)").arg(i), étiquettes[i]);
    // The tops are provisional, 2640 and 3360 twips here: montrersuites moves the labels and boxes
    // vertically and keeps only their x and size.
    placer(l, s, 2640, 2640 + 720 * i, 3735, 375);
    mettrepolice(l, s, polices::arial, 12, true);
    assezlarge(l);
    auto* boîte = new QLineEdit(this);
    boîte->setObjectName(QStringLiteral("Text1(%1)").arg(i));
    placer(boîte, s, 6360, 2580 + 720 * i, 675, 420);
    mettrepolice(boîte, s, polices::arial, 12, true);
    boîte->setMaxLength(chiffressuite);
    boîte->setValidator(new FiltreTouches([](char c) { return filtrechiffres(false, c); }, boîte));
    // The filter sees a key before the box does, which lets touchenuméro spend it.
    boîte->installEventFilter(this);
    chiffresparlatouche(boîte);
    l->hide();
    boîte->hide();
    Label2[static_cast<std::size_t>(i)] = l;
    Text1[static_cast<std::size_t>(i)] = boîte;
  }
}

void Feuille3::créerimages() {
  Image5[0] = new ImageBouton(
      s, dessins, ImageÉcran::continuer, couleurs::gris, [this] { continuer(); }, this);
  Image5[1] = new ImageBouton(
      s, dessins, ImageÉcran::annuler, couleurs::gris, [this] { annulerchoix(s); }, this);
  Image5[2] = new ImageBouton(
      s, dessins, ImageÉcran::sortie, couleurs::gris, [this] { quitter(s); }, this);
  for (int i = 0; i < 3; ++i) {
    ImageBouton* image = Image5[static_cast<std::size_t>(i)];
    image->setObjectName(QStringLiteral("Image5(%1)").arg(i));
    placer(image, s, 120, 1680 + 1200 * i, 855, 975);
    colorer(image, QPalette::WindowText, Qt::black);
  }
  Image5[1]->légender(QStringLiteral("Annule"), 13, 46);
  // "Continue" is wider: a smaller font, centred.
  QFont police = font();
  // The size follows the scale but stays at 8 points or more: a scale of 1 gives 7, hence 8, and a
  // scale of 1.5 gives 10.5, rounded to 11.
  const long points = std::lround(7 * s.échelle);
  police.setPointSize(points > 7 ? static_cast<int>(points) : 8);
  Image5[0]->setFont(police);
  Image5[0]->légender(QStringLiteral("Continue"), 2, 46, true);
}

void Feuille3::colorernuméro(QLabel* numéro, bool réussie) {
  colorer(numéro, QPalette::WindowText, réussie ? Qt::black : couleurs::rouge);
  souligner(numéro, !réussie);
}

// Index k ties grille[k] to the label pair k, and eventFilter, choisie and continuer rely on that
// same index. The grid must therefore not exceed the étiquetteschoix labels, and its order must
// not change once shown.
void Feuille3::montrergrille() {
  Etiquette1->move(Etiquette1->x(), static_cast<int>(dessinverspixels(s, hautconsigne(activité))));
  Label1->setText(versQString(légendechoix(activité)));
  assezlarge(Label1);
  Label1->show();
  grille = grillechoix(s);
  for (std::size_t k = 0; k < grille.size(); ++k) {
    const CaseChoix& c = grille[k];
    QLabel* symbole = Etiquette3[k];
    QLabel* numéro = Etiquette2[k];
    symbole->setText(versQString(std::string(1, c.symbole)));
    numéro->setText(QString::number(c.leçon));
    // A lesson still to do keeps the yellow text given by créerétiquettes.
    if (c.état != ÉtatChoix::àfaire)
      colorernuméro(numéro, c.état == ÉtatChoix::réussie);
    symbole->move(static_cast<int>(dessinverspixels(s, c.gauche)),
                  static_cast<int>(dessinverspixels(s, c.haut)));
    // At 15 twips a pixel the symbol box is 12 pixels wide, so an offset of 11 makes the two
    // frames share one pixel column.
    numéro->move(static_cast<int>(dessinverspixels(s, c.gauche + décalagenuméro)),
                 static_cast<int>(dessinverspixels(s, c.haut)));
    symbole->show();
    numéro->show();
  }
}

// Reuses the number labels without their background, as plain text. The symbol labels stay hidden
// and grille stays empty, so nothing can be selected here.
void Feuille3::montrersuites() {
  const VueSuites vue = vuesuites(s.progrès, s.critère);
  for (std::size_t j = 0; j < vue.numéros.size(); ++j) {
    const NuméroSuite& n = vue.numéros[j];
    QLabel* numéro = Etiquette2[j];
    numéro->setAutoFillBackground(false);
    numéro->setText(QString::number(n.leçon));
    colorernuméro(numéro, n.réussie);
    numéro->move(static_cast<int>(dessinverspixels(s, n.gauche)),
                 static_cast<int>(dessinverspixels(s, n.haut)));
    numéro->show();
  }
  Etiquette1->setText(QStringLiteral("Écrire le numéro de la première et de la dernière leçon.\n"
                                     "Puis, cliquer sur le bouton « Continue »."));
  // Right of the button pictures, and no wider than what is left of the screen.
  const int gauche = static_cast<int>(dessinverspixels(s, gaucheconsignesuites));
  // At the reference size the label is 617 pixels wide (9255 twips) but only 640 - 120 = 520
  // remain to its right, so the width is cut to 520.
  Etiquette1->setGeometry(gauche, static_cast<int>(dessinverspixels(s, vue.hautconsigne)),
                          std::min(Etiquette1->width(), width() - gauche),
                          static_cast<int>(dessinverspixels(s, hauteurconsignesuites)));
  for (std::size_t i = 0; i < 2; ++i) {
    Label2[i]->move(Label2[i]->x(), static_cast<int>(dessinverspixels(s, vue.hautétiquette[i])));
    Text1[i]->move(Text1[i]->x(), static_cast<int>(dessinverspixels(s, vue.hautboîte[i])));
    Label2[i]->show();
    Text1[i]->show();
  }
  setFocusProxy(Text1[0]);
}

bool Feuille3::choisie(int k) const {
  return Etiquette2[static_cast<std::size_t>(k)]->palette().color(QPalette::Window) == sélection;
}

// Selected goes back to teal, unselected to violet; no other record of the choice has to be kept
// in step.
void Feuille3::basculer(int k) {
  colorer(Etiquette2[static_cast<std::size_t>(k)], QPalette::Window,
          choisie(k) ? couleurs::sarcelle : sélection);
}

// Returns true when the key is spent and false when the box must still handle it. The length and
// the selection are read before the key acts, as touchesuite expects: with "12" in the box and
// nothing selected, a 3 is the completing digit.
bool Feuille3::touchenuméro(int boîte, QKeyEvent* touche) {
  QLineEdit* champ = Text1[static_cast<std::size_t>(boîte)];
  QLineEdit* autre = Text1[static_cast<std::size_t>(1 - boîte)];
  switch (touchesuite(genretouche(*touche), static_cast<int>(champ->text().size()),
                      static_cast<int>(champ->selectedText().size()))) {
  case EffetTouche::éditer:
    return false;
  case EffetTouche::refuser:
    return true;
  case EffetTouche::compléter:
    // The digit is written by hand because the focus moves at once and the key is then spent;
    // insert also replaces any selected text.
    champ->insert(touche->text());
    [[fallthrough]];
  case EffetTouche::autreboîte:
    autre->setFocus();
    return true;
  }
  return true;
}

void Feuille3::continuer() {
  if (activité == activitésuites) {
    const auto liste = listesuite(depuisQString(Text1[0]->text()), depuisQString(Text1[1]->text()));
    // An empty box or a number outside 1 to 400 gives no list: the refusal is reported and the
    // focus returns to the first box.
    if (!liste) {
      numérosrefusés(s);
      Text1[0]->setFocus();
      return;
    }
    continuerchoix(s, *liste);
    return;
  }
  // Lessons are joined in grid order, not in the order of the clicks. With nothing selected the
  // list stays empty, and continuerchoix answers that with the help.
  std::string liste;
  for (std::size_t k = 0; k < grille.size(); ++k)
    if (choisie(static_cast<int>(k)))
      liste += troischiffres(grille[k].leçon);
  continuerchoix(s, liste);
}

void Feuille3::cliquerfond() {
  fermerbilan(s);
}

bool Feuille3::eventFilter(QObject* objet, QEvent* événement) {
  // The press is spent here, so it does not also count as a click on the background.
  if (événement->type() == QEvent::MouseButtonPress && activité != activitésuites) {
    for (std::size_t k = 0; k < grille.size(); ++k)
      if (objet == Etiquette2[k]) {
        basculer(static_cast<int>(k));
        return true;
      }
  }
  if (événement->type() == QEvent::KeyPress)
    for (int i = 0; i < 2; ++i)
      if (objet == Text1[static_cast<std::size_t>(i)])
        return touchenuméro(i, static_cast<QKeyEvent*>(événement));
  return QWidget::eventFilter(objet, événement);
}

void Feuille3::showEvent(QShowEvent* événement) {
  QWidget::showEvent(événement);
  if (activité == activitésuites)
    Text1[0]->setFocus();
}

void Feuille3::mousePressEvent(QMouseEvent*) {
  cliquerfond();
}
// Qt sends a double click in place of the second press, so both handlers are needed for each click
// of a quick pair to count.
void Feuille3::mouseDoubleClickEvent(QMouseEvent*) {
  cliquerfond();
}

void Feuille3::mouseMoveEvent(QMouseEvent*) {
  // The report closed by its own "Continuer": this screen's captions need no redrawing.
  if (s.bilanouvert == 99)
    s.bilanouvert = 0;
}

} // namespace abaquix
