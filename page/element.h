#pragma once
// The elements a drawn screen is made of (pictures, labels, shapes, lines, boxes, buttons), its
// timers, and what the core needs of the screen: its waits and the widths of its text. The
// exercise screen's page and the tables game's are built of them; everything is in design
// pixels of the 640 x 480 reference, multiplied by `échelledessin` when painted.

#include <cstdint>
#include <functional>
#include <string>

#include "session/session.h"

namespace abaquix {

// Windows RGB value &H00BBGGRR, as the settings and the student file hold colours.
using Couleur = int32;
constexpr Couleur rgb(int rouge, int vert, int bleu) {
  return rouge | (vert << 8) | (bleu << 16);
}
inline constexpr Couleur transparent = -1;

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

// The two pictures a page shows that are not in the store.
inline constexpr int imagenuage = 1000;  // the cloud's own picture
inline constexpr int imagesortie = 1001; // the main window's exit picture

// Key codes of an answer box's KeyDown event.
inline constexpr int toucheeffacement = 8;
inline constexpr int toucheorigine = 36;
inline constexpr int touchegauche = 37;
inline constexpr int touchedroite = 39;
inline constexpr int touchesuppression = 46;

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

} // namespace abaquix
