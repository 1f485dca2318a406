#include "exercise/generator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "exercise/acceptance.h"
#include "exercise/lesson_types.h"
#include "files/fields.h"
#include "files/lessons.h"

namespace abaquix {

namespace {

using int64 = std::int64_t;

// a + Int(random x (b - a + 1)); Int rounds down, which matters when b < a.
int64 tirage(Hasard& h, int64 bas, int64 haut) {
  return bas + static_cast<int64>(std::floor(h.rnd() * static_cast<double>(haut - bas + 1)));
}

std::size_t nombrechiffres(int64 valeur) {
  return chiffres(valeur).size();
}

bool dans(int64 valeur, int64 bas, int64 haut) {
  return bas <= valeur && valeur <= haut;
}

// A pupil types neither signs nor more than the screen's longs hold.
bool écrivable(int64 valeur) {
  return dans(valeur, 0, std::numeric_limits<int32>::max());
}

// ---- The remembered problems and facts: oldest first, newest in the last cell.

template <typename T, std::size_t n> bool parmi(const std::array<T, n>& cellules, T valeur) {
  return std::find(cellules.begin(), cellules.end(), valeur) != cellules.end();
}

template <typename T, std::size_t n> void retenir(std::array<T, n>& cellules, T valeur) {
  std::shift_left(cellules.begin(), cellules.end(), 1);
  cellules.back() = valeur;
}

// Forgets the four oldest remembered values, so that a range with few problems never blocks;
// the newest stays while an older one remains, so it does not come back at once.
template <typename T, std::size_t n> void oublieranciens(std::array<T, n>& cellules, T vide) {
  const auto retenus = static_cast<std::size_t>(
      std::count_if(cellules.begin(), cellules.end(), [vide](T valeur) { return valeur != vide; }));
  std::size_t àoublier = std::min<std::size_t>(4, retenus > 1 ? retenus - 1 : retenus);
  for (T& cellule : cellules) {
    if (àoublier == 0)
      break;
    if (cellule != vide) {
      cellule = vide;
      --àoublier;
    }
  }
}

// Counts one refusal for repetition; the eighth forgets old values. Forgetting them again at
// later refusals would change nothing: the same four would go.
template <typename T, std::size_t n>
void refuserrépétition(std::array<T, n>& cellules, T vide, int& refus) {
  if (++refus == refusavantoubli)
    oublieranciens(cellules, vide);
}

// ---- Drawing the terms.

struct Tirage {
  int64 nombre1 = 0, nombre2 = 0, nombre3 = 0, résultat = 0;
  int16 signe3 = 0, colaux = 0, compteur = 0;
  bool troistermes = false;
  bool conforme = true; // meets the lesson's ranges and layout
};

std::optional<Tirage> tirersommetroistermes(Session& s, int16 opération, Tirage t) {
  std::array<int64, 3> termes{};
  for (int64& terme : termes) {
    terme = tirage(s.hasard, s.minimum1, s.maximum1);
    if (terme > s.maximum1)
      return std::nullopt;
  }
  t.troistermes = true;
  t.compteur = 3;
  t.nombre3 = termes[0];
  t.nombre2 = termes[1];
  t.nombre1 = termes[2];
  // At most the two signs + and -: a greater operation would draw a sign the sum ignores.
  const int signes = std::clamp(opération - 4, 1, 2);
  t.signe3 = static_cast<int16>(signeplus + static_cast<int>(std::floor(s.hasard.rnd() * signes)));
  t.résultat = t.nombre1 + t.nombre2 + (t.signe3 == signemoins ? -t.nombre3 : t.nombre3);
  t.conforme =
      dans(t.résultat, s.minimum2, s.maximum2) && t.nombre3 != t.nombre1 && t.nombre3 != t.nombre2;
  return t;
}

// Types 8 to 11: a small number of pictures taken away.
std::optional<Tirage> tirerretrait(Session& s, Tirage t) {
  t.nombre2 = tirage(s.hasard, 1, 9);
  if (t.nombre1 < t.nombre2)
    return std::nullopt;
  t.résultat = t.nombre1 - t.nombre2;
  t.conforme = !(t.nombre2 < 2 && s.leçon > 27) && dans(t.résultat, s.minimum2, s.maximum2);
  return t;
}

std::optional<Tirage> tireropération(Session& s, int16 opération, Tirage t) {
  t.nombre2 = tirage(s.hasard, s.minimum2, s.maximum2);
  if (nombrechiffres(t.nombre2) > nombrechiffres(t.nombre1))
    std::swap(t.nombre1, t.nombre2);
  switch (opération) {
  case 1:
    t.résultat = t.nombre1 + t.nombre2;
    break;
  case 2:
    t.résultat = t.nombre1 - t.nombre2;
    if (t.résultat < 0) {
      std::swap(t.nombre1, t.nombre2);
      t.résultat = -t.résultat;
    }
    break;
  case 3:
    t.résultat = t.nombre1 * t.nombre2;
    if (s.typeleçon == 14) {
      // Where the groups of pictures start; they would not fit from column 1.
      const int64 colonne = 20 - (t.résultat * s.champB + t.nombre1 * 3) / 2;
      t.colaux = static_cast<int16>(std::max<int64>(colonne, std::numeric_limits<int16>::min()));
      t.conforme = t.colaux >= 2;
    }
    break;
  case 4: {
    // The first term drawn is the quotient; a remainder not below the divisor would falsify it.
    if (t.nombre2 <= 0)
      return std::nullopt;
    t.résultat = t.nombre1;
    t.nombre1 = t.résultat * t.nombre2;
    if (s.typeleçon >= divisionsécrites.premier) { // a long division has a remainder
      const int64 reste = tirage(s.hasard, 0, s.champA - 1);
      if (reste >= t.nombre2)
        return std::nullopt;
      t.nombre1 += reste;
    }
    break;
  }
  default:
    break;
  }
  return t;
}

// Types 1 to 4: two terms of the same range.
Tirage tireradditionimages(Session& s, Tirage t) {
  t.nombre2 = tirage(s.hasard, s.minimum1, s.maximum1);
  t.résultat = t.nombre1 + t.nombre2;
  t.conforme = dans(t.résultat, s.minimum2, s.maximum2) && t.nombre2 <= s.maximum1;
  return t;
}

// One attempt; nothing when it gives no problem at all (no term in range, a negative
// difference, a division by 0, numbers too large to write).
std::optional<Tirage> tirer(Session& s, const Problème& p) {
  Tirage t;
  t.nombre3 = p.nombre3;
  t.signe3 = p.signe3;
  t.colaux = p.colaux;
  std::optional<Tirage> tiré;
  if (p.opération > 4) {
    tiré = tirersommetroistermes(s, p.opération, t);
  } else {
    t.nombre1 = tirage(s.hasard, s.minimum1, s.maximum1);
    if (t.nombre1 > s.maximum1)
      return std::nullopt;
    if (s.typeleçon >= 8 && s.typeleçon <= 11)
      tiré = tirerretrait(s, t);
    else if (s.typeleçon > 4)
      tiré = tireropération(s, p.opération, t);
    else
      tiré = tireradditionimages(s, t);
  }
  if (tiré && écrivable(tiré->nombre1) && écrivable(tiré->nombre2) && écrivable(tiré->résultat) &&
      (!tiré->troistermes || écrivable(tiré->nombre3)))
    return tiré;
  return std::nullopt;
}

void poser(Problème& p, const Tirage& t) {
  p.nombre1 = static_cast<int32>(t.nombre1);
  p.nombre2 = static_cast<int32>(t.nombre2);
  p.nombre3 = static_cast<int32>(t.nombre3);
  p.résultat = static_cast<int32>(t.résultat);
  p.signe3 = t.signe3;
  p.colaux = t.colaux;
  p.compteur = t.compteur;
  p.texte3.clear();
  if (t.troistermes) {
    p.texte3 = std::string{' ', static_cast<char>(t.signe3), ' '} + chiffres(t.nombre3);
    p.texteopération = std::string{' ', signeplus, ' '};
  }
}

void écrirerésultat(Problème& p) {
  p.texterésultat = chiffres(p.résultat);
  p.nbcases = static_cast<int16>(p.texterésultat.size());
}

void mesurertermes(Problème& p) {
  p.long1 = static_cast<int16>(p.texte1.size());
  p.long2 = static_cast<int16>(p.texte2.size());
}

void écriretermes(Problème& p) {
  p.texte1 = chiffres(p.nombre1);
  p.texte2 = chiffres(p.nombre2);
  mesurertermes(p);
}

int64 codeproblème(const Problème& p) {
  return static_cast<int64>(p.résultat) * 100 + static_cast<int64>(p.nombre2) * 10 + p.nombre1;
}

// A drawn problem: the terms, the lesson type's tests, none of the last ten problems.
Issue tirerproblème(Session& s, Problème& p) {
  bool complet = false;
  int répétitions = 0;
  for (int essai = 0; essai < tentativesmaximum; ++essai) {
    const auto tiré = tirer(s, p);
    if (!tiré)
      continue;
    poser(p, *tiré);
    écrirerésultat(p);
    écriretermes(p);
    complet = true;
    const bool passe = accepteproblème(s, p);
    if (!tiré->conforme || !passe)
      continue;
    const int64 code = codeproblème(p);
    if (parmi(p.derniersproblèmes, code)) {
      refuserrépétition(p.derniersproblèmes, aucunproblème, répétitions);
      continue;
    }
    retenir(p.derniersproblèmes, code);
    return Issue::accepté;
  }
  if (!complet)
    return Issue::impossible;
  retenir(p.derniersproblèmes, codeproblème(p));
  return Issue::forcé;
}

// ---- Table facts and the missing term.

// The six characters of fact f in the blocks held; empty when the blocks do not hold it.
std::string_view textefait(const Session& s, int64 f) {
  int64 bloc = (f - 1) / 30 - s.premierfait / 30;
  int64 position = ((6 * f - 6) % 180) + 1;
  if (bloc < 0 || position < 1) {
    bloc = 0;
    position = 1;
  }
  if (bloc >= static_cast<int64>(s.blocstables.size()))
    return {};
  const std::string_view bloctexte = s.blocstables[static_cast<std::size_t>(bloc)];
  const auto début = static_cast<std::size_t>(position - 1);
  return début < bloctexte.size() ? bloctexte.substr(début, 6) : std::string_view{};
}

bool chiffresseuls(std::string_view texte) {
  return !texte.empty() &&
         std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Operand, sign, operand, "=", result, blanks anywhere.
bool faitlisible(std::string_view fait) {
  std::string serré;
  std::copy_if(fait.begin(), fait.end(), std::back_inserter(serré),
               [](char c) { return c != ' '; });
  const auto signe = serré.find_first_of("+-x/");
  const auto égal = serré.find('=');
  if (signe == std::string::npos || égal == std::string::npos || égal < signe)
    return false;
  const std::string_view vue = serré;
  return chiffresseuls(vue.substr(0, signe)) &&
         chiffresseuls(vue.substr(signe + 1, égal - signe - 1)) &&
         chiffresseuls(vue.substr(égal + 1));
}

void poserfait(Problème& p, std::string_view fait) {
  espace2(p, fait);
  p.nombre1 = static_cast<int32>(valeurchiffres(p.texte1));
  p.nombre2 = static_cast<int32>(valeurchiffres(p.texte2));
}

// The fact turned round, the blank operand as its answer, for the help of a wrong answer.
std::string faitinverse(const Problème& p, bool premierblanc) {
  const std::string& a = p.texte1;
  const std::string& b = p.texte2;
  const std::string& r = p.texterésultat;
  switch (p.texteopération.empty() ? ' ' : p.texteopération[0]) {
  case '-':
    return premierblanc ? b + "+" + r + "=" + a : a + "-" + r + "=" + b;
  case '/':
    return premierblanc ? b + "x" + r + "=" + a : a + "/" + r + "=" + b;
  case '+':
    return premierblanc ? r + "-" + b + "=" + a : r + "-" + a + "=" + b;
  default: // x
    return premierblanc ? r + "/" + b + "=" + a : r + "/" + a + "=" + b;
  }
}

void cacherterme(Session& s, Problème& p) {
  const bool premierblanc = static_cast<int>(std::floor(s.hasard.rnd() * 20)) / 10 == 1;
  p.lignefait = p.énoncé;
  if (premierblanc) {
    p.termemanquant = 1;
    p.résultat = p.nombre1;
    p.nbcases = p.long1;
    p.lignefait.replace(0, static_cast<std::size_t>(p.long1), static_cast<std::size_t>(p.long1),
                        ' ');
  } else {
    p.termemanquant = 2;
    p.résultat = p.nombre2;
    p.nbcases = p.long2;
    p.lignefait.replace(static_cast<std::size_t>(p.long1 + 3), static_cast<std::size_t>(p.long2),
                        static_cast<std::size_t>(p.long2), ' ');
  }
  p.énoncé = faitinverse(p, premierblanc);
}

Issue tirerfait(Session& s, Problème& p) {
  std::optional<int64> candidat;
  int répétitions = 0;
  for (int essai = 0; essai < tentativesmaximum; ++essai) {
    const int64 f = tirage(s.hasard, s.minimum1, s.maximum1);
    if (f <= 0 || f > s.maximum1)
      continue;
    const std::string_view fait = textefait(s, f);
    const bool lisible = faitlisible(fait);
    if (lisible)
      candidat = f;
    const auto numéro = static_cast<int32>(f);
    if (parmi(p.historique, numéro)) {
      refuserrépétition(p.historique, aucunfait, répétitions);
      continue;
    }
    retenir(p.historique, numéro);
    if (!lisible)
      continue;
    poserfait(p, fait);
    if (s.typeleçon == 15 && p.nombre1 + p.nombre2 < s.maximum2)
      continue;
    cacherterme(s, p);
    return Issue::accepté;
  }
  if (!candidat)
    return Issue::impossible;
  const auto numéro = static_cast<int32>(*candidat);
  if (p.historique.back() != numéro)
    retenir(p.historique, numéro);
  poserfait(p, textefait(s, *candidat));
  cacherterme(s, p);
  return Issue::forcé;
}

} // namespace

std::string chiffres(std::int64_t valeur) {
  return std::to_string(valeur < 0 ? -valeur : valeur);
}

void espace2(Problème& p, std::string_view textefait) {
  p.texterésultat.clear();
  p.nbcases = 0;
  std::string rassemblés;
  bool aprèségal = false;
  for (const char c : textefait) {
    if (c == ' ')
      continue;
    if (aprèségal) {
      p.texterésultat += c;
      ++p.nbcases;
    } else if (c == '=') {
      p.texte2 = std::exchange(rassemblés, {});
      aprèségal = true;
    } else if (c < '0' || c > '9') {
      p.texteopération = std::string(1, c);
      p.texte1 = std::exchange(rassemblés, {});
    } else {
      rassemblés += c;
    }
  }
  p.énoncé = p.texte1 + " " + p.texteopération + " " + p.texte2 + " = " + p.texterésultat;
  mesurertermes(p);
}

Issue nouveauproblème(Session& s, Problème& p) {
  if (leçondetables(s.typeleçon))
    return tirerfait(s, p);
  if (s.champC > 0)
    return tirerproblème(s, p);
  return accepteproblème(s, p) ? Issue::accepté : Issue::forcé;
}

void poserproblème(Problème& p, const ProblèmePosé& posé) {
  Tirage t;
  t.nombre1 = posé.nombre1;
  t.nombre2 = posé.nombre2;
  t.résultat = posé.résultat;
  poser(p, t);
  écrirerésultat(p);
  écriretermes(p);
}

Issue nvproblème(Session& s, Problème& p, Conversion conversion) {
  switch (conversion) {
  case Conversion::nouveau:
    return tirerproblème(s, p);
  case Conversion::résultat:
    écrirerésultat(p);
    écriretermes(p);
    break;
  case Conversion::termes:
    écriretermes(p);
    break;
  case Conversion::longueurs:
    mesurertermes(p);
    break;
  }
  return Issue::accepté;
}

} // namespace abaquix
