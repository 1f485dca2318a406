#include "files/journal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/cp1252.h"
#include "files/disk_names.h"
#include "files/fields.h"
#include "files/file_io.h"
#include "files/lock.h"
#include "files/student.h"

namespace abaquix {

namespace fs = std::filesystem;

namespace {

// Oldest first; entries of one moment in the order they came.
void trierparmoment(std::vector<EntréeJournal>& entrées) {
  std::stable_sort(
      entrées.begin(), entrées.end(),
      [](const EntréeJournal& a, const EntréeJournal& b) { return a.moment < b.moment; });
}

constexpr char séparateurchamps = ';';
constexpr std::size_t champs = 9;
// The shortest line an entry can be: the journal is counted once it may hold more than the
// maximum.
constexpr std::size_t lignelapluscourte = 40;

const std::string& motrésumé() {
  static const std::string mot = versutf8("r\xE9sum\xE9");
  return mot;
}

std::vector<std::string_view> couper(std::string_view ligne) {
  std::vector<std::string_view> morceaux;
  for (;;) {
    const std::size_t fin = ligne.find(séparateurchamps);
    morceaux.push_back(ligne.substr(0, fin));
    if (fin == std::string_view::npos)
      return morceaux;
    ligne.remove_prefix(fin + 1);
  }
}

std::optional<int> entier(std::string_view texte, int minimum, int maximum) {
  int valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() ||
      valeur < minimum || valeur > maximum)
    return std::nullopt;
  return valeur;
}

// "03/2025": the month of a summary.
std::optional<Date> liremois(std::string_view texte) {
  if (texte.size() != 7 || texte[2] != '/')
    return std::nullopt;
  const auto mois = entier(texte.substr(0, 2), 1, 12);
  const auto année = entier(texte.substr(3, 4), 1900, 9999);
  if (!mois || !année)
    return std::nullopt;
  return Date{*année, *mois, 1};
}

std::string textemois(const Date& date) {
  return textedate(date).substr(3);
}

// A name a line can hold: nothing that cuts a field or a line.
std::string nomsûr(std::string_view nom) {
  std::string sûr;
  for (const char c : nom.substr(0, 64))
    sûr += std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' ? c : '_';
  return sûr;
}

// ---- The file --------------------------------------------------------------------------------

// `longueur` bytes of the file from `début`.
std::optional<std::string> lireplage(int descripteur, off_t début, off_t longueur) {
  std::string contenu(static_cast<std::size_t>(longueur), '\0');
  std::size_t lu = 0;
  while (lu < contenu.size()) {
    const ssize_t n = ::pread(descripteur, contenu.data() + lu, contenu.size() - lu,
                              début + static_cast<off_t>(lu));
    if (n <= 0)
      return std::nullopt;
    lu += static_cast<std::size_t>(n);
  }
  return contenu;
}

bool raccourcir(int descripteur, off_t taille) {
  return ::ftruncate(descripteur, taille) == 0;
}

// The end of the file as it is to stay: its length up to its last line end (a write cut off by a
// crash or a full disk left the rest), and its last lines before that.
struct FinJournal {
  off_t longueur = 0;
  std::string dernièreslignes;
};

std::optional<FinJournal> lirefin(int descripteur, off_t taille) {
  constexpr off_t queue = 8192; // far more than the lines of one write
  const off_t début = std::max<off_t>(0, taille - queue);
  std::optional<std::string> lu = lireplage(descripteur, début, taille - début);
  if (!lu)
    return std::nullopt;
  std::size_t fin = lu->rfind('\n');
  if (fin == std::string::npos && début > 0) {
    // Something longer than any line of the journal: its end is looked for in the whole file.
    lu = lireplage(descripteur, 0, taille);
    if (!lu)
      return std::nullopt;
    fin = lu->rfind('\n');
    return FinJournal{fin == std::string::npos ? 0 : static_cast<off_t>(fin + 1), {}};
  }
  if (fin == std::string::npos)
    return FinJournal{};
  lu->resize(fin + 1);
  return FinJournal{début + static_cast<off_t>(fin + 1), std::move(*lu)};
}

std::string contenujournal(const std::vector<EntréeJournal>& entrées) {
  std::string contenu = entêtejournal();
  for (const EntréeJournal& e : entrées)
    contenu += lignejournal(e);
  return contenu;
}

std::vector<EntréeJournal> lirecontenu(std::string_view contenu) {
  std::vector<EntréeJournal> entrées;
  for (;;) {
    const std::size_t fin = contenu.find('\n');
    if (fin == std::string_view::npos)
      break; // unfinished: torn, or being written
    std::string_view ligne = contenu.substr(0, fin);
    if (ligne.ends_with('\r'))
      ligne.remove_suffix(1);
    if (auto entrée = lireentrée(ligne))
      entrées.push_back(std::move(*entrée));
    contenu.remove_prefix(fin + 1);
  }
  trierparmoment(entrées);
  return entrées;
}

// A journal grown past its maximum is written again with its oldest months summed up; the
// entries are on disk already, so a failure here loses nothing.
void résumersitroplong(int descripteur, Verrou& verrou, std::size_t maximum) {
  struct stat état {};
  if (::fstat(descripteur, &état) != 0 ||
      static_cast<std::size_t>(état.st_size) <= maximum * lignelapluscourte)
    return;
  const std::optional<std::string> contenu = lireplage(descripteur, 0, état.st_size);
  if (!contenu)
    return;
  std::vector<EntréeJournal> entrées = lirecontenu(*contenu);
  if (entrées.size() <= maximum)
    return;
  verrou.écrire(contenujournal(résumer(std::move(entrées), maximum)), true);
}

} // namespace

std::string cheminjournal(const std::string& fichierélève) {
  return fichierélève + std::string(extensionjournal);
}

std::string entêtejournal() {
  return std::string(marqueutf8) +
         versutf8("Date;Heure;Le\xE7on;Note (%);Points obtenus;Points possibles;Dur\xE9"
                  "e (s);Ordinateur;Le\xE7ons\r\n");
}

std::string lignejournal(const EntréeJournal& e) {
  const auto n = [](int valeur) { return std::to_string(valeur) + séparateurchamps; };
  std::string ligne = e.résumé ? textemois(e.moment.date) + séparateurchamps + motrésumé() + ";;"
                               : textedate(e.moment.date) + séparateurchamps +
                                     texteheure(e.moment.seconde) + séparateurchamps + n(e.leçon);
  return ligne + n(e.note) + n(e.obtenus) + n(e.possibles) + n(e.secondes) + nomsûr(e.machine) +
         séparateurchamps + std::to_string(e.leçons) + "\r\n";
}

std::optional<EntréeJournal> lireentrée(std::string_view ligne) {
  const std::vector<std::string_view> c = couper(ligne);
  if (c.size() != champs)
    return std::nullopt;
  EntréeJournal e;
  e.résumé = c[1] == motrésumé();
  const std::optional<Date> date = e.résumé ? liremois(c[0]) : liredate(c[0]);
  const std::optional<int> heure = e.résumé ? std::optional(0) : lireheure(c[1]);
  const std::optional<int> leçon = e.résumé ? std::optional(0) : entier(c[2], 1, nombreleçons);
  const auto note = entier(c[3], 0, 100);
  const auto obtenus = entier(c[4], 0, 1'000'000'000);
  const auto possibles = entier(c[5], 0, 1'000'000'000);
  const auto secondes = entier(c[6], 0, 2'000'000'000);
  const auto leçons = entier(c[8], 1, e.résumé ? 1'000'000 : 1);
  if (!date || !heure || !leçon || !note || !obtenus || !possibles || !secondes || !leçons ||
      (e.résumé && !c[2].empty()))
    return std::nullopt;
  e.moment = {*date, *heure};
  e.leçon = *leçon;
  e.note = *note;
  e.obtenus = *obtenus;
  e.possibles = *possibles;
  e.secondes = *secondes;
  e.machine = std::string(c[7]);
  e.leçons = *leçons;
  return e;
}

std::vector<EntréeJournal> lirejournal(const std::string& chemin) {
  const std::optional<std::string> contenu = lirefichier(chemin);
  return contenu ? lirecontenu(*contenu) : std::vector<EntréeJournal>{};
}

std::vector<EntréeJournal> résumer(std::vector<EntréeJournal> entrées, std::size_t maximum) {
  trierparmoment(entrées);
  if (entrées.size() <= maximum || entrées.empty())
    return entrées;
  const auto mois = [](const EntréeJournal& e) {
    return Date{e.moment.date.année, e.moment.date.mois, 1};
  };
  const Date encours = mois(entrées.back());
  // Lines left if every month up to and including each one were folded.
  std::map<Date, std::size_t> parmois;
  for (const EntréeJournal& e : entrées)
    ++parmois[mois(e)];
  std::size_t restantes = entrées.size();
  Date jusquà{};
  for (const auto& [m, n] : parmois) {
    if (restantes <= maximum * 3 / 4 || m == encours)
      break;
    restantes -= n - 1;
    jusquà = m;
  }
  std::map<Date, EntréeJournal> résumés;
  std::vector<EntréeJournal> gardées;
  for (EntréeJournal& e : entrées) {
    const Date m = mois(e);
    if (m > jusquà || jusquà == Date{}) {
      gardées.push_back(std::move(e));
      continue;
    }
    EntréeJournal& r = résumés[m];
    const long total = static_cast<long>(r.note) * r.leçons + static_cast<long>(e.note) * e.leçons;
    r.leçons = (r.résumé ? r.leçons : 0) + e.leçons;
    r.note = arrondipair(total, r.leçons);
    r.obtenus += e.obtenus;
    r.possibles += e.possibles;
    r.secondes += e.secondes;
    r.moment = {m, 0};
    r.résumé = true;
  }
  std::vector<EntréeJournal> résultat;
  for (auto& [m, r] : résumés) {
    r.machine.clear();
    résultat.push_back(std::move(r));
  }
  résultat.insert(résultat.end(), gardées.begin(), gardées.end());
  return résultat;
}

bool ajouterjournal(const std::string& chemin, const std::vector<std::string>& lignes,
                    std::size_t maximum) {
  Verrou verrou(chemin);
  if (!verrou.pris())
    return false;
  const int descripteur = ::open(disque(chemin).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descripteur < 0)
    return false;
  struct stat état {};
  const std::optional<FinJournal> fin =
      ::fstat(descripteur, &état) == 0 ? lirefin(descripteur, état.st_size) : std::nullopt;
  std::string texte = fin && fin->longueur == 0 ? entêtejournal() : std::string();
  // A line found at the end was written by a try whose success was not known (a network share
  // says a disk is full only at the close): it is not written twice.
  for (const std::string& ligne : lignes)
    if (!fin || fin->dernièreslignes.find(ligne) == std::string::npos)
      texte += ligne;
  // A lock taken from this writer while it stood still: another may be appending.
  const bool écrit = fin && verrou.battre() &&
                     (fin->longueur == état.st_size || raccourcir(descripteur, fin->longueur)) &&
                     écriretout(descripteur, texte, fin->longueur);
  if (!écrit && fin) {
    // Nothing of a failed write stays; a cut that fails too leaves a torn line, which the next
    // write cuts off and no reader takes for an entry.
    const int cause = errno;
    raccourcir(descripteur, fin->longueur);
    errno = cause;
  }
  if (écrit)
    résumersitroplong(descripteur, verrou, maximum);
  const bool fermé = ::close(descripteur) == 0;
  return écrit && fermé;
}

void consignerleçon(Session& s, int note) {
  if (!élèveàenregistrer(s) || s.prénom.empty() || s.nom.empty() || s.leçon < 1 ||
      s.leçon > nombreleçons)
    return;
  const auto fin = s.maintenant();
  EntréeJournal e;
  e.moment = momentlocal(fin);
  e.leçon = s.leçon;
  e.note = note;
  e.obtenus = s.pointsobtenus;
  e.possibles = s.pointspossibles;
  if (s.débutleçon != std::chrono::system_clock::time_point{} && fin > s.débutleçon)
    e.secondes = static_cast<int>(std::min<long long>(
        std::chrono::duration_cast<std::chrono::seconds>(fin - s.débutleçon).count(),
        2'000'000'000));
  e.machine = nommachine();
  if (s.journalenattente.size() >= attentemaximale)
    s.journalenattente.erase(s.journalenattente.begin());
  s.journalenattente.emplace_back(cheminjournal(s.fichierélève), lignejournal(e));
  écrirejournalenattente(s);
}

void écrirejournalenattente(Session& s) {
  std::vector<std::pair<std::string, std::string>> restantes;
  std::set<std::string> faits;
  for (const auto& [chemin, ligne] : s.journalenattente) {
    if (!faits.insert(chemin).second)
      continue;
    std::vector<std::string> lignes;
    for (const auto& [autre, l] : s.journalenattente)
      if (autre == chemin)
        lignes.push_back(l);
    if (!ajouterjournal(chemin, lignes))
      for (std::string& l : lignes)
        restantes.emplace_back(chemin, std::move(l));
  }
  s.journalenattente = std::move(restantes);
}

bool déplacerjournal(const std::string& ancien, const std::string& nouveau) {
  const std::string de = cheminjournal(ancien), vers = cheminjournal(nouveau);
  if (de == vers || !fichierexiste(de))
    return true;
  const Verrou verroude(de);
  Verrou verrouvers(vers);
  if (!verroude.pris() || !verrouvers.pris())
    return false;
  std::error_code erreur;
  if (!fichierexiste(vers)) {
    fs::rename(disque(de), disque(vers), erreur);
    return !erreur;
  }
  // A journal already there (left by a pupil of these names deleted elsewhere): both are kept,
  // each entry once.
  std::vector<EntréeJournal> toutes = lirejournal(vers);
  for (EntréeJournal& e : lirejournal(de))
    if (std::find(toutes.begin(), toutes.end(), e) == toutes.end())
      toutes.push_back(std::move(e));
  if (!verrouvers.écrire(contenujournal(résumer(std::move(toutes), entréesmaximum)), true))
    return false;
  return fs::remove(disque(de), erreur) || !erreur;
}

bool effacerjournal(const std::string& fichierélève) {
  const std::string chemin = cheminjournal(fichierélève);
  const Verrou verrou(chemin);
  std::error_code erreur;
  fs::remove(disque(chemin), erreur);
  return !erreur;
}

std::string nommachine() {
  return nomsûr(nomdelamachine());
}

} // namespace abaquix
