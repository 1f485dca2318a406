/*
 * Builds the settings form from a table of frames and carries values between the session and the
 * widgets. The constructor lays out the frames, the folder box and the buttons, then takes its
 * information line from ouvrirparamètres. montrerréglages fills the widgets from the session, and
 * enregistrer hands the typed folder and the options to enregistrerparamètres. An option's index
 * ties it all together: the table, cadresparamètres and Sélection must use the same numbers.
 */
#include "admin/settings_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "files/cp1252_qt.h"
#include "widgets/frame_widget.h"
#include "widgets/key_filter_qt.h"
#include "widgets/palette.h"
#include "widgets/scaling_qt.h"

namespace abaquix {

namespace {

// The index is the button's place in Sélection, not its rank in the frame; left and top are
// counted from the frame's corner.
struct Option {
  int index;
  const char* légende;
  double gauche, haut;
};

// The options are a view on an array of their own. It lives as long as the program because the
// table below is initialised with braces at namespace scope; a frame built inside a function and
// returned would be left with a dangling list.
struct CadreParamètre {
  const char* légende;
  double gauche, haut, hauteur;
  const char* question;
  double largeuroptions;
  std::initializer_list<Option> options;
};

// A frame of the left column ends at 240 + 4455 = 4695, short of the right column's 4920.
constexpr double largeurcadre = 4455;
constexpr double largeurquestion = 4215;
constexpr double hauteuroption = 300;

// Cadre(0) to Cadre(6) but the folder's Cadre(5), which holds the text box.
const CadreParamètre cadres[] = {
    {"Critère de réussite des leçons",
     240,
     600,
     1150,
     "Une leçon sera considérée comme réussie, si l'élève obtient un résultat égal ou "
     "supérieur à ...",
     1050,
     {{2, "90 %", 120, 750},
      {3, "80 %", 1200, 750},
      {4, "70 %", 2280, 750},
      {5, "60 %", 3360, 750}}},
    {"Reprise des leçons non réussies",
     240,
     2040,
     1150,
     "Lors de la lecture du bilan des leçons, l'élève pourra-t-il reprendre les leçons non "
     "réussies\u00A0?",
     1200,
     {{11, "Oui", 1680, 740}, {12, "Non", 3120, 740}}},
    {"Délai pour répondre",
     240,
     3480,
     1150,
     "Dans les leçons sur les jeux de tables, combien de secondes l'élève aura-t-il pour "
     "répondre\u00A0?",
     1200,
     {{13, "6 sec.", 120, 750}, {14, "8 sec.", 1680, 750}, {15, "10 sec.", 3120, 750}}},
    {"L'inscription immédiate",
     240,
     4920,
     1160,
     "L'utilisateur pourra-t-il créer son fichier en complétant la fiche d'inscription "
     "présentée au départ\u00A0?",
     1200,
     {{8, "Oui", 1680, 740}, {9, "Non", 3120, 740}}},
    {"Conservation du choix des leçons",
     4920,
     600,
     1400,
     "Quand un élève inscrit choisit lui-même ses leçons, le logiciel lui présentera-t-il les "
     "leçons non terminées lors de la prochaine session de travail\u00A0?",
     1200,
     {{0, "Oui", 1680, 990}, {1, "Non", 3120, 990}}},
    {"Le menu «\u00A0LEÇONS\u00A0»",
     4920,
     2160,
     1620,
     "Les leçons seront-elles accessibles à partir du menu\u00A0? (Si la réponse est négative, "
     "l'élève inscrit qui choisit lui-même ses leçons aura quand même accès à ce menu.) ",
     1200,
     {{6, "Oui", 1680, 1200}, {7, "Non", 3120, 1200}}},
};

} // namespace

parametre::parametre(Session& s, QWidget* parent)
    : ÉcranOptions(s, Écran::paramètres, cadresparamètres, parent) {
  // The label is created first but stays without its text until ouvrirparamètres returns it at the
  // end.
  setObjectName(QStringLiteral("parametre"));
  QLabel* information = ajouterinformation(120, 10.5);

  for (const CadreParamètre& c : cadres) {
    Cadre* cadre = ajoutercadre(c.légende, c.gauche, c.haut, largeurcadre, c.hauteur);
    // The question may run under the options: they stand to the right of its last line.
    ajouterquestion(cadre, c.question, largeurquestion, c.hauteur - 300, 9);
    for (const Option& o : c.options)
      ajouteroption(cadre, o.index, o.légende, o.gauche, o.haut, c.largeuroptions, hauteuroption);
  }

  Cadre* dossier = ajoutercadre("Le dossier des fichiers", 4920, 3960, largeurcadre, 1160);
  ajouterquestion(dossier,
                  "Les fichiers des élèves sont sauvegardés dans le dossier suivant\u00A0:",
                  largeurquestion, 500, 9);
  Texte1 = new QLineEdit(dossier);
  Texte1->setObjectName(QStringLiteral("Texte1"));
  placer(Texte1, s, 120, 770, 4215, 330);
  mettrepolice(Texte1, s, polices::arial, 9, true);
  Texte1->setMaxLength(longueurdossier);
  // A character outside cp1252 stays in the box, to be refused by name when saving.
  Texte1->setValidator(
      new FiltreTouches([](char c) { return filtredossier(false, c); }, Texte1, true));
  // Lets eventFilter below see Enter in the box before the box does.
  Texte1->installEventFilter(this);

  ajouterboutons(5280, 5760, 6240);
  information->setText(versQString(ouvrirparamètres(s)));
}

// Critère counts from option 2 and délai from option 13: a critère of 1 puts the focus on option
// 3, "80 %", and a délai of 2 on option 15, "10 sec.". The criterion comes last, so the focus ends
// there.
void parametre::montrerréglages() {
  Texte1->setText(versQString(s.dossierélèves));
  cocher(enregistrée());
  mettrefocus(s.délai + 13);
  mettrefocus(s.critère + 2);
}

Sélection parametre::enregistrée() const {
  return sélectionparamètres(s);
}

// The typed text is compared without its outer blanks, as the save trims it too: adding only a
// space after the folder is not a change.
bool parametre::modifié() const {
  return ÉcranOptions::modifié() || Texte1->text().trimmed() != versQString(s.dossierélèves);
}

// Only the folder can make the save fail, so the focus goes back to its box. After a success the
// screen has been closed and nothing more is done with it.
void parametre::enregistrer() {
  if (!enregistrerparamètres(s, Texte1->text().toStdU16String(), sélection()))
    Texte1->setFocus();
}

// The folder box stands between the last option frame and the save button in the path of Enter.
void parametre::aprèslesoptions() {
  Texte1->setFocus();
}

// Enter, on the main keys or the keypad, moves from the folder box to the save button without
// pressing it. Returning true keeps the key from the box and the screen; returning false lets the
// box handle the other keys as typing. Events other than the box's key presses go to the base
// class, which must still receive them.
bool parametre::eventFilter(QObject* objet, QEvent* événement) {
  if (objet == Texte1 && événement->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(événement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
      enregistrement()->setFocus();
      return true;
    }
    return false;
  }
  return ÉcranOptions::eventFilter(objet, événement);
}

} // namespace abaquix
