#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fake_screens.h"
#include "files/file_io.h"
#include "files/lock.h"
#include "files/student.h"
#include "full_disk.h"
#include "held_lock.h"
#include "new_student_file.h"
#include "session/saving.h"
#include "temp_folder.h"

namespace abaquix::test {
namespace {

namespace fs = std::filesystem;

// Two classroom machines whose settings name the same students' folder, and one pupil on both.
class DossierPartagé : public ::testing::Test {
protected:
  // Must stay declared before fichier, whose initialiser calls it.
  DossierTemporaire dossier;
  FauxÉcrans écransA, écransB;
  Session a, b;
  std::string fichier = dossier.chemin("MARCYDUP.EGL");

  DossierPartagé() {
    dossier.écrire("MARCYDUP.EGL", fichiernouveau("MARIE", "DUPONT", 1, "001002003"));
    for (auto [s, écrans] : {std::pair{&a, &écransA}, std::pair{&b, &écransB}}) {
      s->écrans = écrans;
      EXPECT_EQ(lireélève(*s, fichier, 0), 0);
    }
  }
  static void noter(Session& s, int leçon, int note) {
    s.progrès[static_cast<std::size_t>(leçon)] = static_cast<char>(48 + note);
  }
  static int note(const Session& s, int leçon) {
    return static_cast<unsigned char>(s.progrès[static_cast<std::size_t>(leçon)]) - 48;
  }
  Session relu() {
    Session s;
    EXPECT_EQ(lireélève(s, fichier, 0), 0);
    return s;
  }
  bool verrouillé() const { return fs::exists(dossier.chemin(".MARCYDUP.EGL-verrou")); }
  // Writes `s` through the Retry/Cancel loop with the disk full on the first attempt (the lock's
  // card fits, the record does not); `pendant` runs while the Retry/Cancel message is up, once
  // the disk has room again, and Retry is answered.
  bool écrireaprèsdisqueplein(Session& s, const std::function<void()>& pendant) {
    auto& écrans = *static_cast<FauxÉcrans*>(s.écrans);
    const DisquePlein plein(200);
    écrans.réponses = {Réponse::réessayer};
    écrans.pendantmessage = [&] {
      if (écrans.messages.back().boutons != Boutons::réessayerAnnuler)
        return;
      plein.libérer();
      pendant();
    };
    return écrireélèveouredemander(s, fichier);
  }
};

TEST_F(DossierPartagé, WorkDoneOnTheOtherMachineMeanwhileJoinsThisOnesAndTheChildIsTold) {
  noter(b, 5, 100);
  b.maîtrisetables[10] = '3';
  ASSERT_TRUE(écrireélèveouredemander(b, fichier));
  EXPECT_TRUE(écransB.messages.empty());

  noter(a, 7, 80);
  a.maîtrisetables[20] = '5';
  ASSERT_TRUE(écrireélèveouredemander(a, fichier));

  const Session s = relu();
  EXPECT_EQ(note(s, 5), 100);
  EXPECT_EQ(note(s, 7), 80);
  EXPECT_EQ(s.maîtrisetables[10], '3');
  EXPECT_EQ(s.maîtrisetables[20], '5');
  EXPECT_EQ(note(a, 5), 100) << "this machine now holds the other's work too";
  ASSERT_EQ(écransA.messages.size(), 1u);
  EXPECT_EQ(écransA.messages[0].texte, messagetravailréuni());
  EXPECT_EQ(écransA.messages[0].icône, Icône::information);

  // Nothing changed elsewhere since: the next write says nothing more.
  noter(a, 8, 90);
  ASSERT_TRUE(écrireélèveouredemander(a, fichier));
  EXPECT_EQ(écransA.messages.size(), 1u);
  EXPECT_EQ(note(relu(), 5), 100);
}

// A child may leave the message open for long: the other machine goes on writing meanwhile.
TEST_F(DossierPartagé, TheChildIsToldOfTheJoinedWorkOnceTheLockIsLetGo) {
  noter(b, 5, 100);
  ASSERT_TRUE(écrireélève(b, fichier));
  noter(a, 7, 80);
  bool verrouillépendantmessage = true, écritpendantmessage = false;
  écransA.pendantmessage = [&] {
    verrouillépendantmessage = verrouillé();
    noter(b, 6, 70);
    écritpendantmessage = écrireélève(b, fichier, true, délaiscourts).écrite;
  };
  ASSERT_TRUE(écrireélèveouredemander(a, fichier));
  ASSERT_EQ(écransA.messages.size(), 1u);
  EXPECT_FALSE(verrouillépendantmessage);
  EXPECT_TRUE(écritpendantmessage);
  const Session s = relu();
  EXPECT_EQ(note(s, 5), 100);
  EXPECT_EQ(note(s, 6), 70);
  EXPECT_EQ(note(s, 7), 80);
}

// A write that joined the other machine's work then failed (the disk full) is asked again, and
// the child is told once his file holds it; meanwhile the other machine may write once more.
TEST_F(DossierPartagé, AJoinedWriteThatFailsIsToldOnceTheRetryWritesIt) {
  noter(b, 5, 100);
  ASSERT_TRUE(écrireélève(b, fichier));
  noter(a, 7, 80);
  ASSERT_TRUE(écrireaprèsdisqueplein(a, [] {}));
  ASSERT_EQ(écransA.messages.size(), 2u);
  EXPECT_EQ(écransA.messages[0].boutons, Boutons::réessayerAnnuler);
  EXPECT_EQ(écransA.messages[1].texte, messagetravailréuni());
  const Session s = relu();
  EXPECT_EQ(note(s, 5), 100);
  EXPECT_EQ(note(s, 7), 80);
}

TEST_F(DossierPartagé, AJoinedWriteTriedAgainKeepsWhatTheOtherMachineWroteMeanwhile) {
  noter(b, 5, 100);
  ASSERT_TRUE(écrireélève(b, fichier));
  noter(a, 7, 80);
  ASSERT_TRUE(écrireaprèsdisqueplein(a, [&] {
    noter(b, 5, 60);
    EXPECT_TRUE(écrireélève(b, fichier));
  }));
  EXPECT_EQ(écransA.messages.size(), 2u);
  const Session s = relu();
  EXPECT_EQ(note(s, 5), 60);
  EXPECT_EQ(note(s, 7), 80);
}

// While another writer holds the lock all the wait, the write is not made: the file stays as it
// was, the pupil's work stays in the session, and the caller is told why (the end of the session
// shows it with Retry and Cancel).
TEST_F(DossierPartagé, AWriteThatCannotTakeTheLockIsNotMadeAndItsWorkWaitsInTheSession) {
  const std::string avant = dossier.lire("MARCYDUP.EGL");
  noter(a, 7, 80);
  {
    Verrou ailleurs(fichier, délaiscourts);
    ASSERT_TRUE(ailleurs.pris());
    const Battement battement(ailleurs);
    const ÉcritureÉlève écriture = écrireélève(a, fichier, true, délaiscourts);
    EXPECT_FALSE(écriture.écrite);
    EXPECT_EQ(a.travail1, 1);
    EXPECT_EQ(messageéchecécriture(a, fichier),
              "Impossible d'écrire sur le disque.\r\n«\u00A0" + fichier +
                  "\u00A0»\u00A0: fichier occupé par un autre ordinateur ou un autre programme.");
    EXPECT_EQ(dossier.lire("MARCYDUP.EGL"), avant);
    EXPECT_EQ(note(a, 7), 80);
  }
  ASSERT_TRUE(écrireélève(a, fichier, true, délaiscourts));
  EXPECT_EQ(note(relu(), 7), 80);
}

// A share whose client replaces a file by deleting it first shows it missing for a moment while
// another machine writes it; the card must not take that for a pupil never registered.
TEST_F(DossierPartagé, AFileMissingWhileAWriteHoldsItsLockIsReadOnceTheWriteIsOver) {
  const std::string contenu = dossier.lire("MARCYDUP.EGL");
  auto verrou = std::make_unique<Verrou>(fichier);
  ASSERT_TRUE(verrou->pris());
  fs::remove(fichier);
  std::thread écrivain([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    verrou->écrire(contenu, true);
    verrou.reset();
  });
  Session s;
  EXPECT_EQ(lireélève(s, fichier, 0), 0);
  écrivain.join();
  EXPECT_EQ(s.prénom, "MARIE");
}

TEST_F(DossierPartagé, ALessonDoneOnBothMachinesKeepsTheMarkOfTheLastWrite) {
  noter(b, 5, 60);
  ASSERT_TRUE(écrireélève(b, fichier));
  // Both sessions changed lesson 5 since the common start, so the two marks cannot be joined. The
  // later write wins, even over a mark already on disk.
  noter(a, 5, 90);
  ASSERT_TRUE(écrireélève(a, fichier));
  EXPECT_EQ(note(relu(), 5), 90);
}

TEST_F(DossierPartagé, AnotherPupilsFileOrADamagedOneIsNeverMergedIn) {
  dossier.écrire("MARCYDUP.EGL", fichiernouveau("MARINE", "DUPONT", 1, ""));
  noter(a, 7, 80);
  const ÉcritureÉlève écriture = écrireélève(a, fichier);
  ASSERT_TRUE(écriture);
  EXPECT_FALSE(écriture.réunie);
  const Session s = relu();
  EXPECT_EQ(s.prénom, "MARIE");
  EXPECT_EQ(note(s, 7), 80);
}

TEST(FichiersTemporaires, OnlyTheHiddenTemporaryFilesOfAWriteAreTakenForOnes) {
  // A temporary name is a dot, the name of the target, another dot and six letters or digits. Five
  // characters, a missing first dot or no target name at all are refused, and so is the lock's
  // name.
  const std::pair<const char*, bool> cas[] = {
      {".MARCYDUP.EGL.a1B2c3", true},  {".defaut.Zz9Zz9", true}, {"MARCYDUP.EGL", false},
      {"MARCYDUP.EGL.a1B2c3", false},  {".MARCYDUP.EGL", false}, {".MARCYDUP.EGL.a1B2c", false},
      {".MARCYDUP.EGL-verrou", false}, {".a1B2c3", false},
  };
  for (const auto& [nom, temporaire] : cas)
    EXPECT_EQ(esttemporaire(nom), temporaire) << nom;
}

TEST(FichiersTemporaires, TheirNamesSayWhichWriterLeftThem) {
  const std::string moi = auteur();
  EXPECT_EQ(auteurdutemporaire(".MARCYDUP.EGL." + moi + ".a1B2c3"), moi);
  EXPECT_EQ(auteurdutemporaire(".MARCYDUP.EGL-verrou." + moi + ".a1b2c3"), moi);
  EXPECT_EQ(auteurdutemporaire(".MARCYDUP.EGL.a1B2c3"), "") << "left by an older version";
  EXPECT_EQ(auteurdutemporaire("MARCYDUP.EGL"), "");
}

// What a writer killed part-way left: cleaned at once when the writer is known to be gone (this
// machine, its process ended), otherwise only once old, for it may be a write in progress.
TEST(FichiersTemporaires, LeftoversOfAGoneWriterGoAtOnceOthersOnceOld) {
  DossierTemporaire dossier;
  const pid_t enfant = ::fork();
  if (enfant == 0)
    std::_Exit(0);
  ::waitpid(enfant, nullptr, 0);
  const std::string moi = auteur();
  const std::string disparu = auteurduprocessus(enfant);
  const std::string ailleurs = "0123456789abcdef-" + std::to_string(enfant);
  const std::string dudisparu = ".MARCYDUP.EGL." + disparu + ".d4E5f6";
  const std::string demoi = ".MARCYDUP.EGL." + moi + ".g7H8i9";
  const std::string dailleurs = ".MARCYDUP.EGL." + ailleurs + ".j1K2l3";
  const std::string ancien = ".MARCYDUP.EGL.a1B2c3", récent = ".MARCYDUP.EGL.m4N5o6";
  for (const std::string& nom : {dudisparu, demoi, dailleurs, ancien, récent})
    dossier.écrire(nom, "x");
  dossier.écrire("MARCYDUP.EGL", "x");
  // Folders of a lock being taken or let go.
  const std::string verroudisparu = ".MARCYDUP.EGL-verrou." + disparu + ".p7q8r9";
  const std::string ancienverrou = ".MARCYDUP.EGL-verrou." + ailleurs + ".Zz9Zz9";
  for (const std::string& nom : {verroudisparu, ancienverrou}) {
    fs::create_directory(dossier.chemin(nom));
    dossier.écrire(nom + "/proprietaire", "x");
  }
  const auto vieux = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const std::string& nom : {ancien, ancienverrou, std::string("MARCYDUP.EGL")})
    fs::last_write_time(dossier.chemin(nom), vieux);

  nettoyertemporaires(dossier.texte());

  std::set<std::string> restés;
  for (const auto& entrée : fs::directory_iterator(dossier.texte()))
    restés.insert(entrée.path().filename().string());
  EXPECT_EQ(restés, (std::set<std::string>{demoi, dailleurs, récent, "MARCYDUP.EGL"}))
      << "a live writer's, another machine's and a recent one stay";
}

// A machine switched off in the middle of writes: the write of the settings beside, then the
// pupil's, killed part-way (their disk full, the default action of SIGXFSZ). What they left
// names them, so that it is cleaned, and the lock broken, at once.
TEST(FichiersTemporaires, AWriterKilledPartWayLeavesNothingThatOutlivesIt) {
  DossierTemporaire dossier;
  const std::string fichier = dossier.chemin("MARCYDUP.EGL");
  const auto tuéenécrivant = [](rlim_t taille, const std::function<void()>& écrire) {
    const pid_t enfant = ::fork();
    if (enfant == 0) {
      const rlimit aucun{0, 0}, plein{taille, taille};
      ::setrlimit(RLIMIT_CORE, &aucun);
      ::setrlimit(RLIMIT_FSIZE, &plein);
      std::signal(SIGXFSZ, SIG_DFL);
      écrire();
      std::_Exit(0);
    }
    int état = 0;
    ::waitpid(enfant, &état, 0);
    return WIFSIGNALED(état) && WTERMSIG(état) == SIGXFSZ;
  };
  ASSERT_TRUE(tuéenécrivant(10, [&] { écrireatomique(dossier.chemin("defaut"), "1234567890ab"); }));
  Session s;
  s.prénom = "MARIE";
  s.nom = "DUPONT";
  // The lock's card fits, the record does not.
  ASSERT_TRUE(tuéenécrivant(200, [&] { écrireélève(s, fichier); }));
  const auto avant = fs::directory_iterator(dossier.texte());
  EXPECT_EQ(std::distance(avant, fs::directory_iterator()), 2) << "a temporary file and a lock";

  nettoyertemporaires(dossier.texte());
  const auto début = std::chrono::steady_clock::now();
  ASSERT_TRUE(écrireélève(s, fichier));
  EXPECT_LT(std::chrono::steady_clock::now() - début, std::chrono::seconds(1));
  std::vector<std::string> noms;
  for (const auto& entrée : fs::directory_iterator(dossier.texte()))
    noms.push_back(entrée.path().filename().string());
  EXPECT_EQ(noms, std::vector<std::string>{"MARCYDUP.EGL"});
}

TEST(FichiersTemporaires, AWriteLeavesNoTemporaryFileAndALockLeftByACrashIsBroken) {
  DossierTemporaire dossier;
  // The lock is a folder beside the file it protects. This one is a minute old, enough to be taken
  // for a leftover and replaced.
  fs::create_directory(dossier.chemin(".MARCYDUP.EGL-verrou"));
  fs::last_write_time(dossier.chemin(".MARCYDUP.EGL-verrou"),
                      fs::file_time_type::clock::now() - std::chrono::minutes(1));
  {
    // The block ends the lock's life before the folder is listed, as its own entry would otherwise
    // still be there.
    const Verrou verrou(dossier.chemin("MARCYDUP.EGL"));
    EXPECT_TRUE(verrou.pris());
    ASSERT_TRUE(écrireatomique(dossier.chemin("MARCYDUP.EGL"), "contenu"));
  }
  std::vector<std::string> noms;
  for (const auto& entrée : fs::directory_iterator(dossier.texte()))
    noms.push_back(entrée.path().filename().string());
  EXPECT_EQ(noms, std::vector<std::string>{"MARCYDUP.EGL"});
}

} // namespace
} // namespace abaquix::test
