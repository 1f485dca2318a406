#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include "files/file_io.h"
#include "files/lock.h"
#include "held_lock.h"
#include "temp_folder.h"

namespace abaquix::test {
namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

class VerrouTest : public ::testing::Test {
protected:
  DossierTemporaire dossier;
  std::string fichier = dossier.chemin("MARCYDUP.EGL");

  std::set<std::string> noms() const {
    std::set<std::string> trouvés;
    for (const auto& entrée : fs::directory_iterator(dossier.texte()))
      trouvés.insert(entrée.path().filename().string());
    return trouvés;
  }
  std::string jeton() const {
    const auto p = propriétaireduverrou(fichier);
    return p ? p->jeton : "";
  }
};

TEST_F(VerrouTest, ALockSaysWhoHoldsItAndItsOwnerLeavesNothingBehind) {
  std::string premier;
  {
    const Verrou verrou(fichier);
    ASSERT_TRUE(verrou.pris());
    const auto p = propriétaireduverrou(fichier);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->auteur, auteurduprocessus(::getpid()));
    EXPECT_FALSE(auteurdisparu(p->auteur));
    EXPECT_FALSE(p->jeton.empty());
    premier = p->jeton;
  }
  EXPECT_FALSE(propriétaireduverrou(fichier));
  EXPECT_TRUE(noms().empty()) << "the lock folder and what it held";
  const Verrou second(fichier);
  EXPECT_NE(jeton(), premier) << "each lock a token of its own";
}

// A writer that stalled while it held the lock (a machine put to sleep) has it broken once its
// heartbeat has stood still for the stale limit; when it comes back, its write is refused and
// its leaving removes nothing of the lock that took its place.
TEST_F(VerrouTest, AStillHeartbeatIsBrokenAndItsOwnerNeverRemovesTheNextLock) {
  auto endormi = std::make_unique<Verrou>(fichier, délaiscourts);
  ASSERT_TRUE(endormi->pris());
  const std::string jetonendormi = jeton();

  const auto début = Horloge::now();
  Verrou suivant(fichier, délaiscourts);
  ASSERT_TRUE(suivant.pris());
  EXPECT_GE(Horloge::now() - début, délaiscourts.immobilité);
  EXPECT_TRUE(suivant.acassé());
  const std::string jetonsuivant = jeton();
  EXPECT_NE(jetonsuivant, jetonendormi);

  EXPECT_FALSE(endormi->écrire("du sommeil", true));
  EXPECT_FALSE(endormi->battre());
  EXPECT_TRUE(endormi->perdu());
  EXPECT_EQ(endormi->erreur(), EBUSY);
  endormi.reset();
  EXPECT_EQ(jeton(), jetonsuivant);
  EXPECT_FALSE(fichierexiste(fichier));

  EXPECT_TRUE(suivant.battre());
  ASSERT_TRUE(suivant.écrire("du suivant", true));
  EXPECT_EQ(dossier.lire("MARCYDUP.EGL"), "du suivant");
}

TEST_F(VerrouTest, ALockKeptFreshIsNeverBrokenAndTheOtherWriteGivesUp) {
  Verrou occupé(fichier, délaiscourts);
  ASSERT_TRUE(occupé.pris());
  const std::string jetonoccupé = jeton();
  const Battement battement(occupé);

  const auto début = Horloge::now();
  const Verrou autre(fichier, délaiscourts);
  EXPECT_FALSE(autre.pris());
  EXPECT_EQ(autre.erreur(), EBUSY);
  EXPECT_GE(Horloge::now() - début, délaiscourts.attente);
  EXPECT_FALSE(autre.acassé());
  EXPECT_EQ(jeton(), jetonoccupé);
  EXPECT_TRUE(occupé.écrire("de l'occupé", true));
}

// A process killed while it held the lock (a machine switched off, a crash) is seen gone on its
// own machine: its lock is broken at once, without waiting for the stale limit.
TEST_F(VerrouTest, ALockWhoseProcessIsGoneIsBrokenAtOnce) {
  const pid_t enfant = ::fork();
  if (enfant == 0) {
    const Verrou verrou(fichier);
    std::_Exit(verrou.pris() ? 0 : 1); // no destructor: the lock stays
  }
  int état = 0;
  ::waitpid(enfant, &état, 0);
  ASSERT_EQ(WEXITSTATUS(état), 0);
  const auto carte = propriétaireduverrou(fichier);
  ASSERT_TRUE(carte);
  EXPECT_EQ(carte->auteur, auteurduprocessus(enfant));

  const auto début = Horloge::now();
  const Verrou verrou(fichier); // the usual delays: a stale limit of seconds
  EXPECT_TRUE(verrou.pris());
  EXPECT_TRUE(verrou.acassé());
  EXPECT_LT(Horloge::now() - début, std::chrono::seconds(1));
  EXPECT_NE(jeton(), carte->jeton);
}

TEST(Auteurs, AWriterIsGoneOnlyOnThisMachineOnceItsProcessHasEnded) {
  const pid_t enfant = ::fork();
  if (enfant == 0)
    std::_Exit(0);
  ::waitpid(enfant, nullptr, 0);
  const std::string ailleurs = "0123456789abcdef-" + std::to_string(enfant);
  const std::pair<std::string, bool> cas[] = {
      {auteur(), false},                 // this process
      {auteurduprocessus(enfant), true}, // a process of this machine, ended
      {ailleurs, false},                 // another machine's: nothing tells
      {auteurduprocessus(1), false},     // a process still running
      {"", false},
      {"MARCYDUP", false},
  };
  for (const auto& [qui, disparu] : cas)
    EXPECT_EQ(auteurdisparu(qui), disparu) << qui;
}

} // namespace
} // namespace abaquix::test
