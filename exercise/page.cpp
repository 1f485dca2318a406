/*
 * Builds the exercise page as plain data, gives it to the painter in layer order and prepares the
 * screen when it loads. The constructor fills each control array from one template element and
 * then numbers the painting layers. A single traversal of the controls serves both the full list
 * and the sorted, visible one. Loading works on the session, the page and the screen variables
 * together, and replaces the constructor's background with the session's colour before the rewards
 * are installed.
 */
#include "exercise/page.h"

#include <algorithm>

#include "exercise/rewards.h"
#include "session/sequencer.h"

namespace abaquix {

namespace {

// Form places are twips of the design surface; the page keeps design pixels.
constexpr double twips(double valeur) {
  // At 15 twips to a pixel, the 9570 x 6810 page becomes 638 x 454 design pixels.
  return valeur / 15.0;
}

Élément modèle(Genre genre, double gauche, double haut, double largeur = 0, double hauteur = 0) {
  Élément é;
  é.genre = genre;
  é.placer(twips(gauche), twips(haut), twips(largeur), twips(hauteur));
  return é;
}

// Only the four places go through the twips conversion; the font size is stored as given.
Élément étiquette(double gauche, double haut, double largeur, double hauteur, double police,
                  Alignement alignement = Alignement::centre) {
  Élément é = modèle(Genre::étiquette, gauche, haut, largeur, hauteur);
  é.police = police;
  é.alignement = alignement;
  return é;
}

Élément bouton(double gauche, double haut, const char* texte, double police) {
  Élément é = modèle(Genre::bouton, gauche, haut, 1575, 495);
  é.texte = texte;
  é.police = police;
  return é;
}

// Each cell receives its own copy, so moving or showing one element later leaves its neighbours as
// they were.
template <std::size_t N> void remplir(std::array<Élément, N>& tableau, const Élément& é) {
  tableau.fill(é);
}

// Painting layers of the design, back to front; stacking changes move single elements.
template <std::size_t N> void empiler(std::array<Élément, N>& tableau, int& ordre) {
  // A whole array shares one layer number, and the counter advances once per array, not once per
  // element.
  for (Élément& é : tableau)
    é.ordre = ordre;
  ++ordre;
}
void empiler(Élément& é, int& ordre) {
  é.ordre = ordre++;
}

} // namespace

Page::Page()
    : largeur(twips(largeurpage)), hauteur(twips(hauteurpage)), couleurfond(couleurfondinitiale),
      Command1(bouton(3960, 3840, "Continuer", 12)) {
  Command2[0] = bouton(6480, 4560, "&Oui", 18);
  Command2[1] = bouton(7680, 4560, "&Non", 18);
  // A field assigned directly bypasses the conversion in modèle, so it is done here: 975 twips
  // give 65 pixels instead of the usual 105.
  for (Élément& b : Command2)
    b.largeur = twips(975);

  Élément saisie = modèle(Genre::saisie, 9120, 1680, 450, 480);
  saisie.police = 13.5;
  saisie.actif = false;
  remplir(Text1, saisie);

  Image5 = modèle(Genre::image, 4365, 5580, 855, 975);
  Image5.image = imagesortie;
  Image5.fond = rgb(0, 0, 255);

  Élément trait = modèle(Genre::ligne, 0, 0);
  trait.bord = rgb(255, 0, 0);
  trait.épaisseur = épaisseurligne;
  remplir(Line1, trait);

  Élément rond = modèle(Genre::cercle, 0, 4560, 735, 735);
  rond.bord = rgb(255, 0, 0);
  rond.épaisseur = épaisseurligne;
  remplir(Shape5, rond);

  remplir(Image_aide, modèle(Genre::image, 6720, 0, 432, 432));
  remplir(Image_réponse, modèle(Genre::image, 6240, 0, 432, 432));

  Élément barre = modèle(Genre::rectangle, -1200, 4320, 1935, 105);
  barre.fond = barre.bord = rgb(0, 0, 255);
  remplir(Shape4, barre);

  Label5 = étiquette(120, 5160, 9495, 450, 18);
  Label5.couleurtexte = rgb(0, 0, 192);

  Élément cadre = modèle(Genre::rectangle, -360, 3720, 1095, 495);
  cadre.fond = rgb(255, 255, 192);
  cadre.bord = rgb(0, 0, 0);
  remplir(Shape3, cadre);

  Élément blanc = modèle(Genre::rectangle, 0, 3120, 450, 480);
  blanc.fond = rgb(255, 255, 255);
  blanc.bord = rgb(0, 0, 0);
  remplir(Shape2, blanc);

  Label4 = étiquette(-1560, 1440, 2415, 540, 24);
  Label4.fond = rgb(128, 255, 255);
  Label4.cadre = true;

  Élément compte = étiquette(0, 1080, 0, 0, 13.5, Alignement::gauche);
  // The width and height passed above are 0 because the label takes its size from its text.
  compte.tailleauto = true;
  remplir(Label3, compte);

  Label2 = étiquette(1680, 2040, 6255, 1815, 18);
  remplir(Image_text1, modèle(Genre::image, 2400, 0, 432, 432));

  Label1 = étiquette(240, 240, 1215, 495, 10.5);
  Label1.couleurtexte = rgb(192, 0, 0);

  Image_nuage = modèle(Genre::image, -120, -120, 1695, 1095);
  Image_nuage.image = imagenuage;

  remplir(Image_parach, modèle(Genre::image, 4800, -960, 1335, 1575));
  Élément marque = modèle(Genre::rectangle, 0, 2760, 615, 255);
  marque.fond = rgb(0, 128, 0);
  marque.bord = rgb(0, 0, 0);
  remplir(Shape1, marque);
  remplir(Image_problème, modèle(Genre::image, 1800, 0, 432, 432));
  remplir(Image_ballon, modèle(Genre::image, 3000, -480, 885, 975));

  // Layers run from 1 (ground marks) to 19 (exit picture). Starting above 0 leaves 0 and the
  // negative numbers to derrière, which counts down from 0. Boxes and buttons get no layer, since
  // ordredessin leaves them out.
  int ordre = 1;
  empiler(Shape1, ordre);
  empiler(Shape3, ordre);
  empiler(Shape2, ordre);
  empiler(Shape4, ordre);
  empiler(Image_problème, ordre);
  empiler(Image_aide, ordre);
  empiler(Image_réponse, ordre);
  empiler(Image_text1, ordre);
  empiler(Label3, ordre);
  empiler(Image_parach, ordre);
  empiler(Image_ballon, ordre);
  empiler(Image_nuage, ordre);
  empiler(Label1, ordre);
  empiler(Label4, ordre);
  empiler(Label5, ordre);
  empiler(Label2, ordre);
  empiler(Shape5, ordre);
  empiler(Line1, ordre);
  empiler(Image5, ordre);
  // The counter now stands at 20, one past the last layer, so the first call of devant gives 21
  // and its element covers all of these.
  ordredevant = ordre;
}

// P is deduced as Page or const Page, so one list of controls yields both modifiable and read-only
// elements. A control missing here would be neither listed nor painted.
template <class P, class F> void Page::parcourir(P& page, F&& f) {
  const auto chacun = [&f](auto& tableau) {
    for (auto& é : tableau)
      f(é);
  };
  f(page.Command1);
  chacun(page.Command2);
  chacun(page.Text1);
  f(page.Image5);
  chacun(page.Line1);
  chacun(page.Shape5);
  chacun(page.Image_aide);
  chacun(page.Image_réponse);
  chacun(page.Shape4);
  f(page.Label5);
  chacun(page.Shape3);
  chacun(page.Shape2);
  f(page.Label4);
  chacun(page.Label3);
  f(page.Label2);
  chacun(page.Image_text1);
  f(page.Label1);
  f(page.Image_nuage);
  chacun(page.Image_parach);
  chacun(page.Shape1);
  chacun(page.Image_problème);
  chacun(page.Image_ballon);
}

// The pointers lead into this page's own members: they are valid only while it lives, and a copy
// of the page needs its own list.
std::vector<Élément*> Page::tous() {
  std::vector<Élément*> liste;
  parcourir(*this, [&liste](Élément& é) { liste.push_back(&é); });
  return liste;
}

std::vector<const Élément*> Page::ordredessin() const {
  std::vector<const Élément*> liste;
  parcourir(*this, [&liste](const Élément& é) {
    if (é.visible && é.genre != Genre::saisie && é.genre != Genre::bouton)
      liste.push_back(&é);
  });
  // The sort must be stable: elements of one array start with equal numbers, and keeping their
  // index order makes a higher index paint over a lower one.
  std::stable_sort(liste.begin(), liste.end(),
                   [](const Élément* a, const Élément* b) { return a->ordre < b->ordre; });
  return liste;
}

void changercouleur(ÉcranExercice& é) {
  é.page.couleurfond = é.s.couleurfond;
  // The exit picture's background follows the page's, replacing the blue set at construction.
  é.page.Image5.fond = é.s.couleurfond;
}

void charger(ÉcranExercice& é) {
  Session& s = é.s;
  s.écranactif = CodeÉcran::exercice;
  s.écrans->activermenu(Menu::aide, true);
  activerbilan(s);

  for (const Menu menu : {Menu::leçons, Menu::gestionnaire, Menu::guide})
    s.écrans->activermenu(menu, false);
  é.page.Image5.visible = true;
  s.écrans->fermer(Écran::choixleçons);
  s.écrans->activermenu(Menu::couleur, true);
  changercouleur(é);

  installerrécompenses(é);
  é.v.thème = 1;
}

} // namespace abaquix
