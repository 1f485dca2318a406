#pragma once
// A folder that cannot be written into while this object lives, even when the tests run as
// root: root then works as an ordinary user meanwhile.

#include <filesystem>

#include <unistd.h>

namespace abaquix::test {

class DossierEnLectureSeule {
public:
  explicit DossierEnLectureSeule(std::filesystem::path chemin) : dossier(std::move(chemin)) {
    using enum std::filesystem::perms;
    std::filesystem::permissions(dossier, owner_read | owner_exec | group_read | group_exec |
                                              others_read | others_exec);
    if (::geteuid() == 0)
      rootmisdecôté = ::seteuid(personne) == 0;
  }
  ~DossierEnLectureSeule() {
    if (rootmisdecôté)
      (void)::seteuid(0);
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
  }
  DossierEnLectureSeule(const DossierEnLectureSeule&) = delete;
  DossierEnLectureSeule& operator=(const DossierEnLectureSeule&) = delete;

  // False when root could not give up his rights: the folder is then writable after all.
  bool fermé() const { return ::geteuid() != 0; }

private:
  static constexpr uid_t personne = 65534; // nobody
  std::filesystem::path dossier;
  bool rootmisdecôté = false;
};

} // namespace abaquix::test
