#pragma once
// A students' folder with group 5 made, and the sequences 1 (a title, three lessons), 2 (a title,
// no lesson) and 3 (lessons, no title): what the registration tests work on.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_screens.h"
#include "files/file_io.h"
#include "files/groups.h"
#include "files/student.h"
#include "new_student_file.h"
#include "temp_folder.h"

namespace abaquix::test {

class RegistrationTest : public AvecÉcransDansLeDossier {
protected:
  void SetUp() override {
    std::string séquences(13000, ' ');
    séquences.replace(0, 8, "Tables 1"); // sequence 1: a title, lessons 23, 45, 46
    séquences.replace(375 + 625, 13, " 23, 45 à 46,");
    séquences.replace(25, 7, "Vide 02");         // sequence 2: a title, no lesson
    séquences.replace(375 * 3 + 625, 4, " 12,"); // sequence 3: lessons, no title
    dossier.écrire("SEQUENCE.ABQ", séquences);
    s.initialiservaleurs();
    s.dossierélèves = dossier.texte() + "eleves/";
    créerdossier(s);
    std::filesystem::create_directory(groupe());
    s.dossiergroupe = groupe() + "/";
  }

  std::string groupe(int g = 5) const { return dossiernuméro(s, g); }

  // A pupil registered earlier, with work of his own in his file.
  std::string écrire(const std::string& prénom, const std::string& nom, int g = 5) {
    Session autre;
    autre.prénom = prénom;
    autre.nom = nom;
    autre.séquence = 1;
    autre.listeleçons = "023045046";
    autre.rangliste = 2;
    autre.progrès[23] = static_cast<char>(130);
    autre.maîtrisetables[7] = '4';
    std::filesystem::create_directories(groupe(g));
    std::string chemin = groupe(g) + "/" + nomdefichier(prénom, nom);
    EXPECT_TRUE(écrireélève(autre, chemin));
    return chemin;
  }

  static std::string lire(const std::string& chemin) {
    return lirefichier(chemin).value_or("<absent>");
  }

  std::vector<std::string> fichiers(int g = 5) const {
    std::vector<std::string> noms;
    for (const auto& f : std::filesystem::directory_iterator(groupe(g)))
      noms.push_back(f.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
};

} // namespace abaquix::test
