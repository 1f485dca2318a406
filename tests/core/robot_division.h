#pragma once
// The robot pupil's long division: it reads the dividend and the divisor from the glyphs on the
// page, works the division out itself, and answers each question from where its box stands:
// the digit brought down is the dividend's digit above the box, a product or difference digit
// is the one of its column. A box that stands where no such digit belongs is a fault it reports.

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "exercise/driver.h"
#include "exercise/page.h"
#include "exercise/steps.h"

namespace abaquix::test {

enum class QuestionDivision {
  aucune,
  abaissé,      // the digit brought down
  estimation,   // the estimate of the side division
  vérification, // the digit proposed in the check line
  ouinon,       // the buttons
  quotient,
  produit,
  reste,     // a digit of the difference
  restecopié // a digit of the remainder after "RESTE"
};

// One quotient digit's share of the division, worked out by the robot.
struct Partage {
  long partiel;
  int fin; // position in the dividend (from 1) of the partial dividend's last digit
  int quotient;
  long produit, reste;
};

struct DivisionLue {
  std::string dividende, diviseur;
  bool diviseuràgauche = false;
  double yligne = 0;             // the division's row
  double xbarre = 0;             // the vertical bar
  std::vector<double> xchiffres; // x of each dividend digit
  std::vector<Partage> partages;

  long valeurdiviseur() const { return std::stol(diviseur); }
  long reste() const { return partages.empty() ? 0 : partages.back().reste; }
};

// The long division by hand, as a pupil works it.
inline std::vector<Partage> partager(const std::string& dividende, long diviseur) {
  std::vector<Partage> partages;
  long partiel = 0;
  std::size_t i = 0;
  while (i < dividende.size() && (partiel = partiel * 10 + (dividende[i] - '0')) < diviseur)
    ++i;
  for (; i < dividende.size(); ++i) {
    if (!partages.empty())
      partiel = partages.back().reste * 10 + (dividende[i] - '0');
    const int q = static_cast<int>(partiel / diviseur);
    partages.push_back({partiel, static_cast<int>(i) + 1, q, q * diviseur, partiel - q * diviseur});
  }
  return partages;
}

class RobotDivision {
public:
  // How to answer: 0 right. For a digit, that much added (mod 10); for the check digit, an
  // estimate that much too big (too small when negative; the other way when it cannot be); for
  // Oui/Non, non-zero says Non to the digit the robot proposed, which it otherwise believes.
  using Plan = std::function<int(QuestionDivision, int chiffre, int essai)>;

  struct ExerciceFait {
    int16 typeleçon, valeur, erreurs;
    DivisionLue division;
  };

  explicit RobotDivision(ÉcranExercice& écran) : é(écran) {}

  std::vector<ExerciceFait> exercices;
  std::string faute; // the first misplaced question seen

  static int toujoursjuste(QuestionDivision, int, int) { return 0; }

  QuestionDivision question() const {
    if (é.page.Command2[0].visible)
      return QuestionDivision::ouinon;
    if (é.page.focus < 0)
      return QuestionDivision::aucune;
    switch (é.v.étape) {
    case Étape::chiffreabaissé:
      return QuestionDivision::abaissé;
    case Étape::estimation:
      return QuestionDivision::estimation;
    case Étape::chiffrevérification:
      return QuestionDivision::vérification;
    case Étape::chiffrequotient:
      return QuestionDivision::quotient;
    case Étape::chiffreproduit:
      return QuestionDivision::produit;
    case Étape::chiffrereste:
      return QuestionDivision::reste;
    case Étape::restecopié:
      return QuestionDivision::restecopié;
    default:
      return QuestionDivision::aucune;
    }
  }

  // The division shown on the page: the digits on the row of the vertical bar, either side of
  // it; the side standing below the horizontal bar is the dividend (divisor on the left).
  DivisionLue lire() const {
    DivisionLue d;
    const Élément* verticale = nullptr;
    const Élément* horizontale = nullptr;
    for (const Élément& barre : é.page.Shape4)
      if (barre.visible && barre.hauteur > barre.largeur)
        verticale = &barre;
    if (verticale == nullptr)
      return d;
    for (const Élément& barre : é.page.Shape4)
      if (barre.visible && barre.largeur > barre.hauteur && barre.x == verticale->x)
        horizontale = &barre;
    std::vector<const Élément*> gauche, droite;
    for (const Élément& glyphe : é.page.Image_problème)
      if (glyphe.visible && glyphe.image >= premierglyphe && glyphe.image <= premierglyphe + 9 &&
          glyphe.y >= verticale->y - 5 && glyphe.y < verticale->bas())
        (glyphe.x < verticale->x ? gauche : droite).push_back(&glyphe);
    const auto parx = [](const Élément* a, const Élément* b) { return a->x < b->x; };
    std::sort(gauche.begin(), gauche.end(), parx);
    std::sort(droite.begin(), droite.end(), parx);
    if (gauche.empty() || droite.empty() || horizontale == nullptr)
      return d;
    d.diviseuràgauche = droite.front()->y > horizontale->y;
    const auto& dividende = d.diviseuràgauche ? droite : gauche;
    const auto& diviseur = d.diviseuràgauche ? gauche : droite;
    for (const Élément* g : dividende) {
      d.dividende += static_cast<char>('0' + g->image - premierglyphe);
      d.xchiffres.push_back(g->x);
    }
    for (const Élément* g : diviseur)
      d.diviseur += static_cast<char>('0' + g->image - premierglyphe);
    d.yligne = dividende.front()->y;
    d.xbarre = verticale->x;
    d.partages = partager(d.dividende, d.valeurdiviseur());
    return d;
  }

  // Quotient digits already written: right of the bar (divisor on the right) or above the
  // dividend (divisor on the left).
  int chiffresduquotient(const DivisionLue& d) const {
    int n = 0;
    for (int i = 0; i < é.v.nbréponses; ++i) {
      const Élément& chiffre = é.page.Image_réponse[i];
      if (chiffre.visible && (d.diviseuràgauche ? chiffre.y < d.yligne : chiffre.x > d.xbarre))
        ++n;
    }
    return n;
  }

  // Answers the question on show; false when there is none.
  bool répondre(const Plan& plan) {
    const QuestionDivision q = question();
    if (q == QuestionDivision::aucune)
      return false;
    const DivisionLue d = lire();
    if (d.partages.empty()) {
      signaler("no division on the page");
      return false;
    }
    int k = chiffresduquotient(d);
    if (q == QuestionDivision::produit || q == QuestionDivision::reste)
      --k; // the quotient digit is written already
    if (q == QuestionDivision::restecopié)
      k = static_cast<int>(d.partages.size()) - 1;
    if (k < 0 || k >= static_cast<int>(d.partages.size())) {
      signaler("question for quotient digit " + std::to_string(k));
      return false;
    }
    const Partage& partage = d.partages[static_cast<std::size_t>(k)];
    const Élément& boîte = é.page.Text1[0];
    const auto clé = std::make_tuple(static_cast<int>(q), k, boîte.x, boîte.y);
    const int essai = essais[clé];
    const int écart = plan(q, k, essai);
    if (écart != 0)
      ++essais[clé];
    const ExerciceFait fait{é.s.typeleçon, é.v.valeur, é.v.erreurs, d};
    const int16 avant = é.s.pointspossibles;
    if (q == QuestionDivision::ouinon) {
      répondreouinon(partage, écart);
    } else {
      const int juste = chiffrejuste(q, d, partage, boîte);
      if (juste < 0)
        return false;
      int chiffre = (juste + écart + 10) % 10;
      if (q == QuestionDivision::vérification) {
        chiffre = juste + écart;
        if (chiffre < 0 || chiffre > 9)
          chiffre = juste - écart;
        proposé = chiffre;
      }
      Text1_KeyPress(é, é.page.focus, static_cast<char>('0' + chiffre));
    }
    if (é.s.pointspossibles != avant) { // the exercise is marked
      exercices.push_back(fait);
      essais.clear();
    }
    return true;
  }

private:
  ÉcranExercice& é;
  std::map<std::tuple<int, int, double, double>, int> essais;
  int proposé = -1;

  void signaler(const std::string& quoi) {
    if (!faute.empty())
      return;
    std::ostringstream texte;
    texte << quoi << " (lesson " << é.s.leçon << ", step " << numéro(é.v.étape) << ", box at "
          << é.page.Text1[0].x << "," << é.page.Text1[0].y << ")";
    faute = texte.str();
  }

  // Position in the dividend (from 1) of the digit whose column holds the box; 0 for none.
  static int colonne(const DivisionLue& d, const Élément& boîte) {
    for (std::size_t i = 0; i < d.xchiffres.size(); ++i)
      if (d.xchiffres[i] == boîte.x)
        return static_cast<int>(i) + 1;
    return 0;
  }

  // The digit of `nombre`, right-aligned on position `fin`, that stands in the box's column.
  int chiffredecolonne(const DivisionLue& d, const Élément& boîte, long nombre, int fin,
                       const char* quoi) {
    const std::string texte = std::to_string(nombre);
    const int c = colonne(d, boîte);
    const int depuisladroite = fin - c;
    if (c == 0 || depuisladroite < 0 || depuisladroite >= static_cast<int>(texte.size())) {
      signaler(std::string(quoi) + " digit asked outside its columns");
      return -1;
    }
    return texte[texte.size() - 1 - static_cast<std::size_t>(depuisladroite)] - '0';
  }

  int chiffrejuste(QuestionDivision q, const DivisionLue& d, const Partage& partage,
                   const Élément& boîte) {
    switch (q) {
    case QuestionDivision::abaissé: {
      const int c = colonne(d, boîte);
      if (c != partage.fin) {
        signaler("digit brought down into the wrong column");
        return -1;
      }
      return d.dividende[static_cast<std::size_t>(c - 1)] - '0';
    }
    case QuestionDivision::produit:
      return chiffredecolonne(d, boîte, partage.produit, partage.fin, "product");
    case QuestionDivision::reste:
      return chiffredecolonne(d, boîte, partage.reste, partage.fin, "difference");
    case QuestionDivision::restecopié:
      return chiffrecopié(partage);
    default:
      return partage.quotient;
    }
  }

  // The remainder's digits already copied stand left of the box, on the row of "RESTE".
  int chiffrecopié(const Partage& partage) {
    const Élément* reste = nullptr;
    for (const Élément& l : é.page.Label3)
      if (l.visible && l.texte == "RESTE")
        reste = &l;
    if (reste == nullptr) {
      signaler("remainder copied without \"RESTE\"");
      return -1;
    }
    const Élément& boîte = é.page.Text1[0];
    std::size_t copiés = 0;
    for (const Élément& l : é.page.Label3)
      if (l.visible && &l != reste && l.texte.size() == 1 && std::abs(l.y - reste->y) < 8 &&
          l.x > reste->x && l.x < boîte.x)
        ++copiés;
    const std::string texte = std::to_string(partage.reste);
    if (boîte.x <= reste->droite() || copiés >= texte.size()) {
      signaler("remainder digit asked out of place");
      return -1;
    }
    return texte[copiés] - '0';
  }

  // Oui when the digit on show is the one proposed, unless the plan says otherwise; a digit
  // other than the one proposed is a fault of the page.
  void répondreouinon(const Partage&, int écart) {
    int montré = -1;
    for (const Élément& l : é.page.Label3)
      if (l.visible && l.texte.find(" est-il le bon choix") != std::string::npos)
        montré = std::stoi(l.texte);
    if (montré != proposé)
      signaler("the check asks about " + std::to_string(montré) + ", not the digit proposed " +
               std::to_string(proposé));
    Command2_Click(é, écart == 0 ? 0 : 1);
  }
};

} // namespace abaquix::test
