#pragma once
// The exercise page read back as a pupil reads it: the glyph pictures (digits, signs, "=") and
// the object pictures at their places, the labels with their texts, the answer boxes on show.
// Nothing here looks at the driver's variables: a question is what the page shows.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "exercise/page.h"

namespace abaquix::test {

enum class Sorte : std::uint8_t { chiffre, signe, égal, objet };

// A picture on show. `code` is the digit, the glyph code of a sign, or the object's picture.
struct Glyphe {
  Sorte sorte = Sorte::objet;
  int code = 0;
  double x = 0, y = 0, largeur = 0, hauteur = 0;
  double droite() const { return x + largeur; }
};

// An answer box on show; `index` is its element of `Text1`.
struct Case {
  int index = 0;
  double x = 0, y = 0, largeur = 0, hauteur = 0;
  double droite() const { return x + largeur; }
};

struct PageLue {
  // On show, left to right: Image_problème, Image_aide, Image_réponse.
  std::vector<Glyphe> problème, aides, réponses;
  std::vector<Case> cases; // left to right
  std::vector<const Élément*> étiquettes;
  int focus = -1;
};

// Two things stand on one row when their tops are less than half a cell apart.
inline bool mêmerangée(double y1, double y2) {
  return std::abs(y1 - y2) < 6.5;
}

inline char caractèredusigne(int code) {
  switch (code) {
  case glypheplus:
    return '+';
  case glyphemoins:
    return '-';
  case glyphefois:
    return 'x';
  case glyphedivisé:
    return '/';
  default:
    return '?';
  }
}

template <std::size_t N> std::vector<Glyphe> lireglyphes(const std::array<Élément, N>& tableau) {
  std::vector<Glyphe> glyphes;
  for (const Élément& é : tableau) {
    if (!é.visible || é.image < 0)
      continue;
    Glyphe g{Sorte::objet, é.image, é.x, é.y, é.largeur, é.hauteur};
    const int code = é.image - premierglyphe;
    if (code >= 0 && code <= 9)
      g = {Sorte::chiffre, code, é.x, é.y, é.largeur, é.hauteur};
    else if (code >= glypheplus && code <= glyphedivisé)
      g = {Sorte::signe, code, é.x, é.y, é.largeur, é.hauteur};
    else if (code == glypheégal)
      g = {Sorte::égal, code, é.x, é.y, é.largeur, é.hauteur};
    glyphes.push_back(g);
  }
  std::stable_sort(glyphes.begin(), glyphes.end(),
                   [](const Glyphe& a, const Glyphe& b) { return a.x < b.x; });
  // The same picture drawn twice in one place is seen once.
  const auto pareil = [](const Glyphe& a, const Glyphe& b) {
    return a.code == b.code && a.x == b.x && a.y == b.y;
  };
  std::vector<Glyphe> vus;
  for (const Glyphe& g : glyphes)
    if (std::none_of(vus.begin(), vus.end(), [&](const Glyphe& v) { return pareil(v, g); }))
      vus.push_back(g);
  return vus;
}

inline PageLue lirepage(const Page& page) {
  PageLue lue;
  lue.problème = lireglyphes(page.Image_problème);
  lue.aides = lireglyphes(page.Image_aide);
  lue.réponses = lireglyphes(page.Image_réponse);
  for (int i = 0; i < static_cast<int>(page.Text1.size()); ++i) {
    const Élément& boîte = page.Text1[i];
    if (boîte.visible)
      lue.cases.push_back({i, boîte.x, boîte.y, boîte.largeur, boîte.hauteur});
  }
  std::stable_sort(lue.cases.begin(), lue.cases.end(),
                   [](const Case& a, const Case& b) { return a.x < b.x; });
  for (const Élément* é : page.ordredessin())
    if (é->genre == Genre::étiquette && é->visible && !é->texte.empty())
      lue.étiquettes.push_back(é);
  lue.focus = page.focus;
  return lue;
}

inline std::vector<Glyphe> surlarangée(const std::vector<Glyphe>& glyphes, double y) {
  std::vector<Glyphe> rangée;
  for (const Glyphe& g : glyphes)
    if (mêmerangée(g.y, y))
      rangée.push_back(g);
  return rangée;
}

// A question as written: numbers, signs, "=" and the blank the boxes are to fill, each with its
// place on the row.
struct Terme {
  enum class Sorte : std::uint8_t { nombre, signe, égal, blanc } sorte;
  std::int64_t valeur = 0; // the number, or the sign's character
  double gauche = 0, droite = 0;
};

// What the robot works out: the answer, and where its boxes must stand (every box inside
// [gauche, droite], on the row at y). `faute` says what is wrong with a question that cannot be
// answered as written.
struct Question {
  std::string énoncé;
  std::vector<std::int64_t> nombres; // the numbers read, left to right
  std::int64_t réponse = 0;
  double gauche = 0, droite = 0, y = 0;
  std::string faute;
  std::string touches; // typed instead of the answer's digits (a technique's letter)
  bool coûte = true;   // a wrong answer counts an error
};

inline std::string écrire(const std::vector<Terme>& termes) {
  std::string texte;
  for (const Terme& t : termes) {
    if (!texte.empty())
      texte += ' ';
    switch (t.sorte) {
    case Terme::Sorte::nombre:
      texte += std::to_string(t.valeur);
      break;
    case Terme::Sorte::signe:
      texte += static_cast<char>(t.valeur);
      break;
    case Terme::Sorte::égal:
      texte += '=';
      break;
    case Terme::Sorte::blanc:
      texte += '?';
      break;
    }
  }
  return texte;
}

namespace calcul {

// a op b, or false when it has no whole answer.
inline bool calculer(std::int64_t a, char signe, std::int64_t b, std::int64_t& r) {
  switch (signe) {
  case '+':
    r = a + b;
    return true;
  case '-':
    r = a - b;
    return r >= 0;
  case 'x':
    r = a * b;
    return true;
  case '/':
    r = b != 0 && a % b == 0 ? a / b : -1;
    return r >= 0;
  default:
    return false;
  }
}

// The unknown x of `x op b = c` (à gauche) or `a op x = c`.
inline bool inverser(bool àgauche, std::int64_t connu, char signe, std::int64_t c,
                     std::int64_t& x) {
  switch (signe) {
  case '+':
    return calculer(c, '-', connu, x);
  case '-':
    return àgauche ? calculer(c, '+', connu, x) : calculer(connu, '-', c, x);
  case 'x':
    return calculer(c, '/', connu, x);
  case '/':
    return àgauche ? calculer(c, 'x', connu, x) : calculer(connu, '/', c, x);
  default:
    return false;
  }
}

} // namespace calcul

// Solves `n op n op ... = ?` from left to right, or `n op ? = n` and `? op n = n`.
inline Question résoudre(const std::vector<Terme>& termes) {
  Question q;
  q.énoncé = écrire(termes);
  for (const Terme& t : termes)
    if (t.sorte == Terme::Sorte::nombre)
      q.nombres.push_back(t.valeur);
  const auto blanc = std::find_if(termes.begin(), termes.end(),
                                  [](const Terme& t) { return t.sorte == Terme::Sorte::blanc; });
  const auto égal = std::find_if(termes.begin(), termes.end(),
                                 [](const Terme& t) { return t.sorte == Terme::Sorte::égal; });
  if (blanc == termes.end() || égal == termes.end()) {
    q.faute = "no blank or no = in " + q.énoncé;
    return q;
  }
  q.gauche = blanc->gauche;
  q.droite = blanc->droite;
  const auto estnombre = [](const Terme& t) { return t.sorte == Terme::Sorte::nombre; };
  const auto estsigne = [](const Terme& t) { return t.sorte == Terme::Sorte::signe; };
  const std::size_t négal = static_cast<std::size_t>(égal - termes.begin());
  if (blanc == égal + 1 && termes.size() == négal + 2) {
    // n op n op ... = ?
    bool lu = négal % 2 == 1 && estnombre(termes[0]);
    std::int64_t r = termes[0].valeur;
    for (std::size_t i = 1; lu && i + 1 < négal + 1; i += 2) {
      lu = estsigne(termes[i]) && estnombre(termes[i + 1]) &&
           calcul::calculer(r, static_cast<char>(termes[i].valeur), termes[i + 1].valeur, r);
    }
    if (!lu)
      q.faute = "no whole answer to " + q.énoncé;
    q.réponse = r;
    return q;
  }
  // ? op b = c  or  a op ? = c
  if (termes.size() == 5 && négal == 3 && estsigne(termes[1]) && estnombre(termes[4])) {
    const bool àgauche = blanc == termes.begin();
    const Terme& connu = termes[àgauche ? 2 : 0];
    if ((àgauche || blanc == termes.begin() + 2) && estnombre(connu) &&
        calcul::inverser(àgauche, connu.valeur, static_cast<char>(termes[1].valeur),
                         termes[4].valeur, q.réponse))
      return q;
  }
  q.faute = "cannot work out " + q.énoncé;
  return q;
}

// The terms of a row of glyphs and boxes. A run of digits is a number; a run of object pictures
// is the number of pictures counted between the two signs around it, on that row and below.
inline std::vector<Terme> termesdelarangée(const PageLue& lue, double y) {
  struct Chose {
    double x, droite;
    const Glyphe* glyphe; // nullptr for a box
  };
  std::vector<Chose> choses;
  const std::vector<Glyphe> rangée = surlarangée(lue.problème, y);
  for (const Glyphe& g : rangée)
    choses.push_back({g.x, g.droite(), &g});
  for (const Case& c : lue.cases)
    if (mêmerangée(c.y, y))
      choses.push_back({c.x, c.droite(), nullptr});
  std::stable_sort(choses.begin(), choses.end(),
                   [](const Chose& a, const Chose& b) { return a.x < b.x; });

  std::vector<Terme> termes;
  double bordgauche = -std::numeric_limits<double>::infinity();
  const auto séparer = [&](std::size_t i) {
    return !choses[i].glyphe || choses[i].glyphe->sorte == Sorte::signe ||
           choses[i].glyphe->sorte == Sorte::égal;
  };
  for (std::size_t i = 0; i < choses.size();) {
    const Chose& c = choses[i];
    if (!c.glyphe) { // a run of boxes: the blank
      std::size_t j = i;
      while (j < choses.size() && !choses[j].glyphe)
        ++j;
      const double bord = j < choses.size() ? choses[j].x : std::numeric_limits<double>::infinity();
      termes.push_back({Terme::Sorte::blanc, 0, bordgauche, bord});
      i = j;
      continue;
    }
    if (c.glyphe->sorte == Sorte::signe || c.glyphe->sorte == Sorte::égal) {
      const bool signe = c.glyphe->sorte == Sorte::signe;
      termes.push_back({signe ? Terme::Sorte::signe : Terme::Sorte::égal,
                        signe ? caractèredusigne(c.glyphe->code) : '=', c.x, c.droite});
      bordgauche = c.droite;
      ++i;
      continue;
    }
    std::size_t j = i;
    std::int64_t nombre = 0;
    bool objets = false;
    for (; j < choses.size() && !séparer(j); ++j) {
      if (choses[j].glyphe->sorte == Sorte::chiffre)
        nombre = nombre * 10 + choses[j].glyphe->code;
      else
        objets = true;
    }
    const double bord = j < choses.size() ? choses[j].x : std::numeric_limits<double>::infinity();
    if (objets) {
      nombre = std::count_if(lue.problème.begin(), lue.problème.end(), [&](const Glyphe& g) {
        return g.sorte == Sorte::objet && g.x >= bordgauche && g.x < bord && g.y > y - 6.5;
      });
    }
    termes.push_back({Terme::Sorte::nombre, nombre, c.x, choses[j - 1].droite});
    i = j;
  }
  return termes;
}

// The terms of a text such as "3 + 3 + 3 =", then the blank from `gauche` on.
inline std::vector<Terme> termesdutexte(const std::string& texte, double gauche) {
  std::vector<Terme> termes;
  bool dansnombre = false;
  for (const char c : texte) {
    if (c >= '0' && c <= '9') {
      if (!dansnombre)
        termes.push_back({Terme::Sorte::nombre, 0, gauche, gauche});
      termes.back().valeur = termes.back().valeur * 10 + (c - '0');
      dansnombre = true;
      continue;
    }
    dansnombre = false;
    if (c == '=')
      termes.push_back({Terme::Sorte::égal, '=', gauche, gauche});
    else if (c == '+' || c == '-' || c == 'x' || c == '/' || c == '\xF7')
      termes.push_back({Terme::Sorte::signe, c == '\xF7' ? '/' : c, gauche, gauche});
  }
  termes.push_back({Terme::Sorte::blanc, 0, gauche, std::numeric_limits<double>::infinity()});
  return termes;
}

} // namespace abaquix::test
