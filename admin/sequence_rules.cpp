/*
 * Reads, checks and saves the lesson sequences for the editor screen. Typed and pasted text passes
 * through filtreliste one character at a time; saving then checks the whole list again with
 * nombreleçon before it writes. Results travel through the session: nombreleçon leaves its count
 * in travail4 and its normalised text in chaîne1, and lireséquences fills tamponséquence. A later
 * call overwrites them, so values must be copied out first.
 */
#include "admin/sequence_rules.h"

#include <cctype>

#include "files/fields.h"
#include "files/sequences.h"
#include "session/lesson_list.h"
#include "session/management.h"

namespace abaquix {

namespace {

constexpr char à = '\xE0';

// The cast matters: isdigit is undefined for negative values, which the byte of à becomes where
// char is signed.
bool chiffre(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A list item that is not blank but stands for no lesson.
std::optional<std::string> itemsansleçon(Session& s, std::string_view liste) {
  while (!liste.empty()) {
    const std::size_t virgule = liste.find(',');
    const std::string item = rogner(liste.substr(0, virgule));
    if (!item.empty()) {
      nombreleçon(s, item);
      if (s.travail4 == 0)
        return item;
    }
    // Without the npos test, npos + 1 would wrap to 0 and the last item would be read for ever.
    // For "12, 500" the first pass cuts at 2 and leaves " 500", trimmed to "500" on the next.
    liste = virgule == std::string_view::npos ? std::string_view() : liste.substr(virgule + 1);
  }
  return std::nullopt;
}

bool refuser(Session& s, const std::string& texte) {
  s.écrans->message(texte, s.titre, Icône::exclamation, Boutons::ok);
  return false;
}

// Needs at least two characters in avant, since the substr below would throw on fewer; filtreliste
// tests this first. After "45 " a digit is refused, as pp is "5 ", but after "45, " it is
// accepted.
bool acceptéaprès(std::string_view avant, char c) {
  const char p = avant.back();
  const std::string_view pp = avant.substr(avant.size() - 2);
  if (c == ' ')
    return p != ' ';
  if (chiffre(c))
    return p == ',' || p == à || chiffre(p) || pp == ", " || pp == "à ";
  if (c == ',')
    return chiffre(p);
  return p != à && p != ','; // c is "à"
}

} // namespace

void ouvrirséquences(Session& s) {
  s.écranactif = CodeÉcran::séquences;
  for (const Menu menu :
       {Menu::couleur, Menu::quitter, Menu::leçons, Menu::gestionnaire, Menu::aide, Menu::guide})
    s.écrans->activermenu(menu, false);
  s.écrans->activermenubilan(false);
  s.écrans->légendefenêtre("créer ou modifier des séquences de leçons");
}

std::string liretitres(Session& s) {
  lireséquences(s, emplacementtitres, longueurtitres);
  return s.tamponséquence;
}

std::string titreséquence(const std::string& titres, int numéro) {
  if (numéro < 1 || numéro > nombreséquences)
    return "";
  const std::size_t début = placetitre(numéro);
  return début < titres.size() ? rogner(std::string_view(titres).substr(début, longueurtitre)) : "";
}

std::string listeséquence(Session& s, int numéro) {
  lireséquences(s, emplacementliste(numéro), longueurliste);
  return rogner(s.tamponséquence);
}

std::string compteleçons(Session& s, std::string_view liste) {
  nombreleçon(s, liste);
  if (s.travail4 <= 1)
    return "";
  return "Cette séquence compte " + std::to_string(s.travail4) + " leçons.";
}

bool numérovalide(Session& s, int numéro) {
  if (numéro >= 1 && numéro <= nombreséquences)
    return true;
  return refuser(s, "Choisir un numéro" + s.saut + "entre 1 et 32.");
}

Frappe filtreliste(std::string_view avant, char c) {
  if (c == '-' || c == 'a' || c == 'A' || c == '\xC0' /* À */)
    c = à;
  // A character foreign to the notation is dropped with the label untouched; the error is kept for
  // one that belongs to it but comes in the wrong place.
  if (!chiffre(c) && c != à && c != ' ' && c != ',')
    return {};
  if (avant.empty() && c == ' ')
    return {std::nullopt, Frappe::Message::effacé};
  if (avant.size() < 2 || acceptéaprès(avant, c))
    return {c, Frappe::Message::effacé};
  return {std::nullopt, Frappe::Message::erreur};
}

Collage collerliste(std::string_view avant, std::string_view collé, std::size_t place) {
  Collage collage;
  std::string texte(avant);
  for (char c : collé) {
    if (collage.inséré.size() >= place)
      break;
    // Dropped so that a carriage return and line feed pair gives one comma: 12 and 15 on two lines
    // become "12,15".
    if (c == '\r')
      continue;
    if (c == '\n')
      c = ',';
    else if (c == '\t')
      c = ' ';
    const Frappe frappe = filtreliste(texte, c);
    // Once an error is met it stays, even if later characters are accepted.
    if (collage.message != Frappe::Message::erreur && frappe.message != Frappe::Message::inchangé)
      collage.message = frappe.message;
    if (frappe.gardé) {
      texte.push_back(*frappe.gardé);
      collage.inséré.push_back(*frappe.gardé);
    }
  }
  return collage;
}

bool enregistrerséquence(Session& s, int numéro, const std::string& titre, const std::string& liste,
                         std::string& titres, bool effacementconfirmé) {
  if (numéro < 1 || numéro > nombreséquences)
    return false;
  if (const auto item = itemsansleçon(s, liste))
    return refuser(s, "«\xA0" + *item +
                          "\xA0» ne désigne aucune leçon\xA0: les "
                          "leçons sont numérotées de 1 à 400.");
  nombreleçon(s, liste);
  // Copied out because the second nombreleçon call overwrites both fields.
  const std::string normalisée = s.chaîne1;
  const int16 leçons = s.travail4;
  // The record cuts what does not fit: a list must not lose a lesson to it.
  nombreleçon(s, listestockée(normalisée));
  if (s.travail4 != leçons || s.chaîne1 != normalisée)
    return refuser(s, "Cette liste est trop longue pour être enregistrée." + s.saut +
                          "Regrouper les leçons qui se suivent (par exemple «\xA0"
                          "45 à 48\xA0»).");
  // The order of the tests counts: the file is read only for an empty, unconfirmed list, and the
  // manager is asked only if a stored list would be lost.
  if (normalisée.empty() && !effacementconfirmé && !listeséquence(s, numéro).empty() &&
      !confirmereffacement(s))
    return false;

  titres = liretitres(s);
  std::string champ = rogner(titre);
  // Padded or cut to the exact field width, so replace keeps the block's length and the other
  // titles stay in place.
  champ.resize(longueurtitre, ' ');
  titres.replace(placetitre(numéro), longueurtitre, champ);
  if (écrireséquence(s, numéro, titres, normalisée))
    return true;
  return refuser(s, "Impossible d'enregistrer" + s.saut + cheminséquences(s));
}

bool confirmereffacement(Session& s) {
  return s.écrans->message("Désirez-vous effacer cette séquence de leçons\xA0?", s.titre,
                           Icône::question, Boutons::ouiNonDéfautNon) == Réponse::oui;
}

void quitterséquences(Session& s) {
  retourcarte(s, Écran::séquences);
}

} // namespace abaquix
