#pragma once
// Files and folders that cannot be read or written even when the tests run as root: root then
// works as an ordinary user meanwhile.

#include <filesystem>
#include <optional>

#include <unistd.h>

namespace abaquix::test {

// While this lives (and `quand` is set), a root test process works as the user nobody, whom
// permissions stop; an ordinary user stays himself.
class CommeUnUtilisateur {
public:
  explicit CommeUnUtilisateur(bool quand = true) {
    if (quand && ::geteuid() == 0)
      rootmisdecôté = ::seteuid(personne) == 0;
  }
  ~CommeUnUtilisateur() {
    if (rootmisdecôté)
      (void)::seteuid(0);
  }
  CommeUnUtilisateur(const CommeUnUtilisateur&) = delete;
  CommeUnUtilisateur& operator=(const CommeUnUtilisateur&) = delete;

  // False when root could not give up his rights: permissions then stop nothing.
  static bool limité() { return ::geteuid() != 0; }

private:
  static constexpr uid_t personne = 65534; // nobody
  bool rootmisdecôté = false;
};

class DossierEnLectureSeule {
public:
  explicit DossierEnLectureSeule(std::filesystem::path chemin) : dossier(std::move(chemin)) {
    using enum std::filesystem::perms;
    std::filesystem::permissions(dossier, owner_read | owner_exec | group_read | group_exec |
                                              others_read | others_exec);
    utilisateur.emplace();
  }
  ~DossierEnLectureSeule() {
    utilisateur.reset(); // root again, who may give the rights back
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
  DossierEnLectureSeule(const DossierEnLectureSeule&) = delete;
  DossierEnLectureSeule& operator=(const DossierEnLectureSeule&) = delete;

  // False when root could not give up his rights: the folder is then writable after all.
  bool fermé() const { return CommeUnUtilisateur::limité(); }

private:
  std::filesystem::path dossier;
  std::optional<CommeUnUtilisateur> utilisateur;
};

} // namespace abaquix::test
