/*
 * Decides whether a drawn problem suits the lesson type. accepteproblème picks a test from
 * s.typeleçon, and the test compares counts taken from the problem, such as carries, borrows,
 * zeros or rows, with limits held in the session or fixed here. The borrow and product tests also
 * write to the problem, and may have done so before they refuse it, so its fields should not be
 * relied on after a refusal.
 */
#include "exercise/acceptance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "exercise/generator.h"
#include "files/fields.h"

namespace abaquix {

namespace {

using int64 = std::int64_t;

// Digit at the 1-based position of a written term; a blank or nothing counts 0.
int chiffreà(std::string_view texte, int position) {
  if (position < 1 || position > static_cast<int>(texte.size()))
    return 0;
  const char c = texte[static_cast<std::size_t>(position - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

bool entre(int valeur, int bas, int haut) {
  return bas <= valeur && valeur <= haut;
}

// The first `longueur` digits of the working copy, as a number, less 1, written back in place.
void retirerunàgauche(std::string& copie, std::size_t longueur) {
  // The value is padded back to its old length so that column numbers stay valid: "103" with a
  // length of 2 turns 10 into 9 and gives "093". When the left part is 0 there is nothing to take,
  // and the copy stays as it is.
  const long gauche = valeurchiffres(std::string_view(copie).substr(0, longueur)) - 1;
  if (longueur == 0 || gauche < 0)
    return;
  std::string écrit = chiffres(gauche);
  // The min keeps the unsigned subtraction from wrapping below 0.
  écrit.insert(0, longueur - std::min(longueur, écrit.size()), '0');
  copie.replace(0, longueur, écrit);
}

bool accepteretenues(const Session& s, const Problème& p) {
  return entre(nombreretenues(p.texte1, p.texte2), s.champA, s.champB);
}

bool accepteemprunts(const Session& s, Problème& p) {
  // This must run before the test below, because it sets the nbaux read there.
  const int emprunts = marqueremprunts(p);
  return entre(emprunts, s.champA, s.champB) && p.nbaux <= s.maximum1 % 10;
}

// One chance in n that a multiplier of several digits ends in 0; otherwise a 0 there becomes 6.
// The written multiplier is what the walkthrough reads, so the product follows it.
bool poserzéromultiplicateur(Session& s, Problème& p) {
  if (p.texte2.size() < 2)
    return true;
  const int n = static_cast<int>(s.minimum2 % 10);
  const int k = static_cast<int>(std::floor(s.hasard.rnd() * n));
  if (k == 1)
    p.texte2[1] = '0';
  else if (p.texte2[1] == '0')
    p.texte2[1] = '6';
  const int64 multiplicateur = valeurchiffres(p.texte2);
  // Worked out in 64 bits so that the limit can be tested before narrowing: 30,000,000 x 90 is
  // 2,700,000,000, more than an int32 holds.
  const int64 produit = static_cast<int64>(p.nombre1) * multiplicateur;
  if (produit > std::numeric_limits<int32>::max())
    return false;
  // Number, text and box count must change together. With 12 x 80 turned into 12 x 86, the product
  // goes from 960 to 1032 and the answer from three boxes to four.
  p.nombre2 = static_cast<int32>(multiplicateur);
  p.résultat = static_cast<int32>(produit);
  p.texterésultat = chiffres(p.résultat);
  p.nbcases = static_cast<int16>(p.texterésultat.size());
  return true;
}

bool accepteproduits(Session& s, Problème& p) {
  // The walkthrough keeps two partial products.
  if (p.texte2.size() > 2 || !poserzéromultiplicateur(s, p))
    return false;
  // Counted only now, because the multiplier's last digit may just have changed.
  const auto compte = produitschiffres(p.texte1, p.texte2, static_cast<int>(s.minimum1 % 10));
  return entre(compte.produits, s.champA, s.champB) && compte.zéros <= s.maximum1 % 10;
}

bool acceptezérosquotient(const Session& s, const Problème& p) {
  const auto zéros =
      static_cast<int>(std::count(p.texterésultat.begin(), p.texterésultat.end(), '0'));
  // A quotient of 0 has no first partial dividend, and the product bars run out past seven
  // quotient digits.
  constexpr std::size_t chiffresmaximum = 7;
  // A champC of 3 asks for one or two zeros in the quotient.
  return p.résultat > 0 && p.texterésultat.size() <= chiffresmaximum &&
         p.long1 - p.nbcases >= s.champB && entre(zéros, s.champC - 2, s.champC - 1);
}

bool acceptedisposition(const Session& s, const Problème& p) {
  const auto disposition = dispositiongroupes(p.nombre1, p.nombre2, s.champB);
  return disposition && disposition->rangées <= rangéesmaximum;
}

} // namespace

std::optional<Disposition> dispositiongroupes(int32 objets, int32 taillegroupe, int16 espacement) {
  // A group size of 0 would keep x at 0 and the loop below would never end; a spacing of 0 would
  // divide by 0.
  if (taillegroupe <= 0 || espacement <= 0)
    return std::nullopt;
  // The first multiple of the group size whose columns pass 38; a row stops one group short.
  int64 x = 0;
  while (x <= 40 && x * espacement <= 38)
    x += taillegroupe;
  // With groups of 4 and a spacing of 3, x stops at 16 because 48 passes 38. The width is (16 - 4
  // - 1) x 3 = 33 and a row holds 36 / 3 = 12 objects. A group too big for one row, such as 40,
  // leaves 0 per row and gives nothing.
  const int64 largeur = (x - taillegroupe - 1) * espacement;
  const int64 parrangée = (largeur + espacement) / espacement;
  if (parrangée < 1)
    return std::nullopt;
  // Adding 0.9 before the floor counts a part-filled last row: 30 objects at 12 a row give 2.5,
  // then 3.4, so 3 rows.
  const double rangées =
      std::floor(static_cast<double>(objets) / static_cast<double>(parrangée) + 0.9);
  return Disposition{static_cast<int>(largeur), static_cast<int>(rangées)};
}

int nombreretenues(std::string_view terme1, std::string_view terme2) {
  const int l1 = static_cast<int>(terme1.size());
  const int l2 = static_cast<int>(terme2.size());
  int retenue = 0;
  int colonnes = 0;
  // Goes from the units leftwards; a column missing from the shorter term counts 0. For 58 + 67
  // the sums are 15 and 5 + 6 + 1 = 12, so two columns carry, the leftmost included.
  for (int depuisdroite = 0; depuisdroite < std::max(l1, l2); ++depuisdroite) {
    const int somme =
        chiffreà(terme1, l1 - depuisdroite) + chiffreà(terme2, l2 - depuisdroite) + retenue;
    retenue = somme > 9 ? 1 : 0;
    colonnes += retenue;
  }
  return colonnes;
}

int marqueremprunts(Problème& p) {
  p.nbaux = 0;
  // The offset between the terms' columns: for 503 - 17 it is 1, so digit 2 of the lower term
  // stands under digit 3 of the upper one.
  p.compteur = static_cast<int16>(p.long1 - p.long2);
  if (static_cast<int>(p.texterésultat.size()) < p.long1)
    p.texterésultat.insert(0, static_cast<std::size_t>(p.long1) - p.texterésultat.size(), '0');
  p.retenues.assign(static_cast<std::size_t>(std::max<int16>(p.long1, 0)), '0');
  p.texte3 = p.texte1;
  int emprunts = 0;
  // Right to left, since a borrow changes the digits the next columns compare. For 503 - 17, 3 is
  // less than 7, so 50 becomes 49 and the copy reads "493"; then 9 against 1 needs no borrow.
  for (int i = p.long2; i >= 1; --i) {
    const int colonne = i + p.compteur;
    if (colonne < 1 || colonne > static_cast<int>(p.texte3.size()))
      continue;
    if (chiffreà(p.texte3, colonne) >= chiffreà(p.texte2, i))
      continue;
    ++emprunts;
    const auto place = static_cast<std::size_t>(colonne - 1);
    retirerunàgauche(p.texte3, place);
    if (place < p.retenues.size())
      p.retenues[place] = '1';
    // Reads the copy, so a digit brought down to 0 by an earlier borrow counts too: in 112 - 55
    // the tens digit is 0 by the time it borrows.
    if (p.texte3[place] == '0')
      ++p.nbaux;
  }
  // Holds the borrows beyond the first, capped at 2, while the function returns the full count:
  // three borrows give 2 here.
  p.nbemprunts = static_cast<int16>(std::min(std::max(emprunts - 1, 0), 2));
  return emprunts;
}

ProduitsChiffres produitschiffres(std::string_view multiplicande, std::string_view multiplicateur,
                                  int premièreposition) {
  ProduitsChiffres compte;
  const int chiffresmultiplicateur = static_cast<int>(multiplicateur.size());
  // With "204" and a premièreposition of 1, the digits 4 and 0 are read and the 2 is left out.
  for (int i = static_cast<int>(multiplicande.size()); i >= premièreposition + 1; --i) {
    const int d = chiffreà(multiplicande, i);
    if (d == 0)
      ++compte.zéros;
    int r = 0;
    for (int j = chiffresmultiplicateur; j >= 1; --j) {
      const int v = d * chiffreà(multiplicateur, j) + r;
      if (v > 9) {
        r = v / 10;
        ++compte.produits;
      }
    }
  }
  return compte;
}

// The problem's numbers, texts and lengths must be filled in beforehand, as the tests read them as
// they stand.
bool accepteproblème(Session& s, Problème& p) {
  switch (s.typeleçon) {
  case 5:
  case 6:
  case 7:
    return acceptedisposition(s, p);
  case 19:
  case 20:
  case 21:
    return accepteretenues(s, p);
  case 22:
  case 23:
  case 24:
    return accepteemprunts(s, p);
  case 25:
  case 26:
  case 27:
    return accepteproduits(s, p);
  case 28:
  case 29:
  case 30:
    return acceptezérosquotient(s, p);
  default:
    return true;
  }
}

} // namespace abaquix
