#include "session/lesson_list.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "files/fields.h"
#include "files/sequences.h"

namespace abaquix {

namespace {

constexpr char à = '\xE0'; // lower case only: an "À" makes no range

// A kept item of a list: one lesson, or every lesson from `premier` to `dernier`.
struct Élément {
  long premier, dernier;
  bool plage;
};

bool dansleslimites(long numéro) {
  return numéro >= 1 && numéro <= nombreleçons;
}

std::optional<Élément> lireélément(std::string_view item) {
  long premier = valeurchiffres(item);
  if (!dansleslimites(premier))
    return std::nullopt;
  const std::size_t signe = item.find(à);
  if (signe == std::string_view::npos)
    return Élément{premier, premier, false};
  long dernier = valeurchiffres(item.substr(signe + 1));
  if (dernier < premier)
    std::swap(premier, dernier);
  // A last number of 0 would swap into a lesson 000 at the head of the range.
  if (!dansleslimites(premier) || !dansleslimites(dernier))
    return std::nullopt;
  return Élément{premier, dernier, true};
}

// The items of a text cut at its commas, those the notation drops left out.
std::vector<Élément> élémentsretenus(std::string_view texte) {
  std::vector<Élément> éléments;
  while (!texte.empty()) {
    const std::size_t virgule = texte.find(',');
    if (const std::optional<Élément> élément = lireélément(texte.substr(0, virgule)))
      éléments.push_back(*élément);
    texte = virgule == std::string_view::npos ? std::string_view() : texte.substr(virgule + 1);
  }
  return éléments;
}

} // namespace

void chargerséquence(Session& s) {
  s.rangliste = 0;
  s.activité = 0;
  s.remettrecompteurs();
  if (s.séquence == 0)
    return;
  s.listeleçons.clear();
  // No stored sequence outside 1 to 32: its place in the file would be a title or nothing.
  if (s.séquence < 1 || s.séquence > nombreséquences)
    return;
  lireséquences(s, emplacementliste(s.séquence), longueurliste);
  for (const Élément& élément : élémentsretenus(s.tamponséquence))
    for (long numéro = élément.premier; numéro <= élément.dernier; ++numéro)
      s.listeleçons += troischiffres(numéro);
  s.tamponséquence.clear();
}

void nombreleçon(Session& s, std::string_view listetexte) {
  long compte = 0;
  s.chaîne1.clear();
  for (const Élément& élément : élémentsretenus(listetexte)) {
    compte += élément.dernier - élément.premier + 1;
    s.chaîne1 += avecespace(élément.premier);
    if (élément.plage)
      s.chaîne1 += " à" + avecespace(élément.dernier);
    s.chaîne1 += ",";
  }
  s.travail4 = static_cast<int16>(std::min<long>(compte, std::numeric_limits<int16>::max()));
}

} // namespace abaquix
