#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "fake_screens.h"
#include "files/student.h"
#include "session/end_of_session.h"
#include "session/management.h"
#include "session/sequencer.h"
#include "temp_folder.h"

using namespace abaquix;

namespace {

// The ways a pupil leaves, each writing his pending file.
struct Départ {
  const char* quoi;
  std::function<void(Session&)> partir;
};
const Départ départs[] = {
    {"the end of his list", [](Session& s) { leçonsuivante(s); }},
    {"Quitter le logiciel", [](Session& s) { quitterlogiciel(s); }},
    {"Redémarrer le logiciel", [](Session& s) { redémarrer(s); }},
    {"the main window closed", [](Session& s) { fermeturefenêtre(s, false); }},
    {"a Gestionnaire menu", [](Session& s) { menugestionnaire(s, 4); }},
    {"Guide et annexes", [](Session& s) { menuguide(s); }},
    {"Guide et annexes, behind a password", // written before the prompt, and only then
     [](Session& s) {
       s.motdepasse1 = "empreinte";
       menuguide(s);
     }},
    {"a management screen opening", [](Session& s) { ouvrirgestion(s, 5); }},
};

} // namespace

// Every way out writes the pupil's file by the rules of his leaving: a list he chose himself is
// not kept unless the school keeps such choices, an interrupted retake is not resumed; a pupil
// whom neither concerns keeps his list and the counters of his lesson.
class LeavingTest : public test::AvecÉcrans {
protected:
  // A pupil whose list is done, whose retakes are done too, in the middle of a lesson.
  void pupille(int16 séquence, const std::string& reprises) {
    s = Session();
    s.écrans = &écrans;
    std::filesystem::remove(dossier.chemin("MARCYDUP.EGL"));
    s.dossierprogramme = dossier.texte();
    s.prénom = "MARIE";
    s.nom = "DUPONT";
    s.séquence = séquence;
    s.fichierélève = dossier.chemin("MARCYDUP.EGL");
    s.sauvegarde = vrai;
    s.listeleçons = "023045";
    s.rangliste = 2;
    s.listereprises = reprises;
    s.rangreprises = 1;
    s.leçon = 23;
    s.pointsobtenus = 3;
    s.avancement = 2;
  }

  Session relu() {
    Session lu;
    EXPECT_EQ(lireélève(lu, dossier.chemin("MARCYDUP.EGL"), faux), 0);
    return lu;
  }
};

TEST_F(LeavingTest, EveryWayOutDropsASelfChosenListAndAnInterruptedRetake) {
  for (const Départ& départ : départs) {
    pupille(0, "023");
    départ.partir(s);
    const Session lu = relu();
    EXPECT_EQ(lu.listeleçons, "") << départ.quoi;
    EXPECT_EQ(lu.pointsobtenus, 0) << départ.quoi;
    EXPECT_EQ(lu.avancement, 0) << départ.quoi;

    pupille(3, "");
    départ.partir(s);
    const Session gardé = relu();
    EXPECT_EQ(gardé.listeleçons, "023045") << départ.quoi;
    EXPECT_EQ(gardé.pointsobtenus, 3) << départ.quoi;
    EXPECT_EQ(gardé.avancement, 2) << départ.quoi;
  }
}

// Leaving is the pupil's own work: registration may warn that he was at work a moment ago.
TEST_F(LeavingTest, EveryWayOutNotesThePupilAtWork) {
  for (const Départ& départ : départs) {
    pupille(3, "");
    std::filesystem::remove(dossier.chemin(".MARCYDUP.EGL-travail"));
    départ.partir(s);
    EXPECT_TRUE(atravaillérécemment(dossier.chemin("MARCYDUP.EGL"), 1)) << départ.quoi;
  }
}
