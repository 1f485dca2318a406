// The readers of the data files against what a school's disk may hold in their place. Each
// answers with its code and never throws or reads out of bounds (the sanitizer build runs these).

#include <gtest/gtest.h>

#include <filesystem>

#include "files/lessons.h"
#include "files/sequences.h"
#include "files/settings.h"
#include "files/student.h"
#include "temp_folder.h"

using namespace abaquix;
using namespace abaquix::test;

using BadInputTest = AvecDossierProgramme;

TEST_F(BadInputTest, AFolderInPlaceOfAFileIsAFailure) {
  for (const char* nom : {"lecons.abq", "defaut", "ELEVE", "SEQUENCE.ABQ"})
    std::filesystem::create_directory(dossier.chemin(nom));
  int16 index = 0;
  EXPECT_EQ(lireleçon(s, 1, enregistrementleçon, index), 1);
  EXPECT_EQ(lireleçon(s, 1, 1, index), 1);
  EXPECT_EQ(lireréglages(s, dossier.chemin("defaut")), 1);
  // A pupil whose file is hidden behind a folder is not a new pupil: nothing may replace it.
  EXPECT_EQ(lireélève(s, dossier.chemin("ELEVE"), faux), 2);
  lireséquences(s, emplacementtitres, longueurtitres);
  EXPECT_EQ(s.tamponséquence, std::string(800, ' '));
  EXPECT_FALSE(écrireséquence(s, 1, "", " 1,"));
}

TEST_F(BadInputTest, SequencesReaderTakesRandomAndTruncatedFiles) {
  const std::string entier = octetsauhasard(13000, 11);
  std::vector<std::pair<int32, int16>> places{{emplacementtitres, longueurtitres}};
  for (int k = 1; k <= nombreséquences; ++k)
    places.emplace_back(emplacementliste(k), longueurliste);
  for (std::size_t taille = 0; taille <= entier.size(); taille += 433) {
    dossier.écrire("SEQUENCE.ABQ", entier.substr(0, taille));
    const std::string lisible = entier.substr(0, taille) + std::string(13000 - taille, ' ');
    for (const auto& [emplacement, longueur] : places) {
      lireséquences(s, emplacement, longueur);
      ASSERT_EQ(s.tamponséquence, lisible.substr(static_cast<std::size_t>(emplacement - 1),
                                                 static_cast<std::size_t>(longueur)))
          << "file of " << taille << " bytes, read at " << emplacement;
    }
  }
}
