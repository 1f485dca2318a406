// Time to read the 400 lesson records of a lessons file, one lireleçon call each.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "files/lessons.h"
#include "tests/core/lessons_fixture.h"

using namespace abaquix;

int main() {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / "abaquix-lessons-bench";
  fs::create_directories(dossier);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the first read. Binary mode keeps the record bytes as they are on every platform.
  std::ofstream(dossier / nomfichierleçons, std::ios::binary) << test::fichierleçons();

  Session s;
  s.dossierprogramme = dossier.string() + "/";
  constexpr int passes = 50;
  // The best time starts at a value no pass reaches, so the first pass replaces it.
  double meilleure = 1e9, totale = 0;
  for (int passe = 0; passe < passes; ++passe) {
    const auto début = std::chrono::steady_clock::now();
    for (int16 n = 1; n <= nombreleçons; ++n) {
      int16 index = 0;
      // A single failed read ends the bench with 1, so the times printed stand for complete passes
      // only.
      if (lireleçon(s, n, enregistrementleçon, index) != 0) {
        std::fprintf(stderr, "lesson %d could not be read\n", n);
        return 1;
      }
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - début).count();
    meilleure = std::min(meilleure, ms);
    totale += ms;
  }
  fs::remove_all(dossier);
  std::printf("read all 400 lesson records: best %.3f ms, mean %.3f ms over %d passes\n", meilleure,
              totale / passes, passes);
  return 0;
}
