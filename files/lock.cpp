#include "files/lock.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/disk_names.h"
#include "files/file_io.h"

namespace abaquix {

namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;

constexpr auto pause = std::chrono::milliseconds(10);
constexpr const char* nomcarte = "proprietaire";
constexpr std::size_t taillecartemaximale = 1024;

// The lock folder's name on disk.
std::string dossierverrou(const std::string& chemin) {
  const fs::path p = disque(chemin);
  return (p.parent_path() / ("." + p.filename().string() + "-verrou")).string();
}

// Drawn from the system each time: processes forked from one another never share a draw.
std::string hasard(std::size_t longueur) {
  static constexpr std::string_view chiffres = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::random_device système;
  std::uniform_int_distribution<std::size_t> chiffre(0, chiffres.size() - 1);
  std::string texte(longueur, '0');
  for (char& c : texte)
    c = chiffres[chiffre(système)];
  return texte;
}

// A name beside the lock that no one else makes: ".NAME-verrou.AUTEUR.XXXXXX", a temporary
// name, so that what a crash leaves there is cleaned like a write's temporary file.
std::string nomunique(const std::string& dossier) {
  return dossier + "." + auteur() + "." + hasard(6);
}

std::string lirecarte(const std::string& dossier) {
  std::ifstream fichier(dossier + "/" + nomcarte, std::ios::binary);
  std::string texte(taillecartemaximale, '\0');
  fichier.read(texte.data(), static_cast<std::streamsize>(texte.size()));
  texte.resize(static_cast<std::size_t>(fichier.gcount()));
  return texte;
}

// The card: token, writer and machine's name, one a line.
std::optional<PropriétaireVerrou> propriétaire(const std::string& carte) {
  PropriétaireVerrou p;
  std::size_t début = 0;
  for (std::string* champ : {&p.jeton, &p.auteur, &p.poste}) {
    const std::size_t fin = carte.find('\n', début);
    if (fin == std::string::npos)
      return std::nullopt;
    *champ = carte.substr(début, fin - début);
    début = fin + 1;
  }
  if (p.jeton.empty() || p.jeton.find_first_of("./") != std::string::npos)
    return std::nullopt;
  return p;
}

bool écrirenouveau(const std::string& chemin, const std::string& contenu) {
  const int descripteur = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descripteur < 0)
    return false;
  const bool écrit =
      ::write(descripteur, contenu.data(), contenu.size()) == static_cast<ssize_t>(contenu.size());
  return ::close(descripteur) == 0 && écrit;
}

// Renames a lock folder, which an SMB server refuses while a file of it is open (a waiter
// reading its card).
bool déplacer(const std::string& de, const std::string& vers) {
  return malgréouverture([&] { return ::rename(de.c_str(), vers.c_str()) == 0; }, EACCES);
}

void supprimer(const std::string& dossier) {
  malgréouverture(
      [&] {
        std::error_code erreur;
        fs::remove_all(dossier, erreur);
        errno = erreur.value();
        return !erreur;
      },
      EACCES);
}

// What a waiter sees of the lock: its card, and its heartbeat (the date of the owner's temporary
// file; of the folder, for a lock without a card).
struct Vue {
  bool présent = false;
  std::string carte;
  std::optional<fs::file_time_type> battement;
  bool operator==(const Vue&) const = default;
};

Vue vueduverrou(const std::string& dossier) {
  Vue vue;
  std::error_code erreur;
  if (!fs::is_directory(dossier, erreur))
    return vue;
  vue.présent = true;
  vue.carte = lirecarte(dossier);
  const auto qui = propriétaire(vue.carte);
  const auto date = fs::last_write_time(qui ? dossier + "/" + qui->jeton : dossier, erreur);
  if (!erreur)
    vue.battement = date;
  return vue;
}

// Another's lock watched over a wait: the waiter's own clock tells how long its heartbeat has
// stood still, so machines whose clocks disagree judge it alike.
class Guet {
public:
  explicit Guet(std::string dossier) : dossier(std::move(dossier)) {}
  // Looks again; false when no lock is there.
  bool regarder() {
    Vue vue = vueduverrou(dossier);
    if (!(vue == dernière)) {
      dernière = std::move(vue);
      depuis = Horloge::now();
    }
    return dernière.présent;
  }
  bool abandonné(std::chrono::milliseconds immobilité) const {
    const auto qui = propriétaire(dernière.carte);
    return (qui && auteurdisparu(qui->auteur)) || Horloge::now() - depuis >= immobilité;
  }
  const std::string& carte() const { return dernière.carte; }

private:
  std::string dossier;
  Vue dernière;
  Horloge::time_point depuis = Horloge::now();
};

} // namespace

Verrou::Verrou(const std::string& chemin, const DélaisVerrou& délais)
    : chemin(chemin), dossier(dossierverrou(chemin)), jeton(hasard(16)),
      carte(jeton + "\n" + auteur() + "\n" + nomdelamachine() + "\n") {
  if (!préparer())
    return;
  const auto limite = Horloge::now() + délais.attente;
  Guet guet(dossier);
  int refusssansverrou = 0;
  while (!(tenu = ::rename(préparé.c_str(), dossier.c_str()) == 0)) {
    const int cause = errno;
    const bool occupé = guet.regarder();
    // Some network file systems refuse a rename onto a folder with a cause of their own (sshfs:
    // EPERM): refused again and again with no lock there, the folder cannot be written.
    if (!occupé && cause != EEXIST && cause != ENOTEMPTY && ++refusssansverrou >= 3) {
      raison = cause;
      break;
    }
    if (Horloge::now() > limite) {
      raison = EBUSY;
      break;
    }
    if (!occupé)
      continue; // let go meanwhile
    if (guet.abandonné(délais.immobilité))
      cassé = écarter(guet.carte()) || cassé;
    else
      std::this_thread::sleep_for(pause);
  }
  if (!tenu)
    supprimer(préparé);
  préparé.clear();
}

Verrou::~Verrou() {
  // Taken from this one while it stalled: the lock there now is the next owner's.
  if (!tenu || lirecarte(dossier) != carte)
    return;
  écarter(carte);
}

bool Verrou::préparer() {
  std::string nom = nomunique(dossier);
  while (::mkdir(nom.c_str(), 0777) != 0) {
    if (errno != EEXIST) {
      raison = errno;
      return false;
    }
    nom = nomunique(dossier);
  }
  préparé = nom;
  if (écrirenouveau(préparé + "/" + nomcarte, carte) && écrirenouveau(préparé + "/" + jeton, {}))
    return true;
  raison = errno;
  supprimer(préparé);
  préparé.clear();
  return false;
}

// The lock moved aside at once, then looked at where no one else can reach it: removed when it
// holds the card it was moved for, put back otherwise (another took the place meanwhile).
bool Verrou::écarter(const std::string& cartevoulue) const {
  const std::string écarté = nomunique(dossier);
  if (!déplacer(dossier, écarté))
    return false; // someone else moved it first
  if (lirecarte(écarté) == cartevoulue) {
    supprimer(écarté);
    return true;
  }
  // Another lock took its place as well: the one moved aside is nobody's any more.
  if (!déplacer(écarté, dossier))
    supprimer(écarté);
  return false;
}

bool Verrou::battre() {
  if (!tenu || raison != 0)
    return false;
  if (::utimensat(AT_FDCWD, (dossier + "/" + jeton).c_str(), nullptr, 0) == 0 || errno != ENOENT)
    return true;
  raison = EBUSY;
  return false;
}

bool Verrou::écrire(const std::string& contenu, bool remplacer) {
  if (!tenu || raison != 0) {
    errno = raison;
    return false;
  }
  const std::string temporaire = dossier + "/" + jeton;
  const int descripteur = ::open(temporaire.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (descripteur >= 0 && placeratomique(descripteur, temporaire, chemin, contenu, remplacer))
    return true;
  // The temporary file is gone only with the lock.
  if (errno == ENOENT) {
    raison = EBUSY;
    errno = EBUSY;
  }
  return false;
}

std::optional<PropriétaireVerrou> propriétaireduverrou(const std::string& chemin) {
  return propriétaire(lirecarte(dossierverrou(chemin)));
}

void attendreverrou(const std::string& chemin, const DélaisVerrou& délais) {
  Guet guet(dossierverrou(chemin));
  const auto limite = Horloge::now() + délais.attente;
  while (guet.regarder() && Horloge::now() < limite && !guet.abandonné(délais.immobilité))
    std::this_thread::sleep_for(pause);
}

} // namespace abaquix
