#include "exercise/answer.h"

#include <algorithm>
#include <cctype>

#include "exercise/drawing.h"
#include "exercise/lesson_types.h"

namespace abaquix {

namespace {

struct Placement {
  double x, y, largeur, hauteur, police;
};

// Large boxes stand one written digit apart, so that a result of several digits sits under the
// columns of a written operation (three cells of 13); never closer than a box and its gap.
double écartgrandesboîtes(const VariablesÉcran& v) {
  // The 32 is a box 30 wide plus a gap of 2. With cells of 13, a pas of 3 gives 39, while a pas of
  // 1 gives 13 and falls back to 32.
  return std::max(32, v.pas * v.largeurcase);
}

// Small boxes are 15 wide and stand 16 apart. In question mode, column 10 with cells of 8 puts box
// 2 at 80 + 32 + 1 = 113.
Placement placementboîte(const ÉcranExercice& é, int i) {
  const VariablesÉcran& v = é.v;
  const double colonne = v.colréponse * v.largeurcase;
  const double rangée = v.rangréponse * hauteurcase;
  switch (v.modesaisie) {
  case ModeSaisie::question:
    return {colonne + 16 * i + 1, rangée, 15, 16, 10};
  case ModeSaisie::aide:
    return {542.0 + 16 * i, v.yaide + 2.0, 15, 16, 10};
  case ModeSaisie::chiffres:
    return {colonne + écartgrandesboîtes(v) * i + v.décalagecases, rangée, 30, 32, 14};
  case ModeSaisie::additionrépétée:
    return {colonne + 16 * i + 1, rangée + 2, 15, 16, 10};
  case ModeSaisie::pixels:
    break;
  }
  // In pixels mode colréponse and rangréponse are already pixels, so they are not multiplied by
  // the cell size.
  return {v.colréponse + 16.0 * i, static_cast<double>(v.rangréponse), 15, 16, 10};
}

int nombreboîtes(const ÉcranExercice& é) {
  // Capped at the size of Text1, so that an index below this count is valid in the array.
  return std::clamp<int>(é.p.nbcases, 0, static_cast<int>(é.page.Text1.size()));
}

// Only a box on show that takes keys hears them: during an animation or a wait none does.
bool boîteouverte(const ÉcranExercice& é, int index) {
  // The range is tested first, because the two tests after it index the array.
  return index >= 0 && index < nombreboîtes(é) && é.page.Text1[index].visible &&
         é.page.Text1[index].actif;
}

// The letter of a subtraction walkthrough may be typed in place of a digit.
bool lettrepossible(const ÉcranExercice& é) {
  return é.v.modesaisie == ModeSaisie::chiffres && é.s.typeleçon >= soustractionsécrites.premier &&
         é.p.opération == 2 && é.v.positiondépart >= 0;
}

bool lettredelatechnique(const ÉcranExercice& é, char touche) {
  // toupper is undefined for negative values, which an accented character can have where char is
  // signed; hence the cast.
  const char lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(touche)));
  return é.s.techniquesoustraction ? lettre == 'R' : lettre == 'E';
}

void donnerfocus(ÉcranExercice& é, int index) {
  é.page.focus = index;
  Text1_GotFocus(é, index);
}

// The answer is handed in: the boxes' digits as they stand, and no box keeps the focus.
RéponseÉlève soumettre(ÉcranExercice& é) {
  é.page.focus = -1;
  RéponseÉlève réponse;
  for (int i = 0; i < nombreboîtes(é); ++i)
    réponse.chiffres += é.page.Text1[i].texte;
  return réponse;
}

// Looks at positions 0 to jusquà inclusive, never past the array, and gives the first match. It
// does not look at visibility, so callers must allow for hidden elements.
template <std::size_t N>
Élément* trouverà(std::array<Élément, N>& tableau, int jusquà, const Élément& place) {
  for (int i = 0; i <= jusquà && i < static_cast<int>(N); ++i)
    if (tableau[i].està(place))
      return &tableau[i];
  return nullptr;
}

// Where the digit typed in box `index` shows: a glyph of the page, or a label.
Élément& chiffremontré(Page& page, ModeSaisie mode, int index) {
  switch (mode) {
  case ModeSaisie::chiffres:
    return page.Image_text1[index];
  case ModeSaisie::aide:
    return page.Label3[premierchiffreaide + index];
  case ModeSaisie::question:
  case ModeSaisie::additionrépétée:
  case ModeSaisie::pixels:
    break;
  }
  return page.Label3[index];
}

// The typed digit in the page's own style, in the box's place.
void montrerchiffre(ÉcranExercice& é, int index, char chiffre) {
  Page& page = é.page;
  const ModeSaisie mode = é.v.modesaisie;
  const Élément& boîte = page.Text1[index];
  Élément& vue = chiffremontré(page, mode, index);
  if (mode == ModeSaisie::chiffres) {
    vue.image = premierglyphe + (chiffre - '0');
    vue.placer(boîte.x, boîte.y);
    vue.visible = true;
    // A white rectangle or a digit kept there earlier gives way to the new digit.
    if (Élément* blanc = trouverà(page.Shape2, 30, vue))
      blanc->visible = false;
    if (Élément* ancien = trouverà(page.Image_réponse, 20, vue))
      ancien->visible = false;
    return;
  }
  const bool question = mode == ModeSaisie::question;
  écrireétiquette(é, vue, std::string(1, chiffre), 18);
  vue.couleurtexte = rgb(0, 0, 0);
  vue.placer(boîte.x + (question ? 2 : 0), boîte.y + (question ? -6 : -2));
  vue.visible = true;
}

// The box is done with: the next one takes the focus, or the answer is handed in.
std::optional<RéponseÉlève> boîtesuivante(ÉcranExercice& é, int index) {
  é.page.Text1[index].visible = false;
  if (index + 1 < nombreboîtes(é)) {
    é.page.Text1[index + 1].actif = true;
    donnerfocus(é, index + 1);
    return std::nullopt;
  }
  return soumettre(é);
}

} // namespace

void texte(ÉcranExercice& é, ModeSaisie mode) {
  // Set first, because placementboîte picks its layout from it.
  é.v.modesaisie = mode;
  for (int i = 0; i < nombreboîtes(é); ++i) {
    const Placement place = placementboîte(é, i);
    Élément& boîte = é.page.Text1[i];
    boîte.placer(place.x, place.y, place.largeur, place.hauteur);
    boîte.police = place.police;
    boîte.texte.clear();
    // Boxes still to come are visible but inactive, so boîteouverte turns their keys away until
    // boîtesuivante reaches them.
    boîte.actif = false;
    boîte.visible = true;
  }
  Élément& première = é.page.Text1[0];
  première.actif = true;
  première.visible = true;
  donnerfocus(é, 0);
}

std::optional<RéponseÉlève> toucheboîte(ÉcranExercice& é, int index, char touche) {
  if (!boîteouverte(é, index))
    return std::nullopt;
  if (lettrepossible(é) && lettredelatechnique(é, touche)) {
    é.v.attentelettre = faux;
    é.page.Text1[index].visible = false;
    return soumettre(é);
  }
  if (touche < '0' || touche > '9')
    return std::nullopt;
  if (é.v.attentelettre) { // a digit where the letter was awaited: a wrong answer
    é.page.Text1[index].actif = false;
    return soumettre(é);
  }
  é.page.Text1[index].texte = std::string(1, touche);
  montrerchiffre(é, index, touche);
  return boîtesuivante(é, index);
}

void Text1_KeyDown(ÉcranExercice& é, int index, int code) {
  if (!boîteouverte(é, index))
    return;
  Élément& ligne = é.page.Label5;
  // A prefix test: rfind from position 0 can only match at the start. The literal is split because
  // c is a hex digit and would otherwise be read as part of the escape.
  if (ligne.texte.rfind("\xC9"
                        "c",
                        0) == 0) // the prompt of message2
    ligne.texte.clear();
  switch (code) {
  case toucheorigine:
  case touchegauche:
  case touchedroite:
  case touchesuppression:
  case toucheeffacement:
    // These keys do not edit a single box: they start the whole answer again from box 0, in the
    // same mode.
    texte(é, é.v.modesaisie);
    break;
  default:
    break;
  }
}

void Text1_GotFocus(ÉcranExercice& é, int) {
  Élément& ligne = é.page.Label5;
  // The key hint, while the letter is what is asked.
  if (lettrepossible(é) && é.v.attentelettre && !é.v.messagetouche.empty() && ligne.texte.empty()) {
    ligne.texte = é.v.messagetouche;
    ligne.visible = true;
  }
}

std::optional<RéponseÉlève> boutonpressé(ÉcranExercice& é, int index) {
  if (index < boutonoui || index > boutonnon ||
      !é.page.Command2[static_cast<std::size_t>(index)].visible)
    return std::nullopt; // only while the yes/no question is on show
  é.page.focus = -1;
  return RéponseÉlève{.chiffres = {}, .bouton = static_cast<int16>(index)};
}

std::optional<RéponseÉlève> toucheboutons(ÉcranExercice& é, char touche) {
  switch (touche) {
  case 'o':
  case 'O':
    return boutonpressé(é, boutonoui);
  case 'n':
  case 'N':
    return boutonpressé(é, boutonnon);
  default:
    return std::nullopt;
  }
}

void afferreur(ÉcranExercice& é, Erreur erreur) {
  VariablesÉcran& v = é.v;
  Page& page = é.page;
  if (v.valeur < 1)
    v.valeur = 1;
  int points = v.valeur;
  if (erreur == Erreur::comptée) {
    ++v.erreurs;
    // With a valeur of 2, the first error shows 1 and the second 0; the third gives -1 and sends
    // the cloud off, and later ones return early, though erreurs keeps counting.
    points = v.valeur - v.erreurs;
    if (points < -1)
      return;
    if (points == -1) { // the points are spent: the cloud flies away
      page.Label1.visible = false;
      page.Image_nuage.placer(0, -8);
      // Nine steps of 8 take the cloud from (0, -8) to (72, -80).
      for (int pas = 0; pas < 9; ++pas) {
        page.Image_nuage.placer(page.Image_nuage.x + 8, page.Image_nuage.y - 8);
        é.horloge.patienter(0.1);
      }
      return;
    }
  }
  page.Label1.texte =
      "Points" + é.s.saut + std::to_string(points) + " sur " + std::to_string(v.valeur);
  page.Label1.visible = true;
}

void message2(ÉcranExercice& é) {
  Élément& ligne = é.page.Label5;
  ligne.texte = "\xC9"
                "cris \xAB\xA0" +
                std::to_string(é.v.attendu) + "\xA0\xBB.";
  // Shown on odd rounds and hidden on even ones; an odd number of rounds leaves the line visible
  // at the end.
  for (int compte = 1; compte <= 5; ++compte) {
    ligne.visible = compte % 2 == 1;
    délai2(é, 0.6);
  }
}

void écrireréponse(ÉcranExercice& é) {
  Page& page = é.page;
  VariablesÉcran& v = é.v;
  Élément& chiffre = page.Image_text1[0];
  // Only the nbréponses elements already in use are searched, so a digit retyped at the same place
  // replaces the old one instead of taking a new element. When the array is full, the typed digit
  // and dernièreréponse stay as they were.
  Élément* réponse =
      v.nbréponses > 0 ? trouverà(page.Image_réponse, v.nbréponses - 1, chiffre) : nullptr;
  if (réponse == nullptr) {
    if (v.nbréponses >= static_cast<int>(page.Image_réponse.size()))
      return; // no room left to keep it
    réponse = &page.Image_réponse[v.nbréponses++];
  }
  v.dernièreréponse = static_cast<int16>(réponse - page.Image_réponse.data());
  garderchiffre(*réponse, chiffre);
  // The copy now stands in the same place, and box 0's picture is free for the next digit.
  chiffre.visible = false;
}

void garderchiffre(Élément& gardé, const Élément& tapé) {
  gardé.image = tapé.image;
  gardé.placer(tapé.x, tapé.y, tapé.largeur, tapé.hauteur);
  gardé.visible = true;
}

void réponseaide(ÉcranExercice& é) {
  Page& page = é.page;
  VariablesÉcran& v = é.v;
  for (int i = 0; i < nombreboîtes(é); ++i) {
    Élément& chiffre = page.Image_text1[i];
    Élément* aide = nullptr;
    // Visibility is tested because effaide hides help digits without moving them; a hidden one
    // could still match the place.
    for (Élément& candidat : page.Image_aide)
      if (candidat.visible && candidat.està(chiffre)) {
        aide = &candidat;
        break;
      }
    if (aide == nullptr) {
      // Goes on rather than stopping, since a later digit may still find a help digit to reuse.
      if (v.nbaides >= static_cast<int>(page.Image_aide.size()))
        continue;
      aide = &page.Image_aide[v.nbaides++];
    }
    garderchiffre(*aide, chiffre);
    chiffre.visible = false;
  }
}

void effacersaisie(ÉcranExercice& é) {
  for (int i = 0; i < nombreboîtes(é); ++i)
    chiffremontré(é.page, é.v.modesaisie, i).visible = false;
}

void effaide(ÉcranExercice& é) {
  for (Élément& aide : é.page.Image_aide)
    aide.visible = false;
  é.page.Shape4[barreaide].visible = false;
  // Reset along with the hiding, so that réponseaide fills the array from its start again.
  é.v.nbaides = 0;
}

} // namespace abaquix
