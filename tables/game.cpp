/*
 * Runs the question cycle of the tables game through the page's elements and two timers. The
 * button draws a fact with choixtable, suitetable writes it and opens one box per answer digit,
 * and the last digit typed hands over to réponse. A right answer updates the mastery digit and the
 * points, lays bricks at the first attempt, and returns to prêt; a wrong or late one goes through
 * affichetable, which shows two facts and asks the failed one again. échec tells a first attempt
 * from a repeated one, and faitdemandé and positiondemandée keep the question asked while
 * faitchoisi changes.
 */
#include "tables/game.h"

#include <algorithm>
#include <cmath>

#include "files/lessons.h"
#include "page/glyphs.h"
#include "pictures/picture_index.h"
#include "session/sequencer.h"
#include "tables/bricks.h"

namespace abaquix {

namespace {

constexpr int tentatives = 1000;
constexpr double colonne = 16, rang = 13; // the question's grid, design pixels
constexpr double écartcases = 32;
constexpr int rangdesquestions = 11;

bool chiffre(char c) {
  return c >= '0' && c <= '9';
}
bool chiffres(const std::string& texte) {
  return !texte.empty() && std::all_of(texte.begin(), texte.end(), chiffre);
}

int32 valeur(const std::string& texte) {
  int32 v = 0;
  for (const char c : texte)
    v = v * 10 + (c - '0');
  return v;
}

int16 glyphe(char c) {
  switch (c) {
  case '+':
    return glypheplus;
  case '-':
    return glyphemoins;
  case 'x':
    return glyphefois;
  case '/':
    return glyphedivisé;
  case '=':
    return glypheégal;
  default:
    return static_cast<int16>(c - '0');
  }
}

bool maîtriseconnue(const Session& s, int position) {
  return position >= 1 && position <= taillemaîtrise &&
         position <= static_cast<int>(s.maîtrisetables.size());
}

// The first position from `début` to `fin` whose fact is not mastered yet; 0 when none.
int16 prochainnonmaîtrisé(const Session& s, int début, int fin) {
  for (int k = std::max(début, 1); k <= fin && maîtriseconnue(s, k); ++k)
    if (s.maîtrisetables[static_cast<std::size_t>(k - 1)] < '5')
      return static_cast<int16>(k);
  return 0;
}

// The facts a draw takes from: the lesson's (the last 16 for an anonymous user, the last 36
// above lesson 315), within those the blocks hold.
struct Tirage {
  int base, étendue;
};
Tirage tirage(const Session& s) {
  const bool identifié = !s.nom.empty();
  int base = s.premierfait, étendue = s.maximum1 - s.premierfait + 1;
  if (!identifié && s.maximum1 > 15) {
    base = s.maximum1 - 15;
    étendue = 16;
  }
  if (s.maximum1 > 35 && s.leçon > 315) {
    base = s.maximum1 - 35;
    étendue = 36;
  }
  // Clamping the start keeps the end at maximum1. For an anonymous user with premierfait 11 and
  // maximum1 20, base is 5 and étendue 16; bas becomes 11 and the extent 5 + 16 - 11 = 10, facts
  // 11 to 20.
  const int bas = std::max({base, static_cast<int>(s.premierfait), 1});
  return {bas, base + étendue - bas};
}

// One candidate: the next fact not mastered in about 45 % of the draws of an identified pupil,
// otherwise one drawn at random. Its mastery position goes into `position`; 0 when none.
int candidat(JeuTables& j, const Tirage& t, int fin, bool dernier, int16& position) {
  Session& s = j.s;
  const auto l = static_cast<int>(std::lround(s.hasard.rnd() * 30));
  if (!s.nom.empty() && l > 16) {
    // Mastery position k belongs to fact k + 10. After a find at position 5, positiontables is 6
    // and the next search starts at 8.
    if (const int16 k = prochainnonmaîtrisé(s, s.positiontables + 2, fin)) {
      position = k;
      s.positiontables = static_cast<int16>(k + 1);
      return k + 10;
    }
    // No unmastered fact from here to the end: the search goes back to départtables for the next
    // attempt and this one gives no fact. The last attempt falls through to the random draw.
    if (!dernier) {
      s.positiontables = s.départtables;
      return 0;
    }
  }
  if (t.étendue <= 0)
    return 0;
  const int f = t.base + static_cast<int>(s.hasard.rnd() * t.étendue);
  // Facts 1 to 10 get a position of 0 or less, which maîtriseconnue refuses, so they have no
  // mastery digit.
  position = static_cast<int16>(f - 10);
  return f;
}

void accepter(JeuTables& j, int f, const std::string& fait, const std::string& réponse,
              int16 position) {
  VariablesTables& v = j.v;
  v.faitchoisi = fait;
  v.positionchoisie = position;
  if (v.échec != 0) // a fact shown after a failure is not remembered
    return;
  std::rotate(v.derniersfaits.begin(), v.derniersfaits.begin() + 1, v.derniersfaits.end());
  v.derniersfaits.back() = static_cast<int16>(f);
  v.dernièreréponse = réponse;
}

// ---- The question.

void montrerglyphe(Élément& é, int16 code, double x, double y) {
  é.image = dessinglyphe(code);
  é.placer(x, y);
  é.visible = true;
}

void écriretable(JeuTables& j) {
  VariablesTables& v = j.v;
  const FaitTable fait = décomposer(v.faitchoisi).value_or(FaitTable{"0", '+', "0", "0"});
  v.nbchiffres = static_cast<int16>(fait.réponse.size());
  v.faitdemandé = v.faitchoisi;
  v.nbglyphes = 0;
  v.rangquestion = rangdesquestions;
  v.colquestion = 1;
  v.réponseattendue = valeur(fait.réponse);
  // Each glyph takes 2 columns and each space 1: for 7 + 8 the glyphs stand at columns 1, 4 and 7,
  // the equals sign at 10 and the first box at 13, which is x = 16 * 13 = 208.
  const std::string question = fait.premier + ' ' + fait.signe + ' ' + fait.second;
  const double y = rang * v.rangquestion;
  for (const char c : question) {
    if (c == ' ') {
      ++v.colquestion;
      continue;
    }
    if (v.nbglyphes < nombrecasestables)
      montrerglyphe(j.page.Image2[static_cast<std::size_t>(v.nbglyphes++)], glyphe(c),
                    colonne * v.colquestion, y);
    v.colquestion = static_cast<int16>(v.colquestion + 2);
  }
  ++v.colquestion;
  if (v.nbglyphes < nombrecasestables)
    montrerglyphe(j.page.Image2[static_cast<std::size_t>(v.nbglyphes++)], glypheégal,
                  colonne * v.colquestion, y);
  v.colquestion = static_cast<int16>(v.colquestion + 3);
  v.colcases = v.colquestion;
  v.rangcases = rangdesquestions;
}

// Opens the answer boxes, the first one taking the keys.
void texte(JeuTables& j) {
  const VariablesTables& v = j.v;
  for (int i = 0; i < v.nbchiffres && i < nombrecasestables; ++i) {
    Élément& boîte = j.page.Text1[static_cast<std::size_t>(i)];
    boîte.texte.clear();
    boîte.placer(colonne * v.colcases + écartcases * i, rang * v.rangcases);
    boîte.actif = false;
    boîte.visible = true;
  }
  j.page.Text1[0].actif = true;
  j.page.focus = 0;
}

// ---- After a failure: two facts with their answers, then the failed one asked again.

std::string textefait(const std::string& fait) {
  std::string texte = " ";
  for (const char c : fait) {
    if (c == ' ')
      continue;
    // F7 is the division sign in Windows-1252. A fact stored as 12/3=4 is shown with one space
    // around each sign.
    if (c == '/')
      texte += " \xF7 ";
    else if (c == '+' || c == '-' || c == 'x' || c == '=')
      texte += std::string(" ") + c + ' ';
    else
      texte += c;
  }
  return texte + ' ';
}

// The empty box blinks, then shows the fact for 3 s. False when the screen was closed meanwhile.
bool montrerfait(JeuTables& j, const std::string& fait) {
  Élément& l = j.page.Label1;
  l.visible = false;
  l.texte.clear();
  const std::string texte = textefait(fait);
  // Measured before the text is set, so the empty box blinks at its final size, centred on x =
  // 120.
  l.largeur = j.mesure.largeur(texte, l.police);
  l.placer(120 - l.largeur / 2, 170);
  // Odd steps show the box, even ones hide it: four showings and three gaps of 0.6 s, ending
  // visible.
  for (int demi = 1; demi <= 7; ++demi) {
    l.visible = demi % 2 == 1;
    j.horloge.patienter(0.6);
  }
  l.texte = texte;
  l.visible = true;
  j.horloge.attendre(3);
  if (j.horloge.interrompue())
    return false;
  l.visible = false;
  j.horloge.patienter(0.06);
  return true;
}

void affichetable(JeuTables& j) {
  PageTables& page = j.page;
  VariablesTables& v = j.v;
  for (Élément& é : page.Image4)
    é.visible = false;
  // Set before the draw, so that accepter leaves the remembered facts and answer alone.
  v.échec = 1;
  const std::string raté = v.faitdemandé;
  page.Label2.visible = false;
  // choixtable overwrites faitchoisi, hence the copy in raté; when no other fact can be drawn, the
  // failed one is shown twice.
  if (!choixtable(j))
    v.faitchoisi = raté;
  effaceimage(j);
  j.s.série = 2;
  std::string premier = v.faitchoisi, second = raté;
  if (std::lround(j.s.hasard.rnd() * 20) > 10)
    std::swap(premier, second);
  for (const std::string* fait : {&premier, &second})
    if (!montrerfait(j, *fait))
      return;
  // écriretable asks faitchoisi, which the draw has changed, so the failed fact is put back. échec
  // stays at 1: the coming right answer lays no brick.
  v.faitchoisi = v.faitdemandé;
  page.Timer2.actif = false;
  page.Label1.visible = false;
  page.Label2.visible = true;
  suitetable(j, ÉtapeTables::question);
}

// ---- suitetable.

void prêt(JeuTables& j) {
  Session& s = j.s;
  PageTables& page = j.page;
  s.série = std::max<int16>(s.série, 2);
  j.v.nbglyphes = 0;
  j.v.échec = 0;
  effaceimage(j);
  for (int i = 0; i < nombrepile; ++i)
    page.Image4[static_cast<std::size_t>(i)].visible = i >= nombrepile - s.série;
  page.Label2.texte =
      "Tu as" + avecespace(s.secondesréponse) + " secondes" + s.saut + "pour r\xE9pondre.";
  j.v.premiertic = true;
  page.Label3.couleurtexte = rgb(255, 0, 0);
  page.Command1.visible = true;
  page.Timer1.actif = true;
}

// A right answer: the mastery digit of the fact asked, the points and, at the first attempt,
// the bricks.
void juste(JeuTables& j) {
  Session& s = j.s;
  VariablesTables& v = j.v;
  j.page.Timer2.actif = false;
  ++s.pointspossibles;
  // A right answer after a failure leaves 1. At the first attempt 1, 2 and 3 climb by one, while 0
  // and 4 go straight to 5; a failed fact thus needs four first-attempt successes to be mastered.
  char chiffre = '1';
  const int position = v.positiondemandée;
  if (v.échec == 0) {
    ++s.pointsobtenus;
    const char avant = maîtriseconnue(s, position)
                           ? s.maîtrisetables[static_cast<std::size_t>(position - 1)]
                           : '0';
    chiffre = avant >= '1' && avant <= '3' ? static_cast<char>(avant + 1) : '5';
  }
  if (maîtriseconnue(s, position))
    s.maîtrisetables[static_cast<std::size_t>(position - 1)] = chiffre;
  if (v.échec == 0) {
    if (v.prochainecase <= 0)
      v.prochainecase = 1;
    // The lay uses the old série: starting from 2, first-attempt successes in a row lay 2, 3, 4,
    // then 5 bricks.
    int16 n = s.série;
    // The next lay grows before this one, whose end of the construction resets the counters.
    s.série = std::min<int16>(static_cast<int16>(s.série + 1), 5);
    briques(j, true, n);
    if (v.finie || j.horloge.interrompue())
      return;
  }
  prêt(j);
}

void réponse(JeuTables& j) {
  std::string tapé;
  for (int i = 0; i < j.v.nbchiffres && i < nombrecasestables; ++i)
    tapé += j.page.Text1[static_cast<std::size_t>(i)].texte;
  if (chiffres(tapé) && valeur(tapé) == j.v.réponseattendue) {
    juste(j);
    return;
  }
  j.horloge.patienter(0.5);
  j.page.Timer2.actif = false;
  affichetable(j);
}

} // namespace

std::optional<FaitTable> décomposer(const std::string& fait) {
  std::string serré;
  for (const char c : fait)
    if (c != ' ')
      serré += c;
  // 12/3=4 splits at the first character that is no digit: first term 12, sign /, second term 3,
  // answer 4.
  const std::size_t signe = serré.find_first_not_of("0123456789");
  const std::size_t égal = serré.find('=');
  if (signe == std::string::npos || égal == std::string::npos || égal < signe)
    return std::nullopt;
  FaitTable t{serré.substr(0, signe), serré[signe], serré.substr(signe + 1, égal - signe - 1),
              serré.substr(égal + 1)};
  const bool signeconnu = t.signe == '+' || t.signe == '-' || t.signe == 'x' || t.signe == '/';
  if (!signeconnu || !chiffres(t.premier) || !chiffres(t.second) || !chiffres(t.réponse) ||
      t.réponse.size() > 3)
    return std::nullopt;
  return t;
}

std::optional<std::string> faitdesblocs(const Session& s, int f) {
  if (f < 1)
    return std::nullopt;
  // Blocks hold 30 facts of 6 characters, and blocstables starts at the one of premierfait. With
  // premierfait 61, fact 95 is in block 94 / 30 - 61 / 30 = 3 - 2 = 1, the second one.
  const int bloc = (f - 1) / 30 - s.premierfait / 30;
  if (bloc < 0 || bloc >= static_cast<int>(s.blocstables.size()))
    return std::nullopt;
  const std::string& texte = s.blocstables[static_cast<std::size_t>(bloc)];
  const auto début = static_cast<std::size_t>(((f - 1) * 6) % taillebloc);
  if (début + 6 > texte.size())
    return std::nullopt;
  return texte.substr(début, 6);
}

bool choixtable(JeuTables& j) {
  Session& s = j.s;
  const VariablesTables& v = j.v;
  // The four blocks hold facts premierfait to premierfait + 119.
  s.maximum1 = std::min<int32>({s.maximum1, s.premierfait + 119, dernierfaitdujeu});
  const int fin = s.maximum1 - 10;
  const Tirage t = tirage(s);
  for (int essai = 1; essai <= tentatives; ++essai) {
    const bool dernier = essai == tentatives;
    int16 position = 0;
    const int f = candidat(j, t, fin, dernier, position);
    // Never a fact outside the lesson or the blocks, even once the attempts are spent.
    const std::optional<std::string> fait = f <= s.maximum1 ? faitdesblocs(s, f) : std::nullopt;
    const std::optional<FaitTable> termes = fait ? décomposer(*fait) : std::nullopt;
    if (!termes)
      continue;
    const bool récent =
        std::find(v.derniersfaits.begin(), v.derniersfaits.end(), f) != v.derniersfaits.end();
    // A fact seen recently, or with the same answer as the last one, is passed over; the last
    // attempt waives this but still needs a readable fact.
    if (!dernier && (termes->réponse == v.dernièreréponse || récent))
      continue;
    accepter(j, f, *fait, termes->réponse, position);
    return true;
  }
  return false;
}

void effaceimage(JeuTables& j) {
  PageTables& page = j.page;
  for (int i = 0; i < nombrecasestables; ++i) {
    page.Image2[static_cast<std::size_t>(i)].visible = false;
    page.Image3[static_cast<std::size_t>(i)].visible = false;
    page.Text1[static_cast<std::size_t>(i)].actif = false;
    page.Text1[static_cast<std::size_t>(i)].visible = false;
  }
  // With focus at -1, Text1_KeyPress and Text1_KeyDown ignore every key.
  page.focus = -1;
}

void suitetable(JeuTables& j, ÉtapeTables étape) {
  Session& s = j.s;
  // A délai of 0 gives 6 s, 1 gives 8, and 2 or more gives 10.
  s.secondesréponse = static_cast<int16>(std::min(2 * s.délai + 6, 10));
  j.page.Label1.visible = false;
  switch (étape) {
  case ÉtapeTables::début:
    s.copierpartie();
    j.v.échec = 0;
    prêt(j);
    break;
  case ÉtapeTables::réponse:
    réponse(j);
    break;
  case ÉtapeTables::question:
    écriretable(j);
    texte(j);
    j.v.tics = 0;
    j.page.Timer2.actif = true;
    break;
  }
}

void Form_Load(JeuTables& j) {
  Session& s = j.s;
  s.écranactif = CodeÉcran::tables;
  s.écrans->activermenu(Menu::aide, true);
  activerbilan(s);
  for (const Menu menu : {Menu::leçons, Menu::gestionnaire, Menu::guide})
    s.écrans->activermenu(menu, false);
  s.écrans->activermenu(Menu::couleur, true);
  changercouleur(j);
  j.page.Image5.visible = true;
  for (Élément& é : j.page.Image4)
    é.image = construction(s.décorleçon).imagepile;
  reconstruire(j);
  // Rebuilding a full construction ends the lesson and sets finie; going on to prêt would
  // overwrite its closing message.
  if (j.v.finie || j.horloge.interrompue())
    return;
  suitetable(j, ÉtapeTables::début);
}

void Form_Click(JeuTables& j) {
  fermerbilan(j.s);
}

void Form_KeyPress(JeuTables& j, char touche) {
  if (touche == ' ' && j.page.Command1.visible)
    Command1_Click(j);
}

void Command1_Click(JeuTables& j) {
  Session& s = j.s;
  PageTables& page = j.page;
  // The same button serves twice: it asks the next question or, once finie is set, leaves the
  // lesson.
  if (j.v.finie) {
    affichertotal(s);
    leçonsuivante(s);
    return;
  }
  page.Timer1.actif = false;
  page.Label3.visible = false;
  page.Command1.visible = false;
  if (!choixtable(j)) {
    // Blocks without the lesson's facts: the lesson ends rather than asking another table.
    finconstruction(j);
    return;
  }
  // Copied only here: the draw made after a failure changes positionchoisie, but the mastery digit
  // must go to the fact asked.
  j.v.positiondemandée = j.v.positionchoisie;
  suitetable(j, ÉtapeTables::question);
}

void Text1_KeyPress(JeuTables& j, int index, char touche) {
  PageTables& page = j.page;
  if (index < 0 || index >= j.v.nbchiffres || index >= nombrecasestables || !chiffre(touche))
    return;
  Élément& boîte = page.Text1[static_cast<std::size_t>(index)];
  if (!boîte.visible || !boîte.actif || page.focus != index)
    return;
  boîte.visible = false;
  boîte.actif = false;
  // The hidden box keeps the digit, since réponse reads the answer from the boxes, not from the
  // pictures.
  boîte.texte = std::string(1, touche);
  montrerglyphe(page.Image3[static_cast<std::size_t>(index)], glyphe(touche), boîte.x, boîte.y);
  if (index + 1 < j.v.nbchiffres) {
    page.Text1[static_cast<std::size_t>(index + 1)].actif = true;
    page.focus = index + 1;
    return;
  }
  // The last digit submits the answer without Enter. Focus is dropped first, so nothing can be
  // retyped during the pauses that follow.
  page.focus = -1;
  suitetable(j, ÉtapeTables::réponse);
}

void Text1_KeyDown(JeuTables& j, int index, int code) {
  const bool édition = code == toucheorigine || code == touchegauche || code == touchedroite ||
                       code == touchesuppression || code == toucheeffacement;
  if (!édition || index < 0 || index >= nombrecasestables || j.page.focus != index)
    return;
  texte(j);
}

void Timer1_Timer(JeuTables& j) {
  Élément& invitation = j.page.Label3;
  // The first tick after prêt is skipped. At the second the prompt appears in black, since the red
  // set by prêt is switched first; then the colours alternate.
  if (j.v.premiertic) {
    j.v.premiertic = false;
    return;
  }
  invitation.couleurtexte =
      invitation.couleurtexte == rgb(255, 0, 0) ? rgb(0, 0, 0) : rgb(255, 0, 0);
  invitation.visible = true;
}

void Timer2_Timer(JeuTables& j) {
  ++j.v.tics;
  // The limit counts two ticks per second allowed: with 8 s, ticks 1 to 16 pass and tick 17 ends
  // the wait.
  if (j.v.tics <= 2 * j.s.secondesréponse)
    return;
  // Out of time: the repeated question has no time limit.
  j.page.Timer2.actif = false;
  j.page.focus = -1;
  affichetable(j);
  // affichetable ends by asking the question again, which restarts the timer, hence this second
  // stop.
  j.page.Timer2.actif = false;
}

void changercouleur(JeuTables& j) {
  j.page.couleurfond = j.s.couleurfond;
  j.page.Image5.fond = j.s.couleurfond;
}

} // namespace abaquix
