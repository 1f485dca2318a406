#pragma once
// The robot pupil's reading of a written operation: the terms from the glyphs on the page, and
// each digit, carry or letter a column walkthrough asks, worked out from them and from the
// place of the box, never from what the walkthrough expects.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "exercise/page.h"
#include "page_reader.h"

namespace abaquix::test {

class SolveurColonnes {
public:
  // The column question on show, its answer worked out from the operation's glyphs and the
  // place of the box; nothing when the page asks no such question.
  std::optional<Question> question(const ÉcranExercice& é) {
    anomalies.clear();
    const std::optional<std::string> tapé = réponse(é);
    if (!tapé)
      return std::nullopt;
    const Élément& boîte = é.page.Text1[static_cast<std::size_t>(é.page.focus)];
    Question q;
    q.énoncé = "step " + std::to_string(numéro(é.v.étape)) + " of " + std::to_string(haut) + " " +
               signe + " " + std::to_string(bas) + " (written)";
    q.gauche = -std::numeric_limits<double>::infinity();
    q.droite = std::numeric_limits<double>::infinity();
    q.y = boîte.y;
    if (tapé->front() >= '0' && tapé->front() <= '9')
      q.réponse = std::stoll(*tapé);
    else
      q.touches = *tapé;
    q.coûte = coûte(é);
    if (!anomalies.empty())
      q.faute = q.énoncé + ": " + anomalies.front();
    return q;
  }

  // What the pupil types for the column question on show; nothing when it is not one.
  std::optional<std::string> réponse(const ÉcranExercice& é) {
    if (é.page.focus < 0 || é.s.typeleçon < 19 || é.s.typeleçon > 27 ||
        é.v.étape == Étape::résultat)
      return std::nullopt;
    const auto terme = lire(é);
    if (!terme)
      return std::nullopt;
    const Élément& boîte = é.page.Text1[static_cast<std::size_t>(é.page.focus)];
    const int k = colonne(boîte.x);
    const int16 type = é.s.typeleçon;
    if (type <= 21)
      return addition(é, terme->haut, terme->bas, k);
    if (type <= 24)
      return soustraction(é, terme->haut, terme->bas, k);
    return multiplication(é, terme->haut, terme->bas, k, boîte);
  }

  std::vector<std::string> anomalies; // questions the operation on the page does not call for

private:
  struct Termes {
    std::int64_t haut, bas;
  };
  double xunités = 0;
  std::int64_t haut = 0, bas = 0;
  char signe = '?';

  // Whether a wrong answer counts an error: side computations always do, the digits copied
  // into the operation only above level 0.
  static bool coûte(const ÉcranExercice& é) {
    if (é.v.phase != Phase::guidage0)
      return true;
    switch (é.v.étape) {
    case Étape::sommecolonne:
    case Étape::chiffregauche:
    case Étape::différenceaide:
    case Étape::zéroécrit:
    case Étape::produitaide:
    case Étape::gauchemoinsun: // the left part less 1, or carrying's first « 1 »
      return true;
    default:
      return false;
    }
  }
  int colonnelettre = 0; // the column whose letter was last asked
  int produit = 0;       // the multiplier digit (0 units, 1 tens) of the last product digit

  static std::int64_t puissance(int k) {
    std::int64_t p = 1;
    while (k-- > 0)
      p *= 10;
    return p;
  }
  static int chiffre(std::int64_t valeur, int k) {
    return k < 0 ? 0 : static_cast<int>((valeur / puissance(k)) % 10);
  }
  // Carry into column k of a + b.
  static int retenueaddition(std::int64_t a, std::int64_t b, int k) {
    return (a % puissance(k)) + (b % puissance(k)) >= puissance(k) ? 1 : 0;
  }
  int colonne(double x) const { return static_cast<int>(std::lround((xunités - x) / 39.0)); }

  // Digit glyphs of the page's operation in rows, top first; each row read right-aligned.
  std::optional<Termes> lire(const ÉcranExercice& é) {
    std::map<double, std::vector<std::pair<double, int>>> rangées;
    for (const Élément& glyphe : é.page.Image_problème) {
      const int code = glyphe.image - premierglyphe;
      if (glyphe.visible && code >= 0 && code <= 9)
        rangées[glyphe.y].push_back({glyphe.x, code});
    }
    if (rangées.size() < 2)
      return std::nullopt;
    const auto& premier = rangées.begin()->second;
    xunités = std::max_element(premier.begin(), premier.end())->first;
    const auto valeur = [this](const std::vector<std::pair<double, int>>& rangée) {
      std::int64_t v = 0;
      for (const auto& [x, c] : rangée)
        v += c * puissance(colonne(x));
      return v;
    };
    for (const Élément& glyphe : é.page.Image_problème) {
      const int code = glyphe.image - premierglyphe;
      if (glyphe.visible && code >= glypheplus && code <= glyphefois) {
        signe = "+-x"[code - glypheplus];
        break;
      }
    }
    haut = valeur(premier);
    bas = valeur(std::next(rangées.begin())->second);
    return Termes{haut, bas};
  }

  // The side computation on the right, read as its rows: their sum, or the first less the others.
  static std::int64_t lireaide(const ÉcranExercice& é, bool somme) {
    std::map<double, std::vector<std::pair<double, int>>> rangées;
    for (const Élément& glyphe : é.page.Image_aide) {
      const int code = glyphe.image - premierglyphe;
      if (glyphe.visible && code >= 0 && code <= 9)
        rangées[glyphe.y].push_back({glyphe.x, code});
    }
    std::int64_t total = 0;
    bool premier = true;
    for (auto& [y, rangée] : rangées) {
      std::sort(rangée.begin(), rangée.end());
      std::int64_t v = 0;
      for (const auto& [x, c] : rangée)
        v = v * 10 + c;
      total += somme || premier ? v : -v;
      premier = false;
    }
    return total;
  }

  static std::string nombre(std::int64_t valeur) { return std::to_string(valeur); }

  std::optional<std::string> addition(const ÉcranExercice& é, std::int64_t a, std::int64_t b,
                                      int k) {
    switch (é.v.étape) {
    case Étape::sommecolonne:
      return nombre(lireaide(é, true));
    case Étape::chiffrecolonne:
    case Étape::chiffregauche:
      return nombre(chiffre(a + b, k));
    case Étape::retenueaddition:
      if (retenueaddition(a, b, k) == 0)
        anomalies.push_back("a carry asked where none is");
      return nombre(retenueaddition(a, b, k));
    default:
      return std::nullopt;
    }
  }

  // The top number as the borrowing technique has rewritten it before column k, and whether
  // column k borrows; with carrying, the carry column k's bottom digit receives.
  struct Colonne {
    std::int64_t haut;
    bool emprunte;
    int retenuereçue;
  };
  static Colonne colonnesoustraction(std::int64_t a, std::int64_t b, int k) {
    std::int64_t haut = a;
    int retenue = 0;
    for (int j = 0;; ++j) {
      const bool emprunte = chiffre(haut, j) < chiffre(b, j);
      const bool retient = chiffre(a, j) < chiffre(b, j) + retenue;
      if (j == k)
        return {haut, emprunte, retenue};
      if (emprunte)
        haut -= puissance(j + 1);
      retenue = retient ? 1 : 0;
    }
  }

  std::optional<std::string> soustraction(const ÉcranExercice& é, std::int64_t a, std::int64_t b,
                                          int k) {
    const bool retenues = é.s.techniquesoustraction;
    switch (é.v.étape) {
    case Étape::lettre: {
      const Colonne c = colonnesoustraction(a, b, k);
      colonnelettre = k;
      const bool faut = retenues ? chiffre(a, k) < chiffre(b, k) + c.retenuereçue : c.emprunte;
      if (!faut)
        anomalies.push_back("a letter asked in column " + std::to_string(k) + " of " + nombre(a) +
                            " - " + nombre(b));
      return std::string(retenues ? "R" : "E");
    }
    case Étape::gauchemoinsun:
      if (retenues)
        return "1";
      return nombre(colonnesoustraction(a, b, colonnelettre).haut / puissance(colonnelettre + 1) -
                    1);
    case Étape::chiffreréécrit:
      if (retenues)
        return "1";
      return nombre(
          chiffre(colonnesoustraction(a, b, colonnelettre).haut - puissance(colonnelettre + 1), k));
    case Étape::petitun:
      return "1";
    case Étape::différenceaide:
      return nombre(lireaide(é, false));
    case Étape::chiffredifférence:
      return nombre(chiffre(a - b, k));
    default:
      return std::nullopt;
    }
  }

  std::optional<std::string> multiplication(const ÉcranExercice& é, std::int64_t a, std::int64_t b,
                                            int k, const Élément& boîte) {
    const int unités = chiffre(b, 0);
    const int dizaines = chiffre(b, 1);
    const std::int64_t p1 = a * unités;
    const std::int64_t p2 = a * dizaines * 10;
    switch (é.v.étape) {
    case Étape::zéroécrit:
    case Étape::chiffregaucheproduit:
    case Étape::chiffreproduitpartiel: {
      // The second partial product is written three rows under the first, below the bar.
      produit = boîte.y > é.page.Shape4[0].y + 40 ? 1 : 0;
      return nombre(chiffre(produit == 0 ? p1 : p2, k));
    }
    case Étape::produitaide:
      return nombre(produitàcôté(é, a, b));
    case Étape::retenuemultiplication: {
      const std::int64_t d = produit == 0 ? unités : dizaines;
      return nombre((a % puissance(k)) * d / puissance(k));
    }
    // The final addition of the two partial products.
    case Étape::sommecolonne:
      return nombre(lireaide(é, true));
    case Étape::chiffrecolonne:
    case Étape::chiffregauche:
      return nombre(chiffre(p1 + p2, k));
    case Étape::retenueaddition:
      return nombre(retenueaddition(p1, p2, k));
    default:
      return std::nullopt;
    }
  }

  // The side statement "7 x 8 + 3 =": its terms must be digits of the operation.
  std::int64_t produitàcôté(const ÉcranExercice& é, std::int64_t a, std::int64_t b) {
    int x = -1, y = -1, r = 0;
    const std::string& énoncé = é.page.Label3[35].texte;
    if (std::sscanf(énoncé.c_str(), "%d x %d + %d", &x, &y, &r) < 2)
      anomalies.push_back("no side product in \"" + énoncé + "\"");
    const std::string da = nombre(a), db = nombre(b);
    if (x < 0 || da.find(static_cast<char>('0' + x)) == std::string::npos || y < 0 ||
        db.find(static_cast<char>('0' + y)) == std::string::npos || r > 8)
      anomalies.push_back("a side product not of " + da + " x " + db + ": " + énoncé);
    return static_cast<std::int64_t>(x) * y + r;
  }
};

} // namespace abaquix::test
