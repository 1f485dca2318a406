/*
 * Builds a fixed set of controls once, then keeps them in step with the identification card. The
 * constructor creates the controls before it opens the card, because montrer uses them through
 * plain pointers. After that, a click, key or focus change is turned into a call on carte, which
 * updates its view, and montrer copies that view onto the controls and gives the focus the card
 * asks for. Moving the focus can come back through eventFilter as a new event, so these steps can
 * nest.
 */
#include "pupil/identification_screen.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "files/cp1252_qt.h"
#include "widgets/frame_widget.h"
#include "widgets/key_filter_qt.h"
#include "widgets/palette.h"
#include "widgets/picture_button_widget.h"
#include "widgets/scaling_qt.h"
#include "widgets/shape_widget.h"

namespace abaquix {

namespace {

constexpr double policeécran = 9.75;
constexpr double policeboutons = 12;

// Lefts of the activity pictures, in twips.
constexpr std::array<double, 5> gaucheactivités = {1560, 2880, 4200, 5520, 6840};

// Turns each CRLF pair into a single line feed, so that montrermessage can get the number of lines
// by counting '\n'.
QString lignes(const std::string& texte) {
  return versQString(texte).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

Feuille1::Feuille1(Session& s, QWidget* parent) : QWidget(parent), s(s), carte(s) {
  setObjectName(QStringLiteral("Feuille1"));
  dimensionnerécran(this, s, 9600, 6645);
  setAutoFillBackground(true);
  colorer(this, QPalette::Window, couleurs::saumon);
  mettrepolice(this, s, polices::arial, policeécran, true);

  créerfiche();
  créercadres();
  créerimages();
  // Single shot gives one tic for each start. If the view still asks for the timer after that
  // tick, montrer starts it again.
  Minuterie1.setSingleShot(true);
  Minuterie1.setInterval(1);
  connect(&Minuterie1, &QTimer::timeout, this, [this] { agir(&Identification::tic); });

  // Whoever puts the focus on the screen puts it in the card's first field.
  setFocusProxy(élève[0]);
  // The card fills its view here, and only the montrer that follows puts it on the controls. Both
  // must come after the three creation calls.
  carte.ouvrir();
  montrer();
}

// Qt stacks later siblings above earlier ones, so the background shape is created first; made
// after the labels and fields, it would cover them.
void Feuille1::créerfiche() {
  Forme1 = new Forme(Forme::Genre::rectanglearrondi, couleurs::gris, this);
  placer(Forme1, s, 2040, 2460, 5535, 2520);
  Forme1->bordure(Qt::black, dessinverspixels(s, 3));

  // Takes its position in twips and sizes the label to its text in the font it has at that moment.
  // A label whose font changes afterwards must be adjusted again, as the card's title is just
  // below.
  const auto étiquette = [this](const char* texte, double gauche, double haut) {
    auto* l = new QLabel(QString::fromUtf8(texte), this);
    l->adjustSize();
    l->move(verspixels(s, gauche), verspixels(s, haut));
    return l;
  };
  etiquette2[3] = étiquette("Fiche d'identification", 3600, 2520);
  mettrepolice(etiquette2[3], s, polices::arial, policeboutons, true);
  etiquette2[3]->adjustSize();
  // The prompt is too long for one line of the card, so it wraps inside a fixed box. montrer later
  // reuses this same label, with another font and place, as the title of the activities.
  etiquette2[0] = étiquette("Le numéro de ton groupe\u00A0: (un nombre entre 0 et 99)", 2280, 2900);
  etiquette2[0]->setWordWrap(true);
  placer(etiquette2[0], s, 2280, 2900, 2655, 495);
  etiquette2[2] = étiquette("Ton prénom\u00A0:", 2280, 3480);
  etiquette2[1] = étiquette("Ton nom\u00A0:", 2610, 3960);
  for (std::size_t i = 0; i < etiquette2.size(); ++i)
    etiquette2[i]->setObjectName(QStringLiteral("etiquette2(%1)").arg(i));

  // Rows follow the order of Champ, since the loop below casts its index to that type. Moving a
  // row without the enumerator would give a field the wrong width, length and filter.
  const struct {
    double gauche, haut, largeur;
    int longueur;
  } champs[] = {{5040, 3000, 495, longueurgroupe},
                {3720, 3480, 3615, longueurnoms},
                {3720, 3960, 3615, longueurnoms}};
  for (std::size_t i = 0; i < élève.size(); ++i) {
    auto* champ = new QLineEdit(this);
    champ->setObjectName(QStringLiteral("élève(%1)").arg(i));
    placer(champ, s, champs[i].gauche, champs[i].haut, champs[i].largeur, 360);
    champ->setMaxLength(champs[i].longueur);
    colorer(champ, QPalette::Base, couleurs::gris);
    const auto quel = static_cast<Champ>(i);
    // The validator always passes false for `vide`, so it never applies the rule for a first
    // character. touchechamp does that for typed keys, where it knows whether the field is empty.
    // The field owns the validator and deletes it.
    champ->setValidator(
        new FiltreTouches([quel](char c) { return filtrechamp(quel, false, c); }, champ));
    // Routes the field's focus and key events through eventFilter before the field itself sees
    // them.
    champ->installEventFilter(this);
    if (quel == Champ::groupe)
      chiffresparlatouche(champ);
    élève[i] = champ;
  }

  // Alt+O is the new-registration frame's "Oui", shown beside the card.
  Commande1 = new QPushButton(QStringLiteral("O&K"), this);
  Commande1->setObjectName(QStringLiteral("Commande1"));
  placer(Commande1, s, 3480, 4440, 855, 435);
  Commande2 = new QPushButton(QStringLiteral("&Corriger"), this);
  Commande2->setObjectName(QStringLiteral("Commande2"));
  placer(Commande2, s, 4800, 4440, 1335, 435);
  // Auto-default lets a button that has the focus answer Enter as well as space. Qt turns it on by
  // itself only for buttons inside a dialog.
  for (QPushButton* b : {Commande1, Commande2}) {
    mettrepolice(b, s, polices::arial, policeboutons, true);
    b->setAutoDefault(true);
  }
  // valider needs the three texts, which agir cannot pass, so this handler calls montrer itself.
  connect(Commande1, &QPushButton::clicked, this, [this] {
    carte.valider(depuisQString(élève[0]->text()), depuisQString(élève[1]->text()),
                  depuisQString(élève[2]->text()));
    montrer();
  });
  connect(Commande2, &QPushButton::clicked, this, [this] { agir(&Identification::corriger); });

  // Created after the card's controls, so the red message is drawn over them where they overlap.
  Etiquette4 = new QLabel(this);
  Etiquette4->setObjectName(QStringLiteral("Etiquette4"));
  Etiquette4->setAlignment(Qt::AlignCenter);
  Etiquette4->setFrameShape(QFrame::Box);
  Etiquette4->setAutoFillBackground(true);
  colorer(Etiquette4, QPalette::Window, couleurs::rouge);
  colorer(Etiquette4, QPalette::WindowText, Qt::white);
  Etiquette4->hide();
}

// Both frames start hidden and their buttons disabled. montrer shows and enables them from
// separate flags of the view, so a frame can be visible while its buttons do not yet answer.
void Feuille1::créercadres() {
  const auto bouton = [this](QWidget* cadre, const char* texte, double gauche, double largeur) {
    auto* b = new QPushButton(QString::fromUtf8(texte), cadre);
    placer(b, s, gauche, 1560, largeur, 375);
    b->setAutoDefault(true);
    b->setEnabled(false);
    return b;
  };
  const auto texteblanc = [this](QWidget* cadre, double gauche, double largeur, double hauteur) {
    auto* l = new QLabel(cadre);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    colorer(l, QPalette::WindowText, Qt::white);
    placer(l, s, gauche, 360, largeur, hauteur);
    return l;
  };

  Cadre2 = new Cadre(QStringLiteral("Nouvelle inscription\u00A0?"), couleurs::rouge,
                     couleurs::olive, this);
  Cadre2->setObjectName(QStringLiteral("Cadre2"));
  placer(Cadre2, s, 120, 4320, 4815, 2055);
  Etiquette3_1 = texteblanc(Cadre2, 120, 4575, 1095);
  Etiquette3_1->setObjectName(QStringLiteral("Etiquette3(1)"));
  // Index 0 is "Oui" and index 1 is "Non"; bouton(), the click handlers and the
  // refused-registration layout in montrer rely on that order.
  Commande5 = {bouton(Cadre2, "&Oui", 960, 975), bouton(Cadre2, "&Non", 2880, 975)};
  Commande5[0]->setObjectName(QStringLiteral("Commande5(0)"));
  Commande5[1]->setObjectName(QStringLiteral("Commande5(1)"));
  connect(Commande5[0], &QPushButton::clicked, this, [this] { agir(&Identification::oui); });
  connect(Commande5[1], &QPushButton::clicked, this, [this] { agir(&Identification::non); });
  Cadre2->hide();

  Cadre1 = new Cadre(QStringLiteral("Choix de la leçon de départ"), couleurs::rouge,
                     couleurs::olive, this);
  Cadre1->setObjectName(QStringLiteral("Cadre1"));
  placer(Cadre1, s, 5880, 4320, 3495, 2055);
  texteblanc(Cadre1, 60, 3375, 495)
      ->setText(QStringLiteral("Écrire le numéro de la séquence de leçons."));
  Texte1 = new QLineEdit(Cadre1);
  Texte1->setObjectName(QStringLiteral("Texte1"));
  placer(Texte1, s, 1500, 960, 495, 360);
  Texte1->setMaxLength(longueurséquence);
  colorer(Texte1, QPalette::Base, couleurs::gris);
  // Digits only. The validator belongs to Texte1 and goes with it.
  Texte1->setValidator(new FiltreTouches([](char c) { return filtrechiffres(false, c); }, Texte1));
  Texte1->installEventFilter(this);
  chiffresparlatouche(Texte1);
  Commande4 = {bouton(Cadre1, "&OK", 480, 975), bouton(Cadre1, "&Annuler", 2070, 975)};
  Commande4[0]->setObjectName(QStringLiteral("Commande4(0)"));
  Commande4[1]->setObjectName(QStringLiteral("Commande4(1)"));
  connect(Commande4[0], &QPushButton::clicked, this, [this] {
    // A new number takes the old red message away before any message box comes up.
    Etiquette4->hide();
    carte.validerséquence(depuisQString(Texte1->text()));
    montrer();
  });
  connect(Commande4[1], &QPushButton::clicked, this,
          [this] { agir(&Identification::annulerséquence); });
  Cadre1->hide();

  // Lets a letter or digit typed on "Oui" or "Non" reach the card. The sequence frame's buttons
  // get no filter, and eventFilter counts on this when it treats any object it has not matched as
  // one of these two.
  for (QPushButton* b : Commande5)
    b->installEventFilter(this);
}

void Feuille1::créerimages() {
  for (int i = 0; i < static_cast<int>(Image5.size()); ++i) {
    auto* image = new ImageBouton(
        s, dessins, imageactivité(i), couleurs::saumon,
        [this, i] {
          // Once the card has left for another screen, a late click must not choose a second
          // activity.
          if (carte.quitté())
            return;
          carte.choisiractivité(i);
          montrer();
        },
        this);
    image->setObjectName(QStringLiteral("Image5(%1)").arg(i));
    colorer(image, QPalette::WindowText, Qt::black);
    // The number on the white plate, and "Tables" on the taller plate of the tables game.
    image->légender(QStringLiteral(" %1").arg(i + 1), 30, 57);
    if (imageactivité(i) == ImageÉcran::jeuxdetables)
      image->légender(QStringLiteral("Tables"), 17, 44);
    // The lefts are 1320 twips apart and a picture is 1125 wide, which leaves 195 twips between
    // neighbours.
    placer(image, s, gaucheactivités[static_cast<std::size_t>(i)], 600, 1125, i == 1 ? 1215 : 1200);
    Image5[static_cast<std::size_t>(i)] = image;
  }
  Image5_12 = new ImageBouton(
      s, dessins, ImageÉcran::sortie, couleurs::saumon, [this] { carte.sortir(); }, this);
  Image5_12->setObjectName(QStringLiteral("Image5(12)"));
  placer(Image5_12, s, 480, 3330, 900, 975);
  mettrepolice(Image5_12, s, polices::arial, 8.25, true);
  colorer(Image5_12, QPalette::WindowText, couleurs::cyan);
}

void Feuille1::séquencezéro() {
  agir(&Identification::séquencezéro);
}

// Common path for card actions without arguments: the action changes the view, then montrer
// displays it. An action called directly on carte stays invisible until the next montrer.
void Feuille1::agir(void (Identification::*action)()) {
  (carte.*action)();
  montrer();
}

// Gives a null pointer for a value that is not a button. Callers either test the result or, like
// the default-button loop in montrer, pass button values only.
QPushButton* Feuille1::bouton(Contrôle c) const {
  switch (c) {
  case Contrôle::ok:
    return Commande1;
  case Contrôle::corriger:
    return Commande2;
  case Contrôle::oui:
    return Commande5[0];
  case Contrôle::non:
    return Commande5[1];
  case Contrôle::okséquence:
    return Commande4[0];
  case Contrôle::annulerséquence:
    return Commande4[1];
  default:
    return nullptr;
  }
}

// Adds the text fields to what bouton() knows. Contrôle::aucun ends as a null pointer, which
// montrer takes as no focus change.
QWidget* Feuille1::contrôle(Contrôle c) const {
  switch (c) {
  case Contrôle::groupe:
    return élève[0];
  case Contrôle::prénom:
    return élève[1];
  case Contrôle::nom:
    return élève[2];
  case Contrôle::séquence:
    return Texte1;
  default:
    return bouton(c);
  }
}

// Can be called at any time and as often as needed: it sets each control from the view instead of
// toggling it. The focus comes last because Qt ignores setFocus on a disabled control.
void Feuille1::montrer() {
  const VueIdentification& v = carte.vue();
  for (QWidget* w : {static_cast<QWidget*>(etiquette2[1]), static_cast<QWidget*>(etiquette2[2]),
                     static_cast<QWidget*>(etiquette2[3]), static_cast<QWidget*>(Commande1),
                     static_cast<QWidget*>(Commande2)})
    w->setVisible(v.fiche);
  Forme1->setVisible(v.fiche);
  for (QLineEdit* champ : élève)
    champ->setVisible(v.fiche);
  // Comparing the text makes the change of font, place and wording happen once, not at every
  // refresh.
  if (v.titreactivités &&
      etiquette2[0]->text() != QStringLiteral("Choisir une des activités ci-dessus.")) {
    mettrepolice(etiquette2[0], s, polices::arial, 18, true);
    placer(etiquette2[0], s, 1750, 2800, 7000, 495);
    etiquette2[0]->setText(QStringLiteral("Choisir une des activités ci-dessus."));
  }
  etiquette2[0]->setVisible(v.fiche || v.titreactivités);
  Commande1->setEnabled(v.okactif);
  Commande2->setEnabled(v.corrigeractif);
  // At most one button is the default. When the view names none of these six, all of them lose the
  // mark.
  for (const Contrôle c : {Contrôle::ok, Contrôle::corriger, Contrôle::oui, Contrôle::non,
                           Contrôle::okséquence, Contrôle::annulerséquence})
    bouton(c)->setDefault(c == v.défaut);
  montrermessage();

  // isVisibleTo ignores whether the frame itself is shown and tells only whether "Non" was hidden
  // explicitly. The new layout is therefore applied once, even while Cadre2 is still hidden.
  if (v.inscriptionrefusée && Commande5[1]->isVisibleTo(Cadre2)) {
    Commande5[1]->hide();
    Commande5[0]->setText(QStringLiteral("&Continuer"));
    placer(Commande5[0], s, 1700, 1560, 1500, 375);
    Cadre2->changerlégende(QStringLiteral("Utilisateur inconnu"));
  }
  Etiquette3_1->setText(lignes(v.question));
  for (QPushButton* b : Commande5)
    b->setEnabled(v.boutonsinscriptionactifs);
  Cadre2->setVisible(v.cadreinscription);
  for (QPushButton* b : Commande4)
    b->setEnabled(v.boutonsséquenceactifs);
  Cadre1->setVisible(v.cadreséquence);
  for (QWidget* image : Image5)
    image->setVisible(v.activités);
  // Starting a running QTimer restarts its interval, so a refresh in the meantime must leave it
  // alone.
  if (v.minuterie && !Minuterie1.isActive())
    Minuterie1.start();

  // setFocus can trigger FocusIn at once, and eventFilter then calls montrer again before this
  // call returns. Nothing should follow that depends on the view read earlier.
  if (QWidget* cible = contrôle(carte.focusdemandé()))
    cible->setFocus();
}

void Feuille1::montrermessage() {
  const VueIdentification& v = carte.vue();
  Etiquette4->setVisible(v.messagevisible);
  if (!v.messagevisible)
    return;
  const QString texte = lignes(v.message);
  Etiquette4->setText(texte);
  const QFontMetrics mesure(Etiquette4->font());
  // One more line than there are line feeds, plus the frame at top and bottom and 2 spare pixels.
  // With a spacing of 15 and a frame of 1, "a\n\nb" needs 3 * 15 + 2 + 2 = 49.
  const int hauteur = mesure.lineSpacing() * static_cast<int>(texte.count(QLatin1Char('\n')) + 1) +
                      2 * Etiquette4->frameWidth() + 2;
  if (v.messagecorrection) {
    Etiquette4->setGeometry(verspixels(s, 6120), verspixels(s, 2400), verspixels(s, 3285), hauteur);
    return;
  }
  // This overload of boundingRect breaks the text at line feeds, so it returns the width of the
  // longest line; the one taking only a string would measure everything as a single line. The box
  // is then centred on 7700 twips.
  const int largeur = mesure.boundingRect(QRect(), 0, texte).width() + verspixels(s, 200);
  Etiquette4->setGeometry(verspixels(s, 7700) - largeur / 2, verspixels(s, 2400), largeur, hauteur);
}

// Qt also sends here the presses that a child ignores, so a click on a plain label counts as one
// on the background.
void Feuille1::mousePressEvent(QMouseEvent*) {
  agir(&Identification::cliquerfond);
}

// The second press of a quick pair arrives as a double click and needs the same answer.
void Feuille1::mouseDoubleClickEvent(QMouseEvent*) {
  agir(&Identification::cliquerfond);
}

// Returning false lets the control handle the event as usual; true swallows it. Focus events are
// only reported to the card and never swallowed.
bool Feuille1::eventFilter(QObject* objet, QEvent* événement) {
  if (événement->type() == QEvent::FocusIn) {
    for (std::size_t i = 0; i < élève.size(); ++i)
      if (objet == élève[i])
        carte.entréechamp(static_cast<Champ>(i));
    if (objet == Texte1)
      carte.entréeséquence();
    if (objet == Commande5[0] || objet == Commande5[1])
      carte.entréeinscription();
    montrer();
    return false;
  }
  if (événement->type() != QEvent::KeyPress)
    return false;
  auto* clavier = static_cast<QKeyEvent*>(événement);
  for (std::size_t i = 0; i < élève.size(); ++i)
    if (objet == élève[i])
      return touchechamp(static_cast<Champ>(i), clavier);
  if (objet == Texte1)
    return toucheséquence(clavier);
  return toucheinscription(clavier);
}

bool Feuille1::touchechamp(Champ champ, QKeyEvent* clavier) {
  QLineEdit* édition = élève[static_cast<std::size_t>(champ)];
  const auto touche = [&] {
    switch (clavier->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Touche::entrée;
    case Qt::Key_Down:
      return Touche::flèchebas;
    case Qt::Key_Up:
      return Touche::flèchehaut;
    default:
      return Touche::autre;
    }
  }();
  // Tab keeps Qt's own focus order; the card learns of the move through FocusIn.
  if (clavier->key() == Qt::Key_Tab || clavier->key() == Qt::Key_Backtab)
    return false;
  // The filter runs before the field, so the card receives the text as it was before this key.
  carte.toucheenfoncée(champ, touche, depuisQString(édition->text()));
  montrer();
  if (touche != Touche::autre)
    return true; // Enter and the arrows only move the focus
  // The key-press filter: what it refuses never reaches the field.
  const std::string tapé = depuisQString(clavier->text());
  // Swallows only a single printable character that the filter refuses. Backspace, shortcuts and
  // keys without text pass on to the field. The cast matters for accented letters: é is 0xE9,
  // which a signed char holds as -23, below the space.
  return tapé.size() == 1 && static_cast<unsigned char>(tapé[0]) >= ' ' &&
         !filtrechamp(champ, édition->text().isEmpty(), tapé[0]);
}

bool Feuille1::toucheinscription(QKeyEvent* clavier) {
  const QString texte = clavier->text();
  if (texte.size() != 1 || !texte[0].isLetterOrNumber())
    return false; // Enter and space press the button
  // A letter outside Latin-1 reaches the card as character 0. The key is swallowed whatever the
  // card does with it.
  carte.toucheinscription(static_cast<char>(texte[0].toLatin1()));
  montrer();
  return true;
}

bool Feuille1::toucheséquence(QKeyEvent* clavier) {
  // Digits and editing keys go on to the field and its validator.
  if (clavier->key() != Qt::Key_Return && clavier->key() != Qt::Key_Enter)
    return false;
  // Enter presses the default button of the frame.
  if (QPushButton* défaut = bouton(carte.vue().défaut);
      défaut && défaut->isEnabled() && défaut->isVisible())
    défaut->click();
  // Enter is swallowed even when no button could be pressed.
  return true;
}

} // namespace abaquix
