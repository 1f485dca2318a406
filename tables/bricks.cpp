/*
 * Turns right answers into bricks laid along a pattern, and closes the lesson when the pattern is
 * full. briques walks the pattern from prochainecase and uses avancement both as the count of
 * bricks laid and as the index of the next picture. reconstruire replays a saved count through the
 * same path without animation. Either way, a complete construction leads to finconstruction, which
 * records the mark before it shows the result.
 */
#include "tables/bricks.h"

#include <algorithm>

#include "files/journal.h"
#include "pictures/picture_index.h"
#include "session/sequencer.h"
#include "tables/game.h"

namespace abaquix {

namespace {

constexpr int décorforteresse = 4;
constexpr double côtécase = 32;
constexpr double basconstruction = 408;

// Rows of 6: the bottom one, 029902, gives two bricks, two gaps and two bricks. The 13 rows hold
// 68 digits below 8, and the count given here must match the pattern, since briques stops at it.
const Construction tour{
    "029902029902029902011112011112011112011112011112012902012902011112011112390293", 6, 400, 68,
    dessinbrique(3)};
const Construction forteresse{"455699455556455699455556455555555556794555555556794555555556456999"
                              "945556797999946946999999946946999999945556999999979797",
                              12, 250, 80, dessinbrique(7)};

bool brique(char c) {
  return c >= '0' && c <= '7';
}

// The mark of the lesson and its message; the list moves on in any case, so that a complete
// construction never brings the same lesson back.
std::string enregistrernote(Session& s) {
  std::string message;
  if (s.pointspossibles > 0) {
    ++s.leçonsfaites;
    const int note = arrondipair(static_cast<long>(s.pointsobtenus) * 100, s.pointspossibles);
    s.sommenotes = static_cast<int16>(s.sommenotes + note);
    // The mark is kept as a single byte, 48 plus the mark: 85 is stored as code 133.
    if (s.leçon >= 1 && s.leçon <= tailleprogrès)
      s.progrès[static_cast<std::size_t>(s.leçon - 1)] = static_cast<char>(48 + note);
    message = "Fin de la le\xE7on" + avecespace(s.leçon) + s.saut + s.saut + "Tu as obtenu" +
              avecespace(note) + " sur 100.";
    consignerleçon(s, note);
  }
  avancerliste(s);
  return message;
}

} // namespace

const Construction& construction(int16 décor) {
  return décor == décorforteresse ? forteresse : tour;
}

// In the tower, position 8 is column 1 of row 1, both counted from 0: x is 400 + 32 = 432, and y
// in ycase is 408 - 32 = 376.
double xcase(const Construction& c, int position) {
  return c.gauche + côtécase * ((position - 1) % c.largeur);
}

double ycase(const Construction& c, int position) {
  return basconstruction - côtécase * ((position - 1) / c.largeur);
}

void briques(JeuTables& j, bool animation, int16& n) {
  Session& s = j.s;
  PageTables& page = j.page;
  const Construction& c = construction(s.décorleçon);
  int16& position = j.v.prochainecase;
  if (position <= 0 || n <= 0)
    return;
  bool fin = false;
  do {
    const auto place = static_cast<std::size_t>(position);
    fin = place > c.motif.size();
    const char chiffre = fin ? ' ' : c.motif[place - 1];
    if (brique(chiffre) && s.avancement >= 0 && s.avancement < nombrebriques) {
      Élément& é = page.Image1[static_cast<std::size_t>(s.avancement)];
      é.placer(xcase(c, position), ycase(c, position));
      é.image = dessinbrique(chiffre - '0');
      é.visible = true;
      ++s.avancement;
      --n;
      if (animation) {
        // n has already gone down: with 3 icons shown at the end of the pile, the first brick
        // hides index nombrepile - 3, the next nombrepile - 2.
        if (n >= 0 && n < nombrepile)
          page.Image4[static_cast<std::size_t>(nombrepile - 1 - n)].visible = false;
        j.horloge.patienter(0.5);
      }
    }
    ++position;
  } while (!fin && s.avancement < c.briques && n > 0);
  if (fin || s.avancement >= c.briques)
    finconstruction(j);
}

void finconstruction(JeuTables& j) {
  Session& s = j.s;
  PageTables& page = j.page;
  effaceimage(j);
  s.finenregistrement = vrai;
  const std::string message = enregistrernote(s);
  s.finenregistrement = faux;
  page.Label2.texte.clear();
  page.Label3.visible = false;
  page.Timer1.actif = false;
  page.Timer2.actif = false;
  j.horloge.attendre(1.5);
  // The mark is already recorded here, so closing the screen during the pause loses only the
  // message.
  if (j.horloge.interrompue())
    return;
  page.Label2.alignement = Alignement::centre;
  page.Label2.placer(16, 116, 250, 100);
  page.Label2.texte = message;
  page.Label2.visible = true;
  page.Command1.texte = "Continuer";
  page.Command1.placer(72, 230, 112, 33);
  page.Command1.visible = true;
  j.v.finie = true;
}

void reconstruire(JeuTables& j) {
  Session& s = j.s;
  const Construction& c = construction(s.décorleçon);
  // A student file may hold anything: the counters stay within their ranges.
  s.avancement = std::clamp<int16>(s.avancement, 0, c.briques);
  s.série = std::clamp<int16>(s.série, 2, 5);
  if (s.avancement <= 0)
    return;
  j.v.prochainecase = 1;
  int16 n = s.avancement;
  // briques counts up from 0 again; a saved count equal to the full construction therefore ends
  // the lesson here.
  s.avancement = 0;
  briques(j, false, n);
}

} // namespace abaquix
