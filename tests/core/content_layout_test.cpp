// Every shipped lesson the robot pupil can play keeps its pictures and numbers on the page and
// off the exit picture, also when wrong answers bring the help pictures.

#include <gtest/gtest.h>

#include <sstream>

#include "exercise/driver.h"
#include "exercise/page.h"
#include "tests/core/content_fixture.h"
#include "tests/core/exercise_fixture.h"
#include "tests/core/robot_pupil.h"

using namespace abaquix;
using namespace abaquix::test;

namespace {

constexpr int mauvaisesréponses = 3; // enough for every help a lesson type gives

bool chevauche(const Élément& a, const Élément& b) {
  return a.x < b.droite() && b.x < a.droite() && a.y < b.bas() && b.y < a.bas();
}

// The first visible element of the problem that leaves the page or covers the exit picture.
template <typename Tableau>
std::string horsdelapage(const Page& page, const Tableau& éléments, const char* nom) {
  for (std::size_t i = 0; i < éléments.size(); ++i) {
    const Élément& é = éléments[i];
    if (é.visible && (é.x < 0 || é.y < 0 || é.droite() > page.largeur || é.bas() > page.hauteur ||
                      chevauche(é, page.Image5))) {
      std::ostringstream d;
      d << nom << "(" << i << ") at " << é.x << "," << é.y << ", " << é.largeur << " x "
        << é.hauteur;
      return d.str();
    }
  }
  return {};
}

// The first element on show that passes the page's foot, the landing marks and the landed
// aircraft included: the screen is no taller than the page. (The aircraft come in from above it.)
std::string souslepied(Page& page) {
  for (const Élément* é : page.tous())
    if (é->visible && é->bas() > page.hauteur) {
      std::ostringstream d;
      d << "an element at " << é->x << "," << é->y << ", " << é->largeur << " x " << é->hauteur;
      return d.str();
    }
  return {};
}

std::string horsdelapage(const Page& page) {
  for (const std::string& d :
       {horsdelapage(page, page.Image_problème, "Image_problème"),
        horsdelapage(page, page.Label3, "Label3"), horsdelapage(page, page.Shape3, "Shape3"),
        horsdelapage(page, page.Text1, "Text1")})
    if (!d.empty())
      return d;
  return {};
}

} // namespace

class ShippedLayoutTest : public ExerciceTest {};

TEST_F(ShippedLayoutTest, PicturesAndHelpStayOnThePage) {
  s.dossierprogramme = dossierprogramme;
  for (int16 leçon = 1; leçon <= nombreleçons; ++leçon) {
    if (!ouvrirpourlerobot(s, écrans, leçon))
      continue;
    SCOPED_TRACE("lesson " + std::to_string(leçon));
    ÉcranExercice écran(s, horloge, mesure);
    ÉlèveRobot robot(écran);
    Form_Load(écran);
    // One exercise in four is missed three times: the aircraft it sends away come back.
    int exercice = 0, erreurs = 0;
    for (int pas = 0; pas < 3000 && !écran.page.Command1.visible; ++pas) {
      ASSERT_EQ(horsdelapage(écran.page), "") << "step " << pas;
      ASSERT_EQ(souslepied(écran.page), "") << "step " << pas;
      if (robot.animer())
        continue;
      ASSERT_GE(écran.page.focus, 0) << "nothing to answer";
      const bool résultat = écran.v.étape == Étape::résultat;
      const bool juste = !résultat || exercice % 4 != 0 || erreurs == mauvaisesréponses;
      ASSERT_EQ(robot.répondre(juste), "") << "step " << pas;
      if (résultat && juste) {
        ++exercice;
        erreurs = 0;
      } else if (résultat) {
        ++erreurs;
      }
    }
    EXPECT_TRUE(écran.page.Command1.visible) << "the lesson does not end";
  }
}
