/*
 * Carries out what the main window's menu handlers ask for lessons, background colour, report,
 * publisher information and help. The clicked item's position arrives as a number and goes into
 * the session, directly or through the colour table. Screens and message boxes are reached through
 * `s.écrans`, so nothing here touches a widget. Help follows `s.écranactif`, the screen recorded
 * as active.
 */
#include "app/menus.h"

#include <initializer_list>

#include "admin/document_rules.h"
#include "pupil/lesson_choice.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

// The pieces one after another, `séparation` between two of them.
std::string joindre(std::initializer_list<std::string> morceaux, const std::string& séparation) {
  // The test is on the text built so far, not on the piece: leading empty pieces add nothing, but
  // a later one still gets its separator. With "-", {"", "a", "", "b"} gives "a--b".
  std::string texte;
  for (const std::string& morceau : morceaux) {
    if (!texte.empty())
      texte += séparation;
    texte += morceau;
  }
  return texte;
}

// Lines are broken by hand inside the sentences here, so rewording one means placing its `saut`
// again.
std::string aideidentification(const std::string& saut) {
  return "Remplir la fiche en indiquant d'abord le" + saut + "numéro d'un groupe entre 0 et 99." +
         saut + saut + "Écrire ensuite ton prénom et ton nom." + saut + saut +
         "Après chaque information, appuyer sur" + saut + "la touche Tab ou Entrée." + saut;
}

std::string aideexercice(const std::string& saut) {
  return joindre({"Écrire le chiffre qui convient dans le rectangle blanc contenant le curseur.",
                  "Chaque exercice réussi sans erreur fait apparaître un ou deux aéronefs.",
                  "Le nuage indique la valeur de l'exercice. Chaque erreur entraîne la perte "
                  "d'un point. Si le nuage disparaît, un des aéronefs quittera l'écran.",
                  "La leçon se termine quand huit parachutistes ou montgolfières ont atteint le "
                  "sol."},
                 saut + saut);
}

std::string aidetables(const std::string& saut) {
  // The literal is split after \xA0 because C is a hexadecimal digit: written in one piece, the
  // escape would swallow the first letter of "Commencer".
  return joindre({"Une opération sera présentée et l'élève disposera d'un temps maximum pour "
                  "écrire la réponse.",
                  "Pour afficher chaque nouvelle opération, cliquer sur le bouton «\xA0"
                  "Commencer\xA0».",
                  "Chaque réussite permettra de placer de 2 à 5 blocs sur les murailles.",
                  "La leçon se termine quand la construction de la tour ou la forteresse est "
                  "finie."},
                 saut + saut);
}

} // namespace

// `article` is stored as it comes, so the order of the menu's entries fixes the meaning of
// `activité`: "Calcul mental", third in the menu, stores 2.
void menuleçons(Session& s, int16 article) {
  réinitialiser(s);
  s.activité = article;
  for (const Menu menu : {Menu::leçons, Menu::gestionnaire, Menu::guide})
    s.écrans->activermenu(menu, false);
  s.écrans->ouvrir(Écran::choixleçons);
  s.écrans->mosaïque();
  s.écrans->fermer(Écran::identification);
}

// The colour is kept whichever screen is active; the result tells the caller whether a lesson
// screen is there to repaint. `couleurs` must follow the menu's order, "Gris pâle" being entry 2,
// and `at` throws on an index beyond the table.
bool menucouleur(Session& s, int16 article) {
  s.couleurfond = couleurs.at(static_cast<std::size_t>(article));
  return écrandeleçon(s.écranactif);
}

// A report already on show is replaced, not brought forward: opening chooses afresh between the
// pupil's report and the manager's.
void menubilan(Session& s) {
  s.écrans->fermer(Écran::bilan);
  s.écrans->ouvrir(Écran::bilan);
}

void menuéditeur(Session& s) {
  // ABAQUIX_VERSION must be a string literal, since it is joined to its neighbour at compile time.
  const std::string texte = joindre(
      {"ABAQUIX, version " ABAQUIX_VERSION,
       "Logiciel d'arithmétique pour l'école primaire, par les développeurs d'Abaquix.",
       "Licence\xA0: logiciel propriétaire, tous droits réservés\xA0; chaque école reçoit sa "
       "licence de l'éditeur.",
       "Le guide de l'enseignant s'ouvre par le menu «\xA0Informations\xA0», «\xA0Guide et "
       "annexes\xA0»\xA0; c'est le fichier «\xA0" +
           chemindocument(s, 0) + "\xA0»."},
      s.saut + s.saut);
  s.écrans->message(texte, "Éditeur", Icône::aucune, Boutons::ok);
}

// No value means that the active screen has no text here, and `menuaide` then shows nothing.
std::optional<std::string> texteaide(const Session& s) {
  switch (s.écranactif) {
  case CodeÉcran::identification:
    return aideidentification(s.saut);
  case CodeÉcran::exercice:
    return aideexercice(s.saut);
  case CodeÉcran::tables:
    return aidetables(s.saut);
  default:
    return std::nullopt;
  }
}

void menuaide(Session& s) {
  // The lesson choice has its own help and must be caught first, as `texteaide` gives nothing for
  // it.
  if (s.écranactif == CodeÉcran::choixleçons) {
    aidechoixleçons(s);
    return;
  }
  if (const auto texte = texteaide(s))
    s.écrans->message(*texte, s.titre, Icône::information, Boutons::ok); // a help is no warning
}

} // namespace abaquix
