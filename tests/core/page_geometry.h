#pragma once
// The page's geometry as a reader's eye meets it: the digits on show and their pictures'
// rectangles, and whether a stroke, a sign or a frame's edge runs into one of them.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercise/page.h"

namespace abaquix::test {

struct Rect {
  double x, y, largeur, hauteur;
  double droite() const { return x + largeur; }
  double bas() const { return y + hauteur; }
};

inline Rect rect(const Élément& é) {
  return {é.x, é.y, é.largeur, é.hauteur};
}

// Two rectangles share some area (touching edges do not).
inline bool recouvre(const Rect& a, const Rect& b) {
  return a.x < b.droite() && b.x < a.droite() && a.y < b.bas() && b.y < a.bas();
}

// Where a glyph picture draws: every digit and sign of the picture store keeps its strokes, with
// their white edge, 3 pixels in from the sides of its picture.
inline Rect encre(const Élément& glyphe) {
  constexpr double marge = 3;
  return {glyphe.x + marge, glyphe.y, glyphe.largeur - 2 * marge, glyphe.hauteur};
}

// A digit on show: a digit picture of the problem, the help, the answers kept or typed.
struct ChiffreVu {
  Rect place;
  int chiffre;
  std::string où;
};

inline std::vector<ChiffreVu> chiffresvus(const Page& page) {
  std::vector<ChiffreVu> vus;
  const auto ajouter = [&vus](const auto& tableau, const char* nom) {
    for (std::size_t i = 0; i < tableau.size(); ++i) {
      const Élément& é = tableau[i];
      const int code = é.image - premierglyphe;
      if (é.visible && code >= 0 && code <= 9)
        vus.push_back({encre(é), code, std::string(nom) + "(" + std::to_string(i) + ")"});
    }
  };
  ajouter(page.Image_problème, "Image_problème");
  ajouter(page.Image_aide, "Image_aide");
  ajouter(page.Image_réponse, "Image_réponse");
  ajouter(page.Image_text1, "Image_text1");
  return vus;
}

// A line drawn `épaisseur` wide runs into the rectangle: the segment meets the rectangle grown
// by half that width (the clipping of Liang and Barsky).
inline bool traverse(const Élément& trait, const Rect& r) {
  const double demi = trait.épaisseur / 2;
  const double xmin = r.x - demi, xmax = r.droite() + demi;
  const double ymin = r.y - demi, ymax = r.bas() + demi;
  const double dx = trait.x2 - trait.x, dy = trait.y2 - trait.y;
  double t0 = 0, t1 = 1;
  const auto borne = [&](double p, double q) {
    if (p == 0)
      return q > 0;
    const double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 < t1;
  };
  return borne(-dx, trait.x - xmin) && borne(dx, xmax - trait.x) && borne(-dy, trait.y - ymin) &&
         borne(dy, ymax - trait.y);
}

// A frame's edge runs through the rectangle: it lies neither inside the frame nor outside it.
inline bool bordcoupe(const Élément& cadre, const Rect& r) {
  const bool dedans =
      r.x >= cadre.x && r.droite() <= cadre.droite() && r.y >= cadre.y && r.bas() <= cadre.bas();
  return !dedans && recouvre(rect(cadre), r);
}

struct Rond {
  double cx, cy, rayon;
};
inline Rond rond(const Élément& cercle) {
  return {cercle.x + cercle.largeur / 2, cercle.y + cercle.hauteur / 2, cercle.largeur / 2};
}
inline bool dans(const Rond& c, double x, double y) {
  return std::hypot(x - c.cx, y - c.cy) <= c.rayon;
}
inline double distanceaubord(const Rond& c, double x, double y) {
  return std::abs(std::hypot(x - c.cx, y - c.cy) - c.rayon);
}

} // namespace abaquix::test
