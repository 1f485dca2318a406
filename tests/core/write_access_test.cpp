#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include <unistd.h>

#include "files/settings.h"
#include "files/write_access.h"
#include "lessons_fixture.h"
#include "pupil/identification.h"
#include "read_only.h"
#include "session/sequencer.h"
#include "session/startup.h"
#include "temp_folder.h"

using namespace abaquix;
namespace fs = std::filesystem;

namespace {

// A folder of the group nogroup that the group may write and nobody else: the school's program
// folder as the package makes it, for an account not (yet) in its group. Only root can give a
// folder to a group he is not in; the test then goes on as the user nobody.
class DossierDuGroupe {
public:
  explicit DossierDuGroupe(fs::path chemin) : dossier(std::move(chemin)) {
    constexpr gid_t nogroup = 65534;
    possible = ::geteuid() == 0 && ::chown(dossier.c_str(), 0, nogroup) == 0;
    fs::permissions(dossier, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                                 fs::perms::others_exec);
    utilisateur.emplace();
  }
  bool fermé() const { return possible && test::CommeUnUtilisateur::limité(); }
  ~DossierDuGroupe() {
    utilisateur.reset();
    fs::permissions(dossier, fs::perms::owner_all, fs::perm_options::add);
  }
  DossierDuGroupe(const DossierDuGroupe&) = delete;
  DossierDuGroupe& operator=(const DossierDuGroupe&) = delete;

private:
  fs::path dossier;
  bool possible = false;
  std::optional<test::CommeUnUtilisateur> utilisateur;
};

} // namespace

class WriteAccessTest : public test::AvecÉcransDansLeDossier {
protected:
  std::string élèves() const { return dossier.texte() + "eleves/"; }

  void SetUp() override {
    dossier.écrire("lecons.abq", test::fichierleçons());
    dossier.écrire("SEQUENCE.ABQ", std::string(13000, ' '));
    fs::create_directories(élèves() + "abq#05");
    // Where the program writes, the ordinary user of these tests may write.
    for (const std::string& d : {dossier.texte(), élèves(), élèves() + "abq#05"})
      fs::permissions(d, fs::perms::all);
    initialiser(s);
    s.dossierélèves = élèves();
  }
};

TEST_F(WriteAccessTest, AFolderTakesWritesOrSaysWhoMayGiveThem) {
  EXPECT_TRUE(dossierinscriptible(élèves()));
  EXPECT_EQ(std::distance(fs::directory_iterator(élèves()), {}), 1) << "the trial leaves nothing";
  EXPECT_FALSE(dossierinscriptible(élèves() + "absent/"));

  {
    const test::DossierEnLectureSeule fermé(élèves());
    if (!fermé.fermé())
      GTEST_SKIP() << "root keeps the right to write";
    EXPECT_FALSE(dossierinscriptible(élèves()));
    // No group may write it: the right must be given.
    EXPECT_EQ(messagedossierfermé(élèves(), "\r\n"),
              "Le logiciel ne peut pas écrire dans le dossier «\xA0" + élèves() +
                  "\xA0»\xA0: le travail des élèves n'y serait pas enregistré.\r\n\r\nDemandez à "
                  "l'administrateur de l'ordinateur de vous donner le droit d'écrire dans ce "
                  "dossier.");
  }
  // Its group may: the account joins the group, then logs in again.
  const DossierDuGroupe duGroupe(élèves());
  if (!duGroupe.fermé())
    GTEST_SKIP() << "only root can give the folder to a group";
  EXPECT_FALSE(dossierinscriptible(élèves()));
  const std::string texte = messagedossierfermé(élèves(), "\r\n");
  EXPECT_TRUE(texte.ends_with("Demandez à l'administrateur de l'ordinateur d'ajouter votre "
                              "compte «\xA0nobody\xA0» au groupe «\xA0nogroup\xA0» (adduser "
                              "nobody nogroup)\xA0; fermez ensuite votre session et ouvrez-la de "
                              "nouveau."))
      << texte;
}

// A pupil who could not keep his work is told at once, on the card, and starts nothing.
TEST_F(WriteAccessTest, APupilStartsNoLessonInAFolderHeCannotWrite) {
  const DossierDuGroupe fermé(élèves() + "abq#05");
  if (!fermé.fermé())
    GTEST_SKIP() << "only root can give the folder to a group";
  Identification carte(s);
  carte.ouvrir();
  écrans.appels.clear();
  carte.valider("5", "MARIE", "DUPONT");
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_TRUE(écrans.messages[0].texte.starts_with(
      "Le logiciel ne peut pas écrire dans le dossier «\xA0" + élèves() + "abq#05\xA0»"))
      << écrans.messages[0].texte;
  EXPECT_EQ(carte.focusdemandé(), Contrôle::groupe);
  EXPECT_FALSE(carte.vue().cadreinscription) << "no registration offered either";
  for (const std::string& appel : écrans.appels)
    EXPECT_TRUE(!appel.starts_with("ouvrir") && appel != "fermer identification") << appel;
  EXPECT_FALSE(fs::exists(élèves() + "abq#05/MARCYDUP.EGL"));
}

// At start-up the program folder and the students' folder are tried before any screen is used.
TEST_F(WriteAccessTest, TheStartUpSaysWhichFolderCannotBeWritten) {
  ASSERT_EQ(écrireréglages(s, dossier.chemin("defaut")), 0);
  EXPECT_TRUE(réglagesdépart(s));
  EXPECT_TRUE(écrans.messages.empty());

  const test::DossierEnLectureSeule fermé(élèves());
  if (!fermé.fermé())
    GTEST_SKIP() << "root keeps the right to write";
  EXPECT_TRUE(réglagesdépart(s));
  ASSERT_EQ(écrans.messages.size(), 1u);
  EXPECT_TRUE(écrans.messages[0].texte.starts_with(
      "Le logiciel ne peut pas écrire dans le dossier «\xA0" + élèves() + "\xA0»"));
}
