/*
 * Lays out the exercise page by placing, showing and hiding elements of fixed arrays in é.page,
 * with é.v as the memory between calls. écrirenombre moves the cursor colonne, rangée along the
 * problem's line and leaves behind where the line began, where its sign stands and where the
 * answer goes; affdessin2 and cercle1, like the answer boxes, start from these. Pictures and
 * glyphs take the next free element by the counters nbimages and nbaides, and those that find
 * their array full are not shown. Blinking and moving pause through délai2 between states.
 */
#include "exercise/drawing.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "exercise/answer.h"
#include "exercise/generator.h"
#include "exercise/lesson_types.h"

namespace abaquix {

namespace {

constexpr Couleur jaunepâle = rgb(255, 255, 192);

bool estchiffre(char c) {
  return c >= '0' && c <= '9';
}

// Glyph code of a sign character, as typed or as stored by the generator; -1 otherwise.
int glyphesigne(char c) {
  switch (c) {
  case '+':
  case signeplus:
    return glypheplus;
  case '-':
  case signemoins:
    return glyphemoins;
  case 'x':
  case signefois:
    return glyphefois;
  case '/':
  case signedivisé:
    return glyphedivisé;
  default:
    return -1;
  }
}

char caractèresigne(int glyphe) {
  // Holds only while the four sign glyphs are numbered one after another from glypheplus in this
  // order; glyphe must be one of those four.
  static constexpr char signes[] = {'+', '-', 'x', '/'};
  return signes[glyphe - glypheplus];
}

bool colonnes(const ÉcranExercice& é) {
  return opérationécrite(é.s.typeleçon);
}

// Each line of a text split at the carriage return and line feed.
template <class F> void chaqueligne(const std::string& texte, F&& f) {
  std::size_t début = 0;
  for (;;) {
    // When no break is left, fin is npos and substr clamps the excessive length to the end. An
    // empty text still gives one empty line, so écrireétiquette makes it one line high.
    const std::size_t fin = texte.find("\r\n", début);
    f(texte.substr(début, fin - début));
    if (fin == std::string::npos)
      return;
    début = fin + 2;
  }
}

void montrerligne(Page& page, Élément& trait, double x1, double y1, double x2, double y2) {
  trait.x = x1;
  trait.y = y1;
  trait.x2 = x2;
  trait.y2 = y2;
  trait.visible = true;
  page.devant(trait);
}

void montrercadre(ÉcranExercice& é, int16 i, double x, double y, double largeur, double hauteur,
                  double épaisseur) {
  if (i < 0 || i >= static_cast<int>(é.page.Shape3.size()))
    return;
  Élément& cadre = é.page.Shape3[i];
  cadre.placer(x, y, largeur, hauteur);
  cadre.fond = jaunepâle;
  cadre.bord = rgb(0, 0, 0);
  cadre.épaisseur = épaisseur;
  cadre.visible = true;
  // The frame is filled, so it must lie behind what it surrounds.
  é.page.derrière(cadre);
}

template <std::size_t N> void cacher(std::array<Élément, N>& tableau) {
  for (Élément& é : tableau)
    é.visible = false;
}

// One written character of `ligne`; false when the column must not advance after it.
bool écrirecaractère(ÉcranExercice& é, char& c) {
  VariablesÉcran& v = é.v;
  if (estchiffre(c)) {
    v.symbole = static_cast<int16>(c - '0');
    écrirechiffre(é);
    return true;
  }
  if (c == '=') {
    // Drawn one column back, with another given up after it: when pas is 3, an = met at column 10
    // is drawn at 9 and, once écrirenombre has added pas, the next character goes to 11.
    --v.colonne;
    v.symbole = glypheégal;
    écrirechiffre(é);
    --v.colonne;
    return true;
  }
  const int glyphe = glyphesigne(c);
  if (glyphe < 0)
    return true; // a blank takes its place without drawing
  c = caractèresigne(glyphe);
  v.symbole = static_cast<int16>(glyphe);
  v.colsigne = v.colonne;
  if (!colonnes(é)) {
    écrirechiffre(é);
    return true;
  }
  // Column layout: the sign stands left of the terms, the second term under the first.
  v.colonne = static_cast<int16>(v.colécriture - 3);
  // With the first term at column 10, row 12 and auxiliaire 2, the sign lands at column 7, row 14,
  // and the second term starts at column 10, row 16.
  v.rangée = static_cast<int16>(v.rangée + 2);
  écrirechiffre(é);
  v.colonne = v.colécriture;
  v.rangée = static_cast<int16>(v.rangée + v.auxiliaire);
  // The cursor already stands on the second term's first cell; one more pas would break the
  // alignment.
  return false;
}

void finirligne(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  if (!v.sanségal) {
    if (colonnes(é)) {
      Élément& barre = é.page.Shape4[v.chiffresaide ? barreaide : barrerésultat];
      const double x = v.colécriture * v.largeurcase - 16;
      barre.placer(x, (v.auxiliaire + v.rangée) * hauteurcase + 19);
      barre.largeur = v.colonne * v.largeurcase - x + 8;
      barre.visible = true;
      v.rangée = static_cast<int16>(v.rangée + 5);
      // Goes back one digit place per answer box, so that the result ends under the terms' units:
      // from column 19 with pas 3, three boxes start at 10 and four at 7.
      v.colonne = static_cast<int16>(v.colonne - é.p.nbcases * v.pas);
    } else {
      ++v.colonne;
      v.symbole = glypheégal;
      écrirechiffre(é);
      v.colonne = static_cast<int16>(v.colonne + 3);
    }
  }
  v.colréponse = v.colonne;
  v.rangréponse = v.rangée;
}

void préparerligne(ÉcranExercice& é, int16 largeur) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  if (é.s.typeleçon > 13 || p.opération == 3 || p.opération == 4)
    largeur = 8;
  if (colonnes(é)) {
    v.position = p.long1;
    v.auxiliaire = 2;
    // Blanks on the left put the units of a shorter second term under those of the first: 45 under
    // 123 becomes one blank and 45.
    if (static_cast<int>(p.texte2.size()) < v.position)
      p.texte2.insert(0, v.position - p.texte2.size(), ' ');
    // At three columns a digit, the start moves left as the first term grows and its units stay at
    // column 23, or 19 with the other cell width. Three digits start at 17, four at 14.
    v.colonne =
        static_cast<int16>((v.largeurcase == largeurcasecolonnes ? 26 : 22) - 3 * v.position);
    // No blanks round the sign here: one after it would push the second term a place to the right.
    p.texteopération = std::string(1, static_cast<char>(v.codeopération));
  } else {
    p.texteopération = std::string(" ") + static_cast<char>(v.codeopération) + " ";
    // Centred on column 20 at two columns a digit. For two answer digits, one-digit terms and
    // largeur 5, (4 * 2 + 5) / 2 is 6 in whole numbers and the line starts at column 14.
    v.colonne = static_cast<int16>(20 - ((p.nbcases + p.long1 + p.long2) * 2 + largeur) / 2);
  }
}

// The fact as the fact box shows it: signs between blanks, "/" written as the division sign.
std::string faitespacé(const std::string& fait) {
  std::string texte = " ";
  for (const char c : fait) {
    if (c == ' ')
      continue;
    const char affiché = c == '/' ? '\xF7' : c;
    if (affiché == '\xF7' || affiché == '+' || affiché == '-' || affiché == 'x' || affiché == '=')
      texte += std::string(" ") + affiché + " ";
    else
      texte += affiché;
  }
  return texte;
}

std::string sansblancs(const std::string& texte) {
  const auto début = texte.find_first_not_of(' ');
  if (début == std::string::npos)
    return {};
  return texte.substr(début, texte.find_last_not_of(' ') - début + 1);
}

// ---- The link between the two circles of cercle1.

constexpr double diamètrecercle = 49;

struct Point {
  double x, y;
};
using Tracé = std::vector<Point>; // the link's lines, end to end

struct Rond {
  Point centre;
  double rayon;
};

Rond rondde(const Élément& cercle) {
  return {{cercle.x + cercle.largeur / 2, cercle.y + cercle.hauteur / 2}, cercle.largeur / 2};
}

bool dansle(const Rond& r, const Élément& é) {
  return std::hypot(é.x + é.largeur / 2 - r.centre.x, é.y + é.hauteur / 2 - r.centre.y) <= r.rayon;
}

struct Zone {
  double gauche, haut, droite, bas;
};

// What the link goes round: the digits, signs, small digits and boxes on show, but those the
// circles hold.
std::vector<Zone> àcontourner(const Page& page, const Rond& a, const Rond& b) {
  std::vector<Zone> zones;
  const auto ajouter = [&](const auto& tableau) {
    for (const Élément& é : tableau)
      if (é.visible && !dansle(a, é) && !dansle(b, é) &&
          (é.genre != Genre::étiquette || !é.texte.empty()))
        zones.push_back({é.x, é.y, é.droite(), é.bas()});
  };
  ajouter(page.Image_problème);
  ajouter(page.Image_aide);
  ajouter(page.Image_réponse);
  ajouter(page.Image_text1);
  ajouter(page.Label3);
  ajouter(page.Text1);
  return zones;
}

// The line from p to q, drawn `marge` either side of its middle, runs clear of the zone (the
// clipping of Liang and Barsky on the zone grown by the margin).
bool àlécart(const Point& p, const Point& q, const Zone& z, double marge) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  // t0 to t1 is the part of the line still inside every edge tried so far. From (0, 10) to (100,
  // 10), with a zone from 40 to 60 across and 0 to 20 down and a margin of 2, it shrinks to 0.38
  // to 0.62, so the line touches. At height 30 the last edge leaves 22 - 30, below zero, and the
  // line is clear.
  double t0 = 0, t1 = 1;
  const auto borne = [&](double pas, double reste) {
    if (pas == 0)
      return reste > 0;
    const double t = reste / pas;
    if (pas < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 < t1;
  };
  const bool touche = borne(-dx, p.x - (z.gauche - marge)) && borne(dx, z.droite + marge - p.x) &&
                      borne(-dy, p.y - (z.haut - marge)) && borne(dy, z.bas + marge - p.y);
  return !touche;
}

bool libre(const Tracé& tracé, const std::vector<Zone>& zones, double marge) {
  for (std::size_t i = 1; i < tracé.size(); ++i)
    for (const Zone& z : zones)
      if (!àlécart(tracé[i - 1], tracé[i], z, marge))
        return false;
  return true;
}

// Down from each circle (up when `dessous` is false) at `dx` from its centre to the height
// `voie`, and along it from one to the other; lines of no length are left out.
Tracé parlavoie(const Rond& a, double da, const Rond& b, double db, double voie, bool dessous) {
  const auto bord = [dessous](const Rond& r, double dx) {
    // The shift must not exceed the radius. The widest that lien tries is 16 against a radius of
    // 24.5, for which the root comes to about 18.6.
    const double dy = std::sqrt(r.rayon * r.rayon - dx * dx);
    return Point{r.centre.x + dx, r.centre.y + (dessous ? dy : -dy)};
  };
  Tracé tracé;
  // At shift 0, a height on the circle's own edge would give a first line of no length; dropping
  // the repeated point leaves fewer lines for cercle1 to show.
  for (const Point& p :
       {bord(a, da), Point{a.centre.x + da, voie}, Point{b.centre.x + db, voie}, bord(b, db)})
    if (tracé.empty() || std::hypot(p.x - tracé.back().x, p.y - tracé.back().y) > 0.5)
      tracé.push_back(p);
  return tracé;
}

// The heights a link may run along under both circles (over them when `dessous` is false): just
// past the circles, or just past the edge of something in the way, nearest first.
std::vector<double> voies(const Rond& a, const Rond& b, const std::vector<Zone>& zones,
                          double marge, bool dessous) {
  const double bord = dessous ? std::max(a.centre.y, b.centre.y) + a.rayon
                              : std::min(a.centre.y, b.centre.y) - a.rayon;
  std::vector<double> ys{bord};
  // Both edges of every zone are candidates, half a pixel beyond the margin: with a bottom at 200
  // and a margin of 2, the height is 202.5.
  for (const Zone& z : zones)
    for (const double y : {z.haut - marge - 0.5, z.bas + marge + 0.5})
      if (dessous ? y > bord : y < bord)
        ys.push_back(y);
  std::sort(ys.begin(), ys.end(),
            [bord](double u, double w) { return std::abs(u - bord) < std::abs(w - bord); });
  return ys;
}

// The two circles are joined by a straight line from the right of the first to the left of the
// second unless it would cross a digit already written (the result's digits of the row, the tens
// of a side sum): the link then runs under both circles, or over them, along the nearest height
// and from the first points of their edges that keep it clear.
Tracé lien(const Page& page, const Point& départ, const Point& arrivée) {
  // Reads the circles from Shape5, so cercle1 has to place them first.
  const Rond a = rondde(page.Shape5[0]), b = rondde(page.Shape5[1]);
  const std::vector<Zone> zones = àcontourner(page, a, b);
  const double marge = page.Line1[liencercles].épaisseur / 2 + 1;
  Tracé droit{départ, arrivée};
  if (libre(droit, zones, marge))
    return droit;
  constexpr double écarts[] = {0, 4, -4, 8, -8, 12, -12, 16, -16};
  // Every height below is tried with all 81 pairs of shifts, starting from the circles' centres,
  // before any height above.
  for (const bool dessous : {true, false})
    for (const double y : voies(a, b, zones, marge, dessous))
      for (const double da : écarts)
        for (const double db : écarts)
          if (Tracé tracé = parlavoie(a, da, b, db, y, dessous); libre(tracé, zones, marge))
            return tracé;
  // No path is clear: the straight one is drawn even across a digit, so the circles are joined in
  // every case.
  return droit;
}

} // namespace

double largeurtexte(const MesureTexte& mesure, const std::string& texte, double points) {
  double largeur = 0;
  chaqueligne(texte, [&](const std::string& ligne) {
    largeur = std::max(largeur, mesure.largeur(ligne, points));
  });
  return largeur;
}

void écrireétiquette(const ÉcranExercice& é, Élément& étiquette, const std::string& texte,
                     double points) {
  int lignes = 0;
  chaqueligne(texte, [&lignes](const std::string&) { ++lignes; });
  étiquette.texte = texte;
  étiquette.police = points;
  étiquette.tailleauto = true;
  étiquette.alignement = Alignement::gauche;
  étiquette.largeur = largeurtexte(é.mesure, texte, points);
  étiquette.hauteur = lignes * é.mesure.hauteur(points);
}

void écrireglypheà(ÉcranExercice& é, double px, double py) {
  VariablesÉcran& v = é.v;
  // Recorded before the check for room below, so that oblique can strike at this place; only these
  // copies are cut to whole pixels.
  v.px = static_cast<int16>(px);
  v.py = static_cast<int16>(py);

  int16& compteur = v.chiffresaide ? v.nbaides : v.nbimages;
  Élément* glyphe = nullptr;
  if (v.chiffresaide) {
    if (compteur < static_cast<int>(é.page.Image_aide.size()))
      glyphe = &é.page.Image_aide[compteur];
  } else if (compteur < static_cast<int>(é.page.Image_problème.size())) {
    glyphe = &é.page.Image_problème[compteur];
  }
  if (glyphe == nullptr)
    return; // the page is full: the glyph cannot be shown
  glyphe->image = premierglyphe + v.symbole;
  glyphe->placer(px, py);
  glyphe->visible = true;
  ++compteur;
}

namespace {

// The glyph `symbole` at its cell, moved by (dx, dy).
void écrireglyphe(ÉcranExercice& é, double dx, double dy) {
  const VariablesÉcran& v = é.v;
  écrireglypheà(é, v.colonne * v.largeurcase + dx, v.rangée * hauteurcase + dy);
}

} // namespace

void écrirechiffre(ÉcranExercice& é) {
  écrireglyphe(é, 0, 0);
}

void écriresignedécalé(ÉcranExercice& é) {
  écrireglyphe(é, -8, é.v.symbole == glyphemoins ? -6 : 3);
}

void écrirenombre(ÉcranExercice& é, Écriture mode, int16 largeur) {
  VariablesÉcran& v = é.v;
  // Each mode enters at its own step and falls through all later ones: largeur5 lays out, joins
  // the terms and clears the page, while telle writes v.ligne as it stands from the present
  // cursor. The layout must precede the joining, because préparerligne pads texte2 and sets
  // texteopération.
  switch (mode) {
  case Écriture::rangée12:
    v.rangée = 12;
    [[fallthrough]];
  case Écriture::largeur5:
    largeur = 5;
    [[fallthrough]];
  case Écriture::disposée:
    préparerligne(é, largeur);
    [[fallthrough]];
  case Écriture::termes:
    v.ligne = é.p.texte1 + é.p.texteopération + é.p.texte2 + é.p.texte3;
    [[fallthrough]];
  case Écriture::pagevide:
    effacepage(é);
    [[fallthrough]];
  case Écriture::telle:
    break;
  }
  v.colécriture = v.colonne;
  v.rangécriture = v.rangée;
  v.ligneécrite.clear();
  for (char c : v.ligne) {
    if (écrirecaractère(é, c))
      v.colonne = static_cast<int16>(v.colonne + v.pas);
    v.ligneécrite += c;
  }
  finirligne(é);
}

void effacepage(ÉcranExercice& é) {
  Page& page = é.page;
  cacher(page.Shape5);
  cacher(page.Shape3);
  cacher(page.Shape4);
  cacher(page.Line1);
  page.Label5.visible = false;
  cacher(page.Image_text1);
  for (Élément& boîte : page.Text1) {
    boîte.visible = false;
    boîte.actif = false;
    boîte.texte.clear();
  }
  page.focus = -1;
  cacher(page.Image_aide);
  cacher(page.Image_problème);
  for (Élément& réponse : page.Image_réponse) {
    réponse.visible = false;
    // trouverà compares places without looking at visible, so a hidden digit left in place would
    // still be found as the one already written there.
    réponse.x = -100;
  }
  cacher(page.Label3);
  cacher(page.Shape2);
}

void affdessin(ÉcranExercice& é, int16 nombre, int16 largeur) {
  VariablesÉcran& v = é.v;
  const Session& s = é.s;
  const int16 départ = v.colonne;
  const int16 rangée = v.rangée;
  int16 fin = 0;
  int dansrangée = 0;
  for (int k = 0; k < nombre; ++k) {
    // The next picture is recorded in positiondessin at nbdessins + 1, which has to stay below
    // maxdessins.
    if (v.nbimages >= static_cast<int>(é.page.Image_problème.size()) ||
        v.nbdessins + 1 >= maxdessins)
      break; // no room left on the page
    Élément& dessin = é.page.Image_problème[v.nbimages];
    dessin.image = v.deuxièmedessin ? dessinenlevé : s.champA + v.thème + 5;
    dessin.placer(v.colonne * v.largeurcase, v.rangée * hauteurcase);
    dessin.visible = true;
    ++v.nbdessins;
    ++v.nbimages;
    // Row and column in one number, at 40 columns a row: row 15, column 10 is stored as 610, and
    // positionnomb splits it again by division and remainder. Columns must stay below 40.
    v.positiondessin[v.nbdessins] = static_cast<int16>(v.rangée * 40 + v.colonne);
    v.colonne = static_cast<int16>(v.colonne + s.champB);
    ++dansrangée;
    // Tested after the picture is placed: with largeur 12, a champB of 2 gives seven to a row (14
    // > 12) and a champB of 3 gives five (15 > 12).
    if (s.champB * dansrangée > largeur) {
      v.rangée = static_cast<int16>(v.rangée + 4);
      fin = v.colonne;
      v.colonne = départ;
      dansrangée = 0;
    }
  }
  v.rangée = rangée;
  // Leaves the cursor right of the widest row: nine pictures from column 1 at champB 2 with
  // largeur 12 take the first row to 15, the second stops at 5, and 15 is kept.
  v.colonne = std::max(v.colonne, fin);
}

void affdessin2(ÉcranExercice& é, Ensembles ensembles) {
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  const int16 champB = é.s.champB;
  const int16 colonne = v.colonne;
  const int16 rangée = v.rangée;
  if (ensembles == Ensembles::premier) {
    // The first set ends just before the sign.
    v.nbdessins = 0;
    v.rangée = static_cast<int16>(v.rangée + 3);
    // Seven or five is what affdessin puts in a row at width 12, so a longer set is no wider than
    // that. With the sign at column 18, four pictures and champB 2, the set starts at 18 - 8 - 2 =
    // 8.
    const int32 n = std::min<int32>(p.nombre1, champB == 2 ? 7 : 5);
    v.colonne =
        static_cast<int16>(std::max<int32>(1, v.colsigne - champB * n - (champB == 2 ? 2 : 1)));
    affdessin(é, static_cast<int16>(p.nombre1), 12);
    v.colonne = colonne;
    v.rangée = rangée;
    if (p.opération > 1)
      return;
  }
  // The second set starts 4 columns after the sign and is numbered after the first.
  v.rangée = static_cast<int16>(v.rangée + 3);
  v.nbdessins = static_cast<int16>(p.nombre1);
  v.colonne = static_cast<int16>(v.colsigne + 4);
  affdessin(é, static_cast<int16>(p.nombre2), 12);
  v.colonne = colonne;
  v.rangée = rangée;
}

void positionnomb(ÉcranExercice& é, int16 k) {
  VariablesÉcran& v = é.v;
  // An index outside the table is brought to its nearest end instead of being read past it.
  const int16 cellule = v.positiondessin[std::clamp<int>(k, 0, maxdessins - 1)];
  v.py = static_cast<int16>((cellule / 40) * hauteurcase + 30);
  v.px = static_cast<int16>((cellule % 40) * v.largeurcase + é.s.champB * 3);
}

void compter(ÉcranExercice& é, int16 nombre, int16& étiquette) {
  if (étiquette < 0 || étiquette >= static_cast<int>(é.page.Label3.size()))
    return;
  Élément& label = é.page.Label3[étiquette];
  écrireétiquette(é, label, std::to_string(nombre), 14);
  label.couleurtexte = rgb(0, 0, 192);
  label.placer(é.v.px, é.v.py);
  for (const bool visible : {true, false, true}) {
    label.visible = visible;
    délai2(é, 0.25);
  }
  ++étiquette;
}

void compter2(ÉcranExercice& é, int16 premier) {
  int16 étiquette = 0;
  for (int16 k = premier; k <= é.v.nbdessins; ++k) {
    positionnomb(é, k);
    if (k > 9) // two digits: keep the number centred under its picture
      é.v.px = static_cast<int16>(é.v.px - é.s.champB * 2);
    compter(é, k, étiquette);
  }
}

void bougenombre(ÉcranExercice& é) {
  Page& page = é.page;
  const int dernier = é.v.nbimages - 1;
  // Picture i lands on picture i - nombre2, so i goes no lower than nombre2. With nbimages 8 and
  // nombre2 3, pictures 7, 6 and 5 move onto 4, 3 and 2.
  const int premier = std::max<int>(é.v.nbimages - é.p.nombre2, é.p.nombre2);
  for (int i = 0; i <= 30; ++i)
    page.derrière(page.Image_problème[i]);
  const auto pas = [&é](double& valeur, double cible, double longueur) {
    // min and max stop exactly on cible, which the != test needs: from 20 to 47 by 16 gives 36,
    // then 47.
    while (valeur != cible) {
      valeur =
          valeur < cible ? std::min(valeur + longueur, cible) : std::max(valeur - longueur, cible);
      délai2(é, 0.05);
    }
  };
  for (int i = dernier; i >= premier; --i) {
    Élément& dessin = page.Image_problème[i];
    Élément& partenaire = page.Image_problème[i - é.p.nombre2];
    page.devant(dessin);
    // First to 32 below the partner's top, then across, then up onto it, so the sideways move runs
    // under the partner's place.
    pas(dessin.y, partenaire.y + 32, 16);
    pas(dessin.x, partenaire.x, 8);
    pas(dessin.y, partenaire.y, 8);
    dessin.placer(partenaire.x, partenaire.y);
    partenaire.visible = false;
  }
}

void encadré1(ÉcranExercice& é, int16 cadre) {
  montrercadre(é, cadre, é.v.xcadre1, é.v.ycadre1, 37, 41, 1);
}

void encadré2(ÉcranExercice& é, int16 cadre) {
  VariablesÉcran& v = é.v;
  montrercadre(é, cadre, v.xcadre, v.ycadre, v.largeurcadre, v.hauteurcadre, 1);
  if (colonnes(é))
    return;
  // The framed terms are written again below, without "=".
  v.ligne = v.débutligne;
  v.colonne = v.coldépart;
  v.rangée = 18;
  // Left set on return. Through finirligne, the rewriting also moves colréponse and rangréponse to
  // the end of these terms.
  v.sanségal = vrai;
  écrirenombre(é, Écriture::telle);
}

void encadré3(ÉcranExercice& é) {
  VariablesÉcran& v = é.v;
  const Problème& p = é.p;
  const int16 type = é.s.typeleçon;
  int16 groupe = 0;
  // k is the number of each group's first picture: 12 pictures by 4 give frames at 1, 5 and 9. The
  // test on nombre2 matters because a step of 0 would never end. An incomplete last group still
  // gets a full-width frame.
  for (int32 k = 1; k <= p.nombre1 && p.nombre2 > 0; k += p.nombre2, ++groupe) {
    positionnomb(é, static_cast<int16>(k));
    montrercadre(é, groupe, v.px - 6, v.py - 32, é.s.champB * v.largeurcase * p.nombre2 - 3, 36, 1);
    if (groupe >= static_cast<int>(é.page.Shape3.size()))
      continue;
    Élément& cadre = é.page.Shape3[groupe];
    cadre.bord = rgb(255, 0, 0);
    if (type >= 5 && type <= 7 && groupe % 2 == 1)
      cadre.fond = rgb(255, 255, 0);
  }
}

void encadré5(ÉcranExercice& é, HauteurCadre hauteur, int16 cadre) {
  VariablesÉcran& v = é.v;
  const int16 type = é.s.typeleçon;
  if (hauteur == HauteurCadre::jusquàlabarre) {
    // A multiplication's final addition ends above its own bar, which lies at 288.
    const double bas = multiplicationécrite(type) ? 288 : é.page.Shape4[barrerésultat].y;
    v.hauteurcadre = static_cast<int16>(bas - 8 - v.ycadre);
  }
  // Position 3 gives coldépart + 5, one column left of a third digit's cell at coldépart + 6,
  // before the 8 pixels are added.
  v.xcadre = static_cast<int16>((v.coldépart + 3 * v.position - 4) * v.largeurcase + 8);
  v.largeurcadre = 40;
  if (soustractionsécrites.contient(type)) {
    v.largeurcadre = 44;
    v.xcadre = static_cast<int16>(v.xcadre - 6);
  }
  encadré2(é, cadre);
}

void encadré4(ÉcranExercice& é, int16 cadre) {
  VariablesÉcran& v = é.v;
  v.ycadre = static_cast<int16>(v.rangretenue * hauteurcase + 36);
  montrercadre(é, cadre, v.coldépart * v.largeurcase - 4, v.ycadre,
               (v.position - 1) * 3 * v.largeurcase - 1, 38, 3);
  // montrercadre passes over a bad index in silence, so it is checked again before indexing here.
  if (cadre < 0 || cadre >= static_cast<int>(é.page.Shape3.size()))
    return;
  Élément& rouge = é.page.Shape3[cadre];
  rouge.fond = transparent;
  rouge.bord = rgb(255, 0, 0);
}

void rectangles(ÉcranExercice& é) {
  Page& page = é.page;
  const int boîtes = std::min<int>(é.p.nbcases, page.Text1.size());
  for (int i = 0; i < boîtes; ++i) {
    page.Image_text1[i].visible = false;
    // When a digit is typed at this place in mode chiffres, montrerchiffre finds the rectangle
    // there and hides it.
    Élément& blanc = page.Shape2[i];
    const Élément& boîte = page.Text1[i];
    blanc.placer(boîte.x, boîte.y, boîte.largeur, boîte.hauteur);
    blanc.visible = true;
    page.derrière(blanc);
  }
}

void cercle1(ÉcranExercice& é, Cercles cercles, double x1, double y1, double x2, double y2) {
  Page& page = é.page;
  const VariablesÉcran& v = é.v;
  if (cercles == Cercles::réponse) {
    x1 = v.colréponse * v.largeurcase - 9;
    y1 = v.rangréponse * hauteurcase - 8;
    x2 = page.Text1[0].x - 9;
    y2 = multiplicationécrite(é.s.typeleçon) ? 291 : page.Text1[0].y - 8;
  }
  page.Shape5[0].placer(x1, y1, diamètrecercle, diamètrecercle);
  page.Shape5[1].placer(x2, y2, diamètrecercle, diamètrecercle);
  page.Shape5[0].visible = page.Shape5[1].visible = true;
  // The old link goes first, because the new one may use fewer lines and would leave the rest on
  // show.
  effflèche(é);
  const Tracé tracé = lien(page, {x1 + 50, y1 + 24}, {x2, y2 + 24});
  for (std::size_t i = 1; i < tracé.size(); ++i) {
    Élément& trait = page.Line1[liencercles + i - 1];
    montrerligne(page, trait, tracé[i - 1].x, tracé[i - 1].y, tracé[i].x, tracé[i].y);
  }
}

void effacecercle(ÉcranExercice& é) {
  cacher(é.page.Shape5);
  effflèche(é);
}

void effflèche(ÉcranExercice& é) {
  for (int i = 0; i < traitsflèche; ++i)
    é.page.Line1[i].visible = false;
}

void flèche3(ÉcranExercice& é, double x) {
  const VariablesÉcran& v = é.v;
  const double X = (v.coldépart + 3 * é.p.colaux) * v.largeurcase;
  const double t = é.page.Label3[premierchiffreaide].y;
  effflèche(é);
  auto& traits = é.page.Line1;
  montrerligne(é.page, traits[0], x, t, x, t - 8);
  montrerligne(é.page, traits[1], x, t - 8, X, t - 8);
  montrerligne(é.page, traits[2], X + 2, t - 8, X + 18, t - 14);
  montrerligne(é.page, traits[3], X + 2, t - 8, X + 18, t - 3);
}

void flèchebas(ÉcranExercice& é) {
  const VariablesÉcran& v = é.v;
  if (v.phase != Phase::guidage0)
    return;
  // Here auxiliaire is a horizontal position in pixels, not the row gap that préparerligne stores
  // in it.
  const double a = v.auxiliaire;
  const double c = v.colréponse * v.largeurcase + 15;
  // With yflèche 100 and longflèche 60, the line goes down to 160, across to the middle of a
  // 30-wide answer box, and up to its head at 140.
  const double f = v.yflèche + v.longflèche;
  const double g = f - 20;
  auto& traits = é.page.Line1;
  montrerligne(é.page, traits[0], a, v.yflèche, a, f);
  montrerligne(é.page, traits[1], a, f, c, f);
  montrerligne(é.page, traits[2], c, f, c, g);
  montrerligne(é.page, traits[3], c, g + 2, c - 5, g + 12);
  montrerligne(é.page, traits[4], c, g + 2, c + 5, g + 12);
}

void flèche2(ÉcranExercice& é) {
  Page& page = é.page;
  effflèche(é);
  // Starts from the first help digit and ends at the first box, so both must be placed already.
  // The path climbs 16, crosses, then drops 22, ending 6 below the label's top.
  const double x1 = page.Label3[premierchiffreaide].x - 41;
  const double y0 = page.Label3[premierchiffreaide].y;
  const double x2 = page.Text1[0].x + 33;
  const double y1 = y0 - 16;
  const double y2 = y1 + 22;
  auto& traits = page.Line1;
  montrerligne(page, traits[0], x1, y0, x1, y1);
  montrerligne(page, traits[1], x1, y1, x2, y1);
  montrerligne(page, traits[2], x2, y1, x2, y2);
  montrerligne(page, traits[3], x2, y2 - 2, x2 - 5, y2 - 12);
  montrerligne(page, traits[4], x2, y2 - 2, x2 + 5, y2 - 12);
}

namespace {

// The next of the ten strokes kept for crossing out and ticking, taken in turn.
Élément& traitsuivant(ÉcranExercice& é, double épaisseur) {
  VariablesÉcran& v = é.v;
  // After ten strokes the oldest is taken again and moves to the new place. The thickness is set
  // each time since oblique and coche share the strokes.
  Élément& trait = é.page.Line1[premiertraitoblique + v.nboblique % 10];
  trait.épaisseur = épaisseur;
  v.nboblique = static_cast<int16>((v.nboblique + 1) % 10);
  return trait;
}

} // namespace

void oblique(ÉcranExercice& é) {
  const VariablesÉcran& v = é.v;
  montrerligne(é.page, traitsuivant(é, épaisseurligne), v.px, v.py, v.px + 24, v.py + 22);
}

void coche(ÉcranExercice& é, double x, double y) {
  // In the gap under the digit's picture, above the next row.
  constexpr double fin = 3;
  montrerligne(é.page, traitsuivant(é, fin), x + 8, y + 33, x + 12, y + 37);
  montrerligne(é.page, traitsuivant(é, fin), x + 12, y + 37, x + 21, y + 31);
}

void espace2(ÉcranExercice& é) {
  é.v.ligneécrite.clear();
  abaquix::espace2(é.p, é.v.textefait);
}

void afftable(ÉcranExercice& é, Fait fait, std::string texte, double x, double y) {
  VariablesÉcran& v = é.v;
  Problème& p = é.p;
  if (fait == Fait::erreur) {
    afferreur(é, Erreur::comptée);
    const bool somme = v.codeopération == glypheplus;
    const int32 valeur = somme ? p.nombre1 + p.nombre2 : p.nombre1 - p.nombre2;
    nvproblème(é.s, p, Conversion::termes);
    v.textefait = p.texte1 + (somme ? "+" : "-") + p.texte2 + "=" + chiffres(valeur).substr(0, 3);
    espace2(é);
  }
  // The other kinds ignore the caller's text and place and show textefait centred on 320, at
  // height 84.
  if (fait != Fait::texte) {
    texte = faitespacé(v.textefait);
    x = 320;
    y = 84;
  }
  texte += " ";
  Élément& boîte = é.page.Label4;
  boîte.visible = false;
  // Emptied so that the box flashes blank; the text comes after the blinking.
  boîte.texte.clear();
  const double largeur = é.mesure.largeur(texte, 24);
  boîte.placer(x - largeur / 2, y);
  boîte.largeur = largeur;
  boîte.police = 24;
  for (int compte = 1; compte <= 5; ++compte) {
    boîte.visible = compte % 2 == 1;
    délai2(é, 0.6);
  }
  boîte.texte = texte;
  boîte.visible = true;
  // Comes after five steps of 0.6 s, so the whole display takes about 6 s, or 7 for a text wider
  // than 190.
  délai2(é, largeur > 190 ? 4 : 3);
  boîte.visible = false;
}

void opération1(ÉcranExercice& é, int16 longueur) {
  // Right-aligned so that the side answer's boxes follow it.
  Élément& étiquette = é.page.Label3[phrasehaut];
  étiquette.tailleauto = false;
  étiquette.alignement = Alignement::droite;
  // The right edge is at 396 + 135 = 531, just left of the first help box at 542.
  étiquette.placer(396, é.v.yaide, 135, é.mesure.hauteur(18));
  étiquette.police = 18;
  // A blank at the end would shift right-aligned text; a negative longueur gives an empty label.
  étiquette.texte = sansblancs(é.p.énoncé.substr(0, std::max<int>(0, longueur)));
  étiquette.visible = true;
}

void délai2(ÉcranExercice& é, double secondes) {
  é.horloge.attendre(secondes);
}

} // namespace abaquix
