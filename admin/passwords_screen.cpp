/*
 * Builds the screen where each menu row gets one of three access levels and two passwords can be
 * typed, confirmed or removed. The constructor creates the widgets, then a one-shot timer runs
 * tic, which copies the session's state into them; the cancel button restarts that same timer.
 * Edits stay in the widgets until enregistrer passes them to enregistrermotsdepasse in one call,
 * and a refusal can come back with the box to focus. An event filter on the options, boxes and
 * check boxes drives both the help panel and the path of the Enter key.
 */
#include "admin/passwords_screen.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <tuple>

#include "files/cp1252_qt.h"
#include "files/passwords.h"
#include "session/management.h"
#include "widgets/key_filter_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

constexpr std::array<double, nombrefonctions> hautslignes = {840,  1260, 1785, 2205,
                                                             2730, 3120, 3480};
constexpr std::array<const char16_t*, nombreniveaux> groupes = {u"Tous", u"Enseignant",
                                                                u"Gestionnaire"};
// The rows name the functions as the "Gestionnaire" menu does, the longest in full: the options
// take a smaller font to leave them the room.
constexpr double largeurfonction = 3480;
// Measured from the row's own frame, not from the screen. The name ends at 45 + 3480 = 3525, just
// before 3570, and the last option ends at 5460 + 1260 = 6720, inside the frame's 6735, so
// widening one column means moving the others.
constexpr std::array<double, nombreniveaux> gauchesoptions = {3570, 4290, 5460};
constexpr std::array<double, nombreniveaux> largeursoptions = {690, 1155, 1260};

// Row i is digit i + 1 of accès: the menu's items 0 to 3, then 5 to 7 past the separator.
QString nomdelaligne(int rang) {
  // Row 3 reads item 3 and row 4 reads item 5. The "&" of a menu shortcut would show as a plain
  // character in these labels, so it goes; the leading space keeps the text off the label's edge.
  return QLatin1Char(' ') +
         versQString(légendearticle(static_cast<int16>(rang < 4 ? rang : rang + 1)))
             .remove(QLatin1Char('&'))
             .trimmed();
}

// Design tops of the teacher's and the manager's boxes; each confirmation sits below its box.
constexpr std::array<double, 2> hautsboîtes = {4020, 4800};
// Leaves room for a box 375 high: the teacher's confirmation spans 4410 to 4785, and the manager's
// box starts at 4800.
constexpr double écartconfirmation = 390;

const QString aideoptions = QStringLiteral(
    "Indiquer le groupe qui pourra utiliser chaque menu.\n\n"
    "Choisir «\u00A0Tous\u00A0» si vous désirez que tous puissent avoir accès à ce menu (sans "
    "mot de passe).\n\n"
    "Choisir «\u00A0Enseignant\u00A0» si vous désirez que l'enseignant puisse utiliser ce menu "
    "après avoir écrit son mot de passe.\n\n"
    "Choisir «\u00A0Gestionnaire\u00A0» si vous désirez que seulement le gestionnaire des "
    "ordinateurs ait accès à ce menu après avoir écrit son mot de passe.");
const QString aidemotsdepasse = QStringLiteral(
    "\n\n\nÉcrire le mot de passe de l'enseignant et du gestionnaire des ordinateurs si c'est "
    "nécessaire.\n\n"
    "Chaque mot de passe peut compter jusqu'à douze caractères.\n\n"
    "Tous les caractères sont possibles\u00A0; les minuscules et les majuscules ne sont pas "
    "distinguées.\n\n"
    "Un nouveau mot de passe s'écrit deux fois. Une case laissée vide garde le mot de passe "
    "enregistré\u00A0; «\u00A0Supprimer\u00A0» l'efface.");

QLabel* étiquette(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                  double hauteur, const Session& s) {
  auto* label = new QLabel(texte, parent);
  placer(label, s, gauche, haut, largeur, hauteur);
  return label;
}

bool estentrée(QEvent* événement) {
  if (événement->type() != QEvent::KeyPress)
    return false;
  const int touche = static_cast<QKeyEvent*>(événement)->key();
  return touche == Qt::Key_Return || touche == Qt::Key_Enter;
}

} // namespace

motpasse::motpasse(Session& s, QWidget* parent) : QWidget(parent), s(s) {
  setObjectName(QStringLiteral("motpasse"));
  dimensionnerécran(this, s, 9600, 6645);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::sarcelle);
  colorer(this, QPalette::Button, couleurs::gris);
  mettrepolice(this, s, polices::arial, 8.25, true);
  // The round and square indicators grow with the screen like everything else.
  setStyleSheet(QStringLiteral("QRadioButton::indicator, QCheckBox::indicator { width: %1px; "
                               "height: %1px; }")
                    .arg(verspixels(s, 195)));

  // Created before the two titles because sibling widgets stack in creation order; made after
  // them, the band would cover them.
  auto* Forme1 = new QFrame(this);
  placer(Forme1, s, 120, 480, 6735, 420);
  Forme1->setAutoFillBackground(true);
  colorer(Forme1, QPalette::Window, couleurs::marine);
  for (const auto& [texte, gauche, largeur] : {std::tuple{u"Menus du gestionnaire", 195.0, 3330.0},
                                               std::tuple{u"Accessibilité", 3570.0, 3150.0}}) {
    QLabel* titre = étiquette(this, QString::fromUtf16(texte), gauche, 525, largeur, 285, s);
    titre->setAlignment(Qt::AlignCenter);
    mettrepolice(titre, s, polices::arial, 8.25, true);
    colorer(titre, QPalette::WindowText, couleurs::gris);
  }

  Etiquette4 = étiquette(this, QString(), 6960, 480, 2535, 5280, s);
  Etiquette4->setObjectName(QStringLiteral("Etiquette4"));
  Etiquette4->setWordWrap(true);
  Etiquette4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  mettrepolice(Etiquette4, s, polices::arial, 9.75);

  ajouterlignes();
  ajoutermotsdepasse();
  ajouterboutons();

  // Has to precede the timer, since tic reads the session after this call has run on it. The timer
  // fires only once the event loop turns, so tic finds the constructor finished and every widget
  // in place.
  ouvrirmotsdepasse(s);
  Minuterie1.setSingleShot(true);
  Minuterie1.setInterval(1);
  connect(&Minuterie1, &QTimer::timeout, this, &motpasse::tic);
  Minuterie1.start();
}

void motpasse::ajouterlignes() {
  for (int rang = 0; rang < nombrefonctions; ++rang) {
    const auto r = static_cast<std::size_t>(rang);
    // The row's grey box is the options' parent: they exclude each other within it.
    auto* ligne = new QFrame(this);
    ligne->setObjectName(QStringLiteral("Image1(%1)").arg(rang));
    placer(ligne, s, 120, hautslignes[r], 6735, 435);
    ligne->setAutoFillBackground(true);
    colorer(ligne, QPalette::Window, couleurs::gris);
    QLabel* nom = étiquette(ligne, nomdelaligne(rang), 45, 45, largeurfonction, 315, s);
    nom->setAutoFillBackground(true);
    nom->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    colorer(nom, QPalette::Window, couleurs::marine);
    colorer(nom, QPalette::WindowText, couleurs::turquoise);
    mettrepolice(nom, s, polices::arial, 9);
    for (int niveau = 0; niveau < nombreniveaux; ++niveau) {
      const auto v = static_cast<std::size_t>(niveau);
      auto* option = new QRadioButton(QString::fromUtf16(groupes[v]), ligne);
      // Numbered like the array: row 2 at level 1 is Option1(7). Levels follow the order of
      // groupes, and tic, niveaux, choisie and entrée all rely on this layout.
      option->setObjectName(QStringLiteral("Option1(%1)").arg(3 * rang + niveau));
      placer(option, s, gauchesoptions[v], 60, largeursoptions[v], 315);
      mettrepolice(option, s, polices::arial, 8.25);
      option->installEventFilter(this);
      Option1[3 * r + v] = option;
    }
  }
}

// Makes both the password boxes and their confirmations, so that the two accept the same
// characters and length; if they differed, a password could be typed in one and not repeated in
// the other.
QLineEdit* motpasse::ajouterboîte(double haut) {
  auto* boîte = new QLineEdit(this);
  placer(boîte, s, 3720, haut, 1695, 375);
  mettrepolice(boîte, s, polices::arial, 9.75, true);
  boîte->setEchoMode(QLineEdit::Password);
  boîte->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  boîte->setMaxLength(longueurmotdepasse);
  boîte->setValidator(new FiltreTouches(filtremotdepasse, boîte));
  boîte->installEventFilter(this);
  return boîte;
}

void motpasse::ajoutermotsdepasse() {
  const std::array<QString, 2> légendes = {QStringLiteral("Mot de passe de l'enseignant\u00A0:"),
                                           QStringLiteral("Mot de passe du gestionnaire\u00A0:")};
  for (int i = 0; i < 2; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const double haut = hautsboîtes[k];
    for (const auto& [texte, décalage] :
         {std::pair{légendes[k], 0.0},
          std::pair{QStringLiteral("Confirmation\u00A0:"), écartconfirmation}}) {
      QLabel* légende = étiquette(this, texte, 360, haut + décalage, 3255, 375, s);
      légende->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      mettrepolice(légende, s, polices::arial, 9.75, true);
    }
    // Creation order is also the Tab order: box, confirmation, removal check box, then the next
    // password. Enter follows its own path, set in entrée, which skips the check boxes.
    Texte1[k] = ajouterboîte(haut);
    Texte1[k]->setObjectName(QStringLiteral("Texte1(%1)").arg(i));
    Texte2[k] = ajouterboîte(haut + écartconfirmation);
    Texte2[k]->setObjectName(QStringLiteral("Texte2(%1)").arg(i));

    Etiquette5[k] = étiquette(this, QString(), 5520, haut, 1335, 375, s);
    Etiquette5[k]->setObjectName(QStringLiteral("Etiquette5(%1)").arg(i));
    mettrepolice(Etiquette5[k], s, polices::arial, 9.75);
    Case1[k] = new QCheckBox(QStringLiteral("Supprimer"), this);
    Case1[k]->setObjectName(QStringLiteral("Case1(%1)").arg(i));
    placer(Case1[k], s, 5520, haut + écartconfirmation, 1335, 375);
    mettrepolice(Case1[k], s, polices::arial, 9.75);
    Case1[k]->installEventFilter(this);

    // A removal empties the boxes; a password typed is no removal.
    connect(Case1[k], &QCheckBox::toggled, this, [this, k](bool coché) {
      // Unticking leaves the boxes alone. That matters when typing is what unticks: the character
      // just typed must stay.
      if (coché) {
        Texte1[k]->clear();
        Texte2[k]->clear();
      }
    });
    // textEdited reports the user's typing but not clear(). With textChanged, ticking the check
    // box over a typed password would clear the text, and that change would untick it at once.
    for (QLineEdit* boîte : {Texte1[k], Texte2[k]})
      connect(boîte, &QLineEdit::textEdited, this, [this, k] { Case1[k]->setChecked(false); });
  }
}

void motpasse::ajouterboutons() {
  const std::array<QString, 3> légendes = {QStringLiteral("&Enregistrer ces données"),
                                           QStringLiteral("&Annuler les modifications"),
                                           QStringLiteral("Quitter &sans enregistrer")};
  const std::array<double, 3> gauches = {120, 3240, 6360};
  for (std::size_t k = 0; k < légendes.size(); ++k) {
    Commande1[k] = new QPushButton(légendes[k], this);
    Commande1[k]->setObjectName(QStringLiteral("Commande1(%1)").arg(k));
    placer(Commande1[k], s, gauches[k], 5880, 2895, 375);
    mettrepolice(Commande1[k], s, polices::arial, 9.75, true);
    // Outside a QDialog a button does not answer Enter unless this is set, and entrée ends its
    // walk on the first button so that the next Enter can press it.
    Commande1[k]->setAutoDefault(true);
  }
  connect(Commande1[0], &QPushButton::clicked, this, &motpasse::enregistrer);
  // Cancelling refills the widgets from the session through tic. Unsaved edits live only in the
  // widgets, so there is nothing else to undo.
  connect(Commande1[1], &QPushButton::clicked, this, [this] { Minuterie1.start(); });
  connect(Commande1[2], &QPushButton::clicked, this,
          [this] { retourcarte(this->s, Écran::motsdepasse); });
}

// Compares with niveauxaffichés, the source tic fills the options from, so a screen just filled
// reports no change. Since tic leaves the boxes empty, text in any of them counts as a change,
// even in a confirmation alone.
bool motpasse::modifié() const {
  const auto affichés = niveauxaffichés(s);
  const Niveaux choisis = niveaux();
  for (std::size_t rang = 0; rang < affichés.size(); ++rang)
    if (choisis[rang] != affichés[rang])
      return true;
  return std::any_of(Texte1.begin(), Texte1.end(), [](auto* b) { return !b->text().isEmpty(); }) ||
         std::any_of(Texte2.begin(), Texte2.end(), [](auto* b) { return !b->text().isEmpty(); }) ||
         std::any_of(Case1.begin(), Case1.end(), [](auto* c) { return c->isChecked(); });
}

void motpasse::tic() {
  Minuterie1.stop();
  Commande1[0]->setDefault(false);
  const auto affichés = niveauxaffichés(s);
  // One call per row is enough, because checking an option unchecks the others of its frame. Row 4
  // at level 2 checks Option1[14].
  for (int rang = 0; rang < nombrefonctions; ++rang)
    Option1[static_cast<std::size_t>(3 * rang + affichés[static_cast<std::size_t>(rang)])]
        ->setChecked(true);
  // A stored password is never shown: the boxes start empty beside what is stored.
  const std::array<const std::string*, 2> stockés = {&s.motdepasse1, &s.motdepasse2};
  for (std::size_t k = 0; k < 2; ++k) {
    Texte1[k]->clear();
    Texte2[k]->clear();
    Case1[k]->setChecked(false);
    Case1[k]->setEnabled(!stockés[k]->empty());
    Etiquette5[k]->setText(stockés[k]->empty() ? QStringLiteral("Aucun")
                                               : QStringLiteral("Enregistré"));
  }
  // Comes last so that the option to focus is already checked. Taking the focus also fills the
  // help panel, through eventFilter and aide.
  focusligne(0);
}

// A row has at most one checked option, so its level is written at most once; a row with none
// keeps the value Niveaux starts with.
Niveaux motpasse::niveaux() const {
  Niveaux niveaux;
  for (int rang = 0; rang < nombrefonctions; ++rang)
    for (int niveau = 0; niveau < nombreniveaux; ++niveau)
      if (Option1[static_cast<std::size_t>(3 * rang + niveau)]->isChecked())
        niveaux[static_cast<std::size_t>(rang)] = niveau;
  return niveaux;
}

DemandeMotDePasse motpasse::demande(int i) const {
  const auto k = static_cast<std::size_t>(i);
  return {depuisQString(Texte1[k]->text()), depuisQString(Texte2[k]->text()),
          Case1[k]->isChecked()};
}

// Judges nothing itself: the levels and both password requests go together to
// enregistrermotsdepasse. No refusal, or a refusal that names no box, leaves the focus where it
// is.
void motpasse::enregistrer() {
  const auto refus = enregistrermotsdepasse(s, niveaux(), demande(0), demande(1));
  if (!refus || !refus->champ)
    return;
  switch (*refus->champ) {
  case BoîteMotDePasse::enseignant:
    Texte1[0]->setFocus();
    break;
  case BoîteMotDePasse::confirmationenseignant:
    Texte2[0]->setFocus();
    break;
  case BoîteMotDePasse::gestionnaire:
    Texte1[1]->setFocus();
    break;
  case BoîteMotDePasse::confirmationgestionnaire:
    Texte2[1]->setFocus();
    break;
  }
}

QRadioButton* motpasse::choisie(int rang) const {
  for (int niveau = 0; niveau < nombreniveaux; ++niveau)
    if (QRadioButton* option = Option1[static_cast<std::size_t>(3 * rang + niveau)];
        option->isChecked())
      return option;
  return nullptr;
}

// The focus lands on the checked option so that the arrow keys start from the current choice. With
// none checked, the row's third option takes it.
void motpasse::focusligne(int rang) {
  QRadioButton* option = choisie(rang);
  (option ? option : Option1[static_cast<std::size_t>(3 * rang + 2)])->setFocus();
}

// Enter walks the rows, then the boxes, then "Enregistrer ces données"; the key is swallowed.
bool motpasse::entrée(QObject* objet) {
  const auto option = std::find(Option1.begin(), Option1.end(), objet);
  if (option != Option1.end()) {
    // Dividing by 3 drops the column: option 7 belongs to row 2, so Enter moves to row 3. From the
    // last row it moves to the teacher's password.
    const int rang = static_cast<int>(option - Option1.begin()) / 3;
    if (rang + 1 < nombrefonctions)
      focusligne(rang + 1);
    else
      Texte1[0]->setFocus();
    return true;
  }
  // The search stops before the last entry, which makes the button a destination only and gives
  // std::next a valid target after each match. From Texte2[1], Enter reaches the button.
  const std::array<QWidget*, 5> suite = {Texte1[0], Texte2[0], Texte1[1], Texte2[1], Commande1[0]};
  const auto boîte = std::find(suite.begin(), suite.end() - 1, objet);
  // The removal check boxes end here: false lets their Enter key go on to them.
  if (boîte == suite.end() - 1)
    return false;
  (*std::next(boîte))->setFocus();
  return true;
}

void motpasse::aide(QObject* objet) {
  if (std::find(Option1.begin(), Option1.end(), objet) != Option1.end())
    Etiquette4->setText(aideoptions);
  else
    Etiquette4->setText(aidemotsdepasse);
}

bool motpasse::eventFilter(QObject* objet, QEvent* événement) {
  // A focus event still goes on to the base class after the help is set, so the control receives
  // it. For Enter, the result of entrée decides: true stops the key before the control sees it.
  if (événement->type() == QEvent::FocusIn)
    aide(objet);
  else if (estentrée(événement))
    return entrée(objet);
  return QWidget::eventFilter(objet, événement);
}

} // namespace abaquix
