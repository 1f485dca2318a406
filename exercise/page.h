#pragma once
// The exercise screen as plain data: its control arrays, its timers and its own variables.
// Everything is in design pixels of the 640 x 480 reference; the Qt screen multiplies by
// `échelledessin` when it paints. The driver and the walkthroughs only ever change the page.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exercise/problem.h"
#include "exercise/steps.h"
#include "session/session.h"

namespace abaquix {

// Windows RGB value &H00BBGGRR, as the settings and the student file hold colours.
using Couleur = int32;
constexpr Couleur rgb(int rouge, int vert, int bleu) { return rouge | (vert << 8) | (bleu << 16); }
inline constexpr Couleur transparent = -1;

// Picture indices of the `dessins` store, and the two pictures that are not in it.
inline constexpr int imageglyphe0 = 107;       // glyph c is picture 107 + c
inline constexpr int imagedeuxièmeensemble = 122;
inline constexpr int imagenuage = 1000;  // the cloud's own picture
inline constexpr int imagesortie = 1001; // the main window's exit picture

// Glyph codes.
inline constexpr int16 glypheplus = 10, glyphemoins = 11, glyphefois = 12, glyphedivisé = 13,
                       glypheégal = 14;

enum class Genre : std::uint8_t {
  image,     // stretched picture
  étiquette, // label
  rectangle, // shape: filled box with an outline
  cercle,    // shape: circle outline
  ligne,     // line from (x, y) to (x2, y2)
  saisie,    // one-character answer box (a real line edit on screen)
  bouton,    // command button
};
enum class Alignement : std::uint8_t { gauche, centre, droite };

struct Élément {
  Genre genre = Genre::image;
  double x = 0, y = 0, largeur = 0, hauteur = 0;
  double x2 = 0, y2 = 0; // the far end of a line
  bool visible = false;
  bool actif = true; // enabled
  int image = -1;
  std::string texte;
  Couleur couleurtexte = rgb(0, 0, 0);
  Couleur fond = transparent;
  Couleur bord = transparent;
  double épaisseur = 1; // outline or line width
  double police = 12;   // points at scale 1 (Arial bold)
  Alignement alignement = Alignement::gauche;
  bool tailleauto = false; // an auto-size label takes the size of its text
  bool cadre = false;      // single border
  int ordre = 0;           // stacking order: higher is in front

  double droite() const { return x + largeur; }
  double bas() const { return y + hauteur; }
  void placer(double gauche, double haut) {
    x = gauche;
    y = haut;
  }
  void placer(double gauche, double haut, double l, double h) {
    placer(gauche, haut);
    largeur = l;
    hauteur = h;
  }
  bool està(const Élément& autre) const { return x == autre.x && y == autre.y; }
};

// An interval timer of the page; the screen runs a real timer while `actif` is set.
struct Minuterie {
  int intervalle = 0; // milliseconds
  bool actif = false;
};

struct Page {
  Page();

  double largeur, hauteur; // the form
  Couleur couleurfond;

  Élément Command1;
  std::array<Élément, 2> Command2;
  std::array<Élément, 6> Text1;
  Élément Image5;
  std::array<Élément, 16> Line1;
  std::array<Élément, 2> Shape5;
  std::array<Élément, 16> Image_aide;
  std::array<Élément, 36> Image_réponse;
  std::array<Élément, 11> Shape4;
  Élément Label5;
  std::array<Élément, 11> Shape3;
  std::array<Élément, 36> Shape2;
  Élément Label4;
  std::array<Élément, 36> Label3;
  Élément Label2;
  std::array<Élément, 6> Image_text1;
  Élément Label1;
  Élément Image_nuage;
  std::array<Élément, 8> Image_parach;
  std::array<Élément, 8> Shape1;
  std::array<Élément, 87> Image_problème;
  std::array<Élément, 8> Image_ballon;

  Minuterie Timer1{80}, Timer2{20}, Timer3{80};
  // A one-shot step taken once the driver has returned: the lesson is passed over.
  Minuterie passage{1};

  int focus = -1; // the answer box holding the focus; -1 when none has it

  void devant(Élément& é) { é.ordre = ++ordredevant; }
  void derrière(Élément& é) { é.ordre = --ordrederrière; }

  // The painted elements (pictures, labels, shapes, lines), back to front. Boxes and buttons
  // are real controls above them.
  std::vector<const Élément*> ordredessin() const;
  std::vector<Élément*> tous();

private:
  template <class P, class F> static void parcourir(P& page, F&& f);
  int ordredevant = 0;
  int ordrederrière = 0;
};

// The waits of the screen. The program lets events run; a test clock returns at once.
class Horloge {
public:
  virtual ~Horloge() = default;
  // Waits while the screen's events run (keys, timers, painting).
  virtual void attendre(double secondes) = 0;
  // Waits without running events; the page is only repainted.
  virtual void patienter(double secondes) = 0;
  // True once the screen was closed during a wait (the program restarted, another lesson
  // opened): the session may hold another pupil's work by then, so the lesson goes no further.
  virtual bool interrompue() const { return false; }
};

// Width and height of Arial bold text in design pixels at a font size in points.
class MesureTexte {
public:
  virtual ~MesureTexte() = default;
  virtual double largeur(const std::string& ligne, double points) const = 0;
  virtual double hauteur(double points) const = 0;
};

// Returns at once and adds up the time asked for; `pendant` runs in place of the events.
class HorlogeImmédiate final : public Horloge {
public:
  double écoulé = 0;
  std::function<void()> pendant;
  bool fermée = false; // the screen was closed during a wait
  bool interrompue() const override { return fermée; }
  void attendre(double secondes) override {
    écoulé += secondes;
    if (pendant)
      pendant();
  }
  void patienter(double secondes) override { écoulé += secondes; }
};

// Every character 0.8 x the size in points wide: a fixed-width stand-in for the font in tests.
class MesureFixe final : public MesureTexte {
public:
  double largeur(const std::string& ligne, double points) const override {
    return static_cast<double>(ligne.size()) * points * 0.8;
  }
  double hauteur(double points) const override { return points * 1.5; }
};

inline constexpr int maxdessins = 88; // positiondessin is numbered from 1

// The screen's own variables. The generator's (operands, results, texts, the last problems)
// live in Problème beside them.
struct VariablesÉcran {
  // Problem and marking.
  int32 attendu = 0;
  int16 sommesauvée = 0;
  int16 codeopération = 0;
  std::string opérande1, opérande2;
  std::string énoncésauvé;
  std::string textefait;
  int16 valeur = 0;
  int16 erreurs = 0;
  int16 phase = 0;
  Étape étape = Étape::résultat;
  int16 additionfinale = 0;
  int16 thème = 0;

  // Layout and drawing.
  int16 largeurcase = 16;
  int16 colonne = 0, rangée = 0;
  int16 px = 0, py = 0;
  int16 symbole = 0;
  int16 pas = 2;
  std::string ligne, ligneécrite;
  int16 indicecar = 0;
  std::string copieligne, débutligne;
  int16 colécriture = 0, rangécriture = 0;
  int16 colsigne = 0;
  int16 coldépart = 0;
  int16 colréponse = 0, rangréponse = 0;
  int16 colsauvée = 0, colsauvée2 = 0, rangsauvé = 0;
  int16 rangretenue = 0;
  int16 rangproduit = 0;
  int16 auxiliaire = 0;
  int16 xcadre = 0, ycadre = 0, largeurcadre = 0, hauteurcadre = 0;
  int16 xcadre1 = 0, ycadre1 = 0;
  int16 rangflèche = 0, yflèche = 0, longflèche = 0;
  int16 yaide = 0;
  int16 nbimages = 0;
  int16 nbaides = 0;
  int16 nbréponses = 0;
  int16 dernièreréponse = 0;
  flag chiffresaide = faux;
  flag sanségal = faux;
  flag deuxièmedessin = faux;
  std::array<int16, maxdessins> positiondessin{};
  int16 nbdessins = 0;
  int16 colplus = 0;

  // Answer entry and walkthroughs.
  int16 nbcasessauvé = 0;
  int16 modesaisie = 0;
  int16 décalagecases = 0;
  std::string saisie;
  std::string message;
  std::string messagetouche;
  flag attentelettre = faux;
  int16 position = 0;
  int16 positiondépart = 0;
  int16 retenuesauvée = 0;
  int16 chiffremult = 0;
  int16 chiffrecourant = 0;
  int16 nbchiffresmult = 0;
  int16 décalagemult = 0;
  int16 erreurquotient = 0;
  int16 nboblique = 0;

  // Long division.
  std::string dividende; // each used part replaced in place by the remainder it left
  int16 limitechiffres = 0;
  int16 coldébut = 0;
  std::string textediviseur;
  int16 longreste = 0;
  std::string textereste;
  int16 rangreste = 0;
  int16 essais = 0;
  int16 xflèche = 0;
  int16 nbbarres = 0;

  // Reward animation, one element per aircraft.
  std::array<int16, 8> ballonx{}, ballony{}, arrivéex{}, arrivéey{};
  std::array<float, 8> pasx{}, pasy{};
  std::array<int16, 8> étatparachute{};
};

// The exercise screen in the core: its page, its variables and the problem, with the session
// and what the core needs of the screen (the clock, text measures).
struct ÉcranExercice {
  ÉcranExercice(Session& session, Horloge& h, const MesureTexte& m)
      : s(session), horloge(h), mesure(m) {}

  Session& s;
  Horloge& horloge;
  const MesureTexte& mesure;
  Page page;
  VariablesÉcran v;
  Problème p;
};

// The screen's Load up to the lesson's start: the menus the screen allows, its colours, the
// aircraft and the marks on the ground (and what a resumed lesson had earned), the first theme.
void charger(ÉcranExercice& é);
// The "Couleur" menu while the screen is in front.
void changercouleur(ÉcranExercice& é);

} // namespace abaquix
