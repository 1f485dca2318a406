#pragma once
// A fresh folder per test, removed afterwards, with the path helpers the file tests need.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "fake_screens.h"
#include "files/file_io.h"
#include "session/session.h"

namespace abaquix::test {

class DossierTemporaire {
public:
  DossierTemporaire() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps apart the builds whose tests run at the same time. The name is
    // ASCII, the same bytes in cp1252 and on disk, as a school's folders seldom are: the tests of
    // accented folders make their own.
    std::string nom = "abaquix-" + std::to_string(::getpid()) + "-" + test->test_suite_name() +
                      "-" + test->name();
    for (char& c : nom)
      if (static_cast<unsigned char>(c) >= 0x80)
        c = '_';
    dossier = std::filesystem::temp_directory_path() / nom;
    // Whatever the umask of the shell that runs the tests, every user may go through the
    // folders made and read the files, as on a school's machine: what a test makes unreadable,
    // as another user, is then its own doing.
    ::umask(022);
    std::filesystem::remove_all(dossier);
    std::filesystem::create_directories(dossier);
  }
  ~DossierTemporaire() { std::filesystem::remove_all(dossier); }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  // The folder as the session holds it: ending with the separator.
  std::string texte() const { return dossier.string() + "/"; }
  std::string chemin(const std::string& nom) const { return (dossier / nom).string(); }
  void écrire(const std::string& nom, const std::string& contenu) const {
    std::ofstream(chemin(nom), std::ios::binary) << contenu;
  }
  std::string lire(const std::string& nom) const { return lirefichier(chemin(nom)).value_or(""); }

private:
  std::filesystem::path dossier;
};

// A test whose program folder is a fresh folder of its own.
class AvecDossierProgramme : public ::testing::Test {
protected:
  DossierTemporaire dossier;
  Session s;
  void SetUp() override { s.dossierprogramme = dossier.texte(); }
};

// A test of the core at work: a fresh folder of its own, a session whose screens are faked.
class AvecÉcrans : public ::testing::Test {
protected:
  DossierTemporaire dossier;
  FauxÉcrans écrans;
  Session s;
  AvecÉcrans() { s.écrans = &écrans; }
};

// The same with the working directory in that folder while the test runs, as the program's
// folder is at start-up.
class AvecÉcransDansLeDossier : public AvecÉcrans {
protected:
  AvecÉcransDansLeDossier() { std::filesystem::current_path(dossier.texte()); }
  ~AvecÉcransDansLeDossier() override { std::filesystem::current_path(avant); }

private:
  const std::filesystem::path avant = std::filesystem::current_path();
};

// Random bytes of every value, CR, LF and NUL included; the same for a given seed.
inline std::string octetsauhasard(std::size_t taille, unsigned graine) {
  std::mt19937 générateur(graine);
  std::uniform_int_distribution<int> octet(0, 255);
  std::string octets(taille, '\0');
  for (char& c : octets)
    c = static_cast<char>(octet(générateur));
  return octets;
}

} // namespace abaquix::test
