/*
 * Builds the game's page in its starting state and works out its painting order. The constructor
 * makes a model element through helpers that turn form places into design pixels, then copies it
 * across an array. ordredessin() reads the visible and ordre fields afresh at each call, so a
 * change to either shows in the next list.
 */
#include "tables/tables_page.h"

#include <algorithm>

#include "pictures/picture_index.h"

namespace abaquix {

namespace {

// Form places are twips; the page keeps design pixels. Pictures are 32 design pixels square.
constexpr double twips(double valeur) {
  // Fifteen twips make one design pixel: the page, 9585 by 6810 twips, comes out at 639 by 454.
  return valeur / 15.0;
}
constexpr double côtéimage = 32;

Élément élément(Genre genre, double gauche, double haut, double largeur, double hauteur) {
  Élément é;
  é.genre = genre;
  é.placer(twips(gauche), twips(haut), twips(largeur), twips(hauteur));
  é.police = 13.5;
  return é;
}

Élément image(double gauche, double haut) {
  Élément é = élément(Genre::image, gauche, haut, 0, 0);
  é.largeur = é.hauteur = côtéimage;
  return é;
}

template <std::size_t N>
void remplir(std::array<Élément, N>& tableau, const Élément& é, int ordre) {
  tableau.fill(é);
  for (Élément& e : tableau)
    e.ordre = ordre;
}

} // namespace

PageTables::PageTables()
    : largeur(twips(largeurpagetables)), hauteur(twips(hauteurpagetables)),
      couleurfond(couleurfondinitiale), Command1(élément(Genre::bouton, 720, 3600, 2055, 495)),
      Label3(élément(Genre::étiquette, 720, 4200, 2055, 495)),
      Label2(élément(Genre::étiquette, 360, 240, 2895, 735)),
      Label1(élément(Genre::étiquette, 4320, 5280, 2655, 585)),
      Image5(élément(Genre::image, 120, 5400, 855, 975)) {
  Command1.texte = "Commencer";
  Label3.texte = "Cliquer sur le bouton.";
  Label3.police = 10.5;
  Label3.alignement = Alignement::centre;
  Label3.couleurtexte = rgb(255, 0, 0);
  Label2.visible = true;
  Label2.ordre = 3;
  Label1.fond = rgb(0, 255, 255);
  Label1.cadre = true;
  Label1.police = 24;
  Label1.ordre = 4;
  Label3.ordre = 3;

  Élément boîte = élément(Genre::saisie, 9120, 2760, 450, 480);
  // Set before remplir() copies the model, so that all the boxes start inactive.
  boîte.actif = false;
  remplir(Text1, boîte, 5);
  remplir(Image2, image(9120, 960), 2);
  remplir(Image3, image(9120, 1560), 2);
  remplir(Image1, image(9120, 3360), 1);
  // Two pictures above three: the rows fall at y 360 and 392, one picture's height apart, so they
  // touch without overlapping.
  const double pile[nombrepile][2] = {
      {1680, 5400}, {2400, 5400}, {1440, 5880}, {2040, 5880}, {2640, 5880}};
  for (int i = 0; i < nombrepile; ++i) {
    Image4[i] = image(pile[i][0], pile[i][1]);
    Image4[i].ordre = 1;
  }
  Image5.image = imagesortie;
  Image5.fond = rgb(0, 0, 255);
  Image5.ordre = 6;
}

std::vector<const Élément*> PageTables::ordredessin() const {
  std::vector<const Élément*> liste;
  const auto ajouter = [&liste](const Élément& é) {
    if (é.visible && é.genre != Genre::saisie && é.genre != Genre::bouton)
      liste.push_back(&é);
  };
  const auto ajoutertous = [&ajouter](const auto& tableau) {
    for (const Élément& é : tableau)
      ajouter(é);
  };
  ajoutertous(Image1);
  ajoutertous(Image4);
  ajoutertous(Image2);
  ajoutertous(Image3);
  for (const Élément* é : {&Label3, &Label2, &Label1, &Image5})
    ajouter(*é);
  // Lowest order first, so the back is painted first. Bricks and pile both start at order 1: the
  // stable sort keeps such ties in the order of the calls above. The pointers lead into this page
  // and hold only while it lives.
  std::stable_sort(liste.begin(), liste.end(),
                   [](const Élément* a, const Élément* b) { return a->ordre < b->ordre; });
  return liste;
}

} // namespace abaquix
