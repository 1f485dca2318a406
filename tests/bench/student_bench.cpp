// Time to write a student file then read it back, 1,000 times.

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "files/student.h"

using namespace abaquix;

// The clock covers only the loop of 1,000 rounds: the folder, the sample pupil and the final
// cleaning stay outside it.
int main() {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / "abaquix-student-bench";
  fs::create_directories(dossier);
  const std::string chemin = (dossier / "MARCYDUP.EGL").string();

  Session s;
  s.prénom = "Marie";
  s.nom = "Dupont";
  s.séquence = 3;
  s.listeleçons = "001002003004005006007008009010";
  // Fills positions 0 to 199 with one same character; the length stays as it was if the string
  // already held 200 or more.
  s.progrès.replace(0, 200, 200, static_cast<char>(148));
  Session lu;

  constexpr int fois = 1000;
  const auto début = std::chrono::steady_clock::now();
  for (int i = 0; i < fois; ++i) {
    // The rank changes from one round to the next, so a value left in lu by the round before fails
    // the comparison.
    s.rangliste = static_cast<int16>(i % 10);
    // Zero from lireélève counts as success; a failed write skips the read.
    if (!écrireélève(s, chemin) || lireélève(lu, chemin, faux) != 0 ||
        lu.rangliste != s.rangliste) {
      std::fprintf(stderr, "round %d: the student file did not come back\n", i);
      return 1;
    }
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - début).count();
  fs::remove_all(dossier);
  std::printf("write then read back a student file %d times: %.1f ms (%.3f ms each)\n", fois, ms,
              ms / fois);
  return 0;
}
