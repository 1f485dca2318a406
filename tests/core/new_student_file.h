#pragma once
// The bytes of the student file of a pupil registered today, and of one just registered.

#include <string>

namespace abaquix::test {

// The 23 lines: his names, his list and sequence, the session's defaults everywhere else.
inline std::string fichiernouveau(const std::string& prénom, const std::string& nom, int séquence,
                                  const std::string& liste) {
  const std::string f = "\r\n";
  std::string contenu = prénom + f + nom + f + " 0 " + f + " 0 " + f + liste + f + " " +
                        std::to_string(séquence) + " " + f + std::string(405, '#') + f;
  contenu += " 0 " + f + " 0 " + f + " 0 " + f + "-1 " + f + " 0 " + f + " 0 " + f + " 12632064 " +
             f + std::string(254, '0') + f;
  for (int i = 16; i <= 19; ++i)
    contenu += f;
  for (int i = 20; i <= 23; ++i)
    contenu += " 0 " + f;
  return contenu;
}

// The bytes of a new registration: the file of a pupil registered today, with his tables share
// and retake permission on lines 13 and 11.
inline std::string fichierinscrit(const std::string& prénom, const std::string& nom, int séquence,
                                  const std::string& liste, int part, bool reprise = true) {
  std::string contenu = fichiernouveau(prénom, nom, séquence, liste);
  const std::string retake = "\r\n-1 \r\n 0 \r\n 0 \r\n 12632064";
  const std::size_t place = contenu.find(retake);
  contenu.replace(place, retake.size(),
                  std::string("\r\n") + (reprise ? "-1 " : " 0 ") + "\r\n 0 \r\n " +
                      std::to_string(part) + " \r\n 12632064");
  return contenu;
}

} // namespace abaquix::test
