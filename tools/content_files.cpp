/*
 * Turns the parsed sources into the bytes of the four shipped files, and throws Erreursource when
 * a source breaks a rule checked here. The lessons and sequences become fixed-width records padded
 * with blanks, where position alone tells a reader what it has. The guide and the annexes are
 * running text that passes through liaisons, then lignesdos. The four public functions share no
 * state; where a Session is needed it is a local one, used for its catalogues or as the place
 * where nombreleçon leaves its results.
 */
#include "tools/content_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <string_view>

#include "files/lessons.h"
#include "files/sequences.h"
#include "session/lesson_list.h"
#include "session/session.h"

namespace abaquix::contenu {

namespace {

constexpr std::size_t largeurfait = 6;
// Whole facts per block. zonefaits joins the facts with no padding between blocks, so taillebloc
// has to be a multiple of largeurfait for the blocks to be filled exactly.
constexpr std::size_t faitsparbloc = taillebloc / largeurfait;
constexpr std::size_t nombrefaits = nombreblocs * faitsparbloc;
constexpr long premièrepartie = nombreleçons + 1;

std::string àdroite(const std::string& texte, std::size_t largeur) {
  // The min keeps the unsigned subtraction from wrapping: "17" in 4 columns gets two spaces, and a
  // text wider than the column comes back uncut.
  return std::string(largeur - std::min(largeur, texte.size()), ' ') + texte;
}

Session sessioncatalogue() {
  Session s;
  s.initialiservaleurs();
  remplircatalogues(s);
  return s;
}

// Every lesson of the catalogue once, with the catalogue's symbol; nothing else below 401.
void vérifiernuméros(const std::vector<Ligneleçon>& leçons) {
  const Session s = sessioncatalogue();
  std::map<long, int> vus;
  for (const Ligneleçon& l : leçons) {
    const std::string où = "record " + std::to_string(l.numéro);
    if (l.numéro < 1 || ++vus[l.numéro] > 1)
      throw Erreursource(où + ": a number below 1 or given twice");
    const std::optional<PlaceCatalogue> place = placeducatalogue(s, static_cast<int>(l.numéro));
    // Below premièrepartie the row must carry the catalogue's sign; from there on, or when the
    // catalogue has no place for the number, it must carry the word "partie".
    const std::string attendu =
        l.numéro < premièrepartie && place ? std::string(1, place->symbole) : std::string("partie");
    if (l.symbole != attendu)
      throw Erreursource(où + ": the symbol column disagrees with the catalogue");
  }
  // Only catalogue numbers must all be present. A gap among the parts is accepted and becomes a
  // blank record in fichierleçons.
  for (long n = 1; n < premièrepartie; ++n)
    if (!vus.contains(n))
      throw Erreursource("lesson " + std::to_string(n) + " of the catalogue has no row");
}

std::vector<std::string> touslesfaits(const Sources& sources) {
  std::vector<std::string> faits;
  // The order of the groups, and of the facts within them, gives each fact its number; annexe2
  // counts in the same order.
  for (const Groupefaits& groupe : sources.faits)
    faits.insert(faits.end(), groupe.faits.begin(), groupe.faits.end());
  return faits;
}

std::string zonefaits(const Sources& sources) {
  const std::vector<std::string> faits = touslesfaits(sources);
  if (faits.size() != nombrefaits)
    throw Erreursource("facts.txt: " + std::to_string(nombrefaits) + " facts expected, " +
                       std::to_string(faits.size()) + " found");
  std::string zone;
  for (std::string fait : faits) {
    if (fait.size() > largeurfait)
      throw Erreursource("facts.txt: \"" + fait + "\" is longer than 6 characters");
    // Each fact takes exactly six characters, so that fact n starts at offset (n - 1) * 6: fact 11
    // at 60.
    fait.resize(largeurfait, ' ');
    zone += fait;
  }
  return zone;
}

// ---- Line breaks

constexpr char insécable = '\xA0';

bool lettre(char c) {
  const auto u = static_cast<unsigned char>(c);
  // The codes are cp1252: 0x8C and 0x9C are Œ and œ, and the accented letters start at 0xC0, with
  // × (0xD7) and ÷ (0xF7) among them. The unsigned cast is needed because isalpha is undefined for
  // negative values.
  return std::isalpha(u) || u == 0x8C || u == 0x9C || (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}
bool chiffre(char c) {
  return c >= '0' && c <= '9';
}
bool blanc(char c) {
  // Counts spaces that liaisons has already changed. In "5 x 3" the first space is bound because x
  // is a letter after a number; x must still be seen as standing alone for the second to be bound.
  return c == ' ' || c == insécable;
}

// The spaces no line may break at become no-break spaces: after a number, before the word it
// counts ("1 leçon", "40 élèves"), and after a sign standing alone, before what it works on
// ("- soustraction", "17 - 9"). Both the guide screen and the printed guide break lines only at
// plain spaces.
std::string liaisons(std::string texte) {
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const std::size_t suite = texte.find_first_not_of(' ', i);
    // Spaces at the end of a line or of the text stay plain, having no word to be bound to.
    if (texte[i] != ' ' || suite == std::string::npos ||
        std::isspace(static_cast<unsigned char>(texte[suite])))
      continue;
    std::size_t chiffres = i;
    while (chiffres > 0 && chiffre(texte[chiffres - 1]))
      --chiffres;
    // The digits must not continue a word: "40 élèves" is bound, "B2 cases" is not.
    const bool nombre =
        chiffres < i && (chiffres == 0 || !lettre(texte[chiffres - 1])) && lettre(texte[suite]);
    const bool signe =
        i > 0 && std::string_view("+-\xB1x\xF7*=").find(texte[i - 1]) != std::string_view::npos &&
        (i == 1 || blanc(texte[i - 2]) || texte[i - 2] == '\n');
    // The run is replaced by as many characters, so the length of the text and the later indexes
    // hold.
    if (nombre || signe)
      texte.replace(i, suite - i, suite - i, insécable);
    // Goes on at the character after the run, which is thus judged once, by what precedes its
    // first space.
    i = suite - 1;
  }
  return texte;
}

std::string lignesdos(const std::string& texte) {
  std::string dos;
  for (const char c : texte) {
    // Existing carriage returns are dropped first, so a text already in CR LF does not get them
    // doubled.
    if (c == '\r')
      continue;
    if (c == '\n')
      dos += '\r';
    dos += c;
  }
  // The last line is always ended; an empty text gives a single CR LF.
  if (!dos.ends_with("\r\n"))
    dos += "\r\n";
  return dos;
}

// ---- Annexes

std::string nombre(long n) {
  return std::to_string(n);
}

// "5, 14, 7 et 15"
std::string énumération(const std::vector<std::string>& éléments) {
  std::string texte;
  for (std::size_t i = 0; i < éléments.size(); ++i) {
    if (i > 0)
      texte += i + 1 == éléments.size() ? " et " : ", ";
    texte += éléments[i];
  }
  return texte;
}

std::string nomenregistrement(long numéro) {
  return (numéro < premièrepartie ? "leçon\u00A0" : "partie\u00A0") + nombre(numéro);
}

// What a teacher needs beside the description: the parts of a review, the facts of a table lesson.
std::string précision(const Ligneleçon& l) {
  // For a review, the four limits of the record are not bounds but the numbers of its parts,
  // listed as maximum1, minimum1, maximum2, minimum2.
  if (l.fiche.typeleçon == typecomposé)
    return "Parties : " +
           énumération({nomenregistrement(l.fiche.maximum1), nomenregistrement(l.fiche.minimum1),
                        nomenregistrement(l.fiche.maximum2), nomenregistrement(l.fiche.minimum2)}) +
           ".";
  if (l.fiche.typeleçon == typetablesexercice)
    return "Faits\u00A0" + nombre(l.fiche.minimum1) + " à " + nombre(l.fiche.maximum1) +
           " de l'annexe 2.";
  if (l.fiche.typeleçon == typetablesjeu)
    return "Faits de l'annexe 2 jusqu'au fait\u00A0" + nombre(l.fiche.maximum1) + ".";
  return {};
}

std::string ligneleçon(long numéro, char symbole, const std::string& description) {
  return àdroite(nombre(numéro), 4) + "  " + symbole + "  " + description + "\n";
}

const Ligneleçon& ligne(const std::vector<Ligneleçon>& leçons, long numéro) {
  // The result refers into `leçons`, so it is valid only while that vector lives unchanged. A
  // missing number throws instead of leaving a gap in the annexe.
  const auto trouvée = std::find_if(leçons.begin(), leçons.end(),
                                    [numéro](const Ligneleçon& l) { return l.numéro == numéro; });
  if (trouvée == leçons.end())
    throw Erreursource("record " + nombre(numéro) + " is named but has no row");
  return *trouvée;
}

std::string annexe1(const Sources& sources) {
  const Session s = sessioncatalogue();
  std::string texte = "ANNEXE 1 : LES 400 LEÇONS\n\n"
                      "Les leçons sont rangées par activité, comme sur les grilles du choix des "
                      "leçons ; leur numéro suit la difficulté. Le signe qui suit le numéro est "
                      "celui des grilles : + addition, - soustraction, ± addition ou soustraction, "
                      "x multiplication, ÷ division, * révision des opérations.\n";
  for (std::size_t activité = 0; activité < s.catalogues.size(); ++activité) {
    const std::string& catalogue = s.catalogues[activité];
    texte += "_\n" + s.activités[activité] + " (" +
             nombre(static_cast<long>(catalogue.size() / 4)) + " leçons)\n\n";
    // A catalogue is a string of four-character entries, a sign then three digits: "+017" is
    // lesson 17, an addition.
    for (std::size_t p = 0; p + 4 <= catalogue.size(); p += 4) {
      const Ligneleçon& l = ligne(sources.leçons, std::stol(catalogue.substr(p + 1, 3)));
      texte += ligneleçon(l.numéro, catalogue[p], l.description);
      if (const std::string ajout = précision(l); !ajout.empty())
        texte += "         " + ajout + "\n";
    }
  }
  texte +=
      "_\nLes parties des leçons de révision\n\n"
      "Une leçon de révision fait travailler tour à tour ses quatre parties. Certaines parties "
      "sont des leçons du catalogue ; les autres sont les enregistrements suivants.\n\n";
  for (const Ligneleçon& l : sources.leçons)
    if (l.numéro >= premièrepartie)
      texte += àdroite(nombre(l.numéro), 4) + "  " + l.description + "\n";
  return texte;
}

// "17 - 9 = 8", held whole on its line.
std::string faitlisible(const std::string& fait) {
  std::string texte;
  for (const char c : fait) {
    // The signs are bound on both sides here because the stored facts have no spaces for liaisons
    // to change.
    const bool signe = c == '+' || c == '-' || c == 'x' || c == '/' || c == '=';
    if (signe)
      texte += insécable;
    texte += c == '/' ? std::string("÷") : std::string(1, c);
    if (signe)
      texte += insécable;
  }
  return texte;
}

std::string annexe2(const Sources& sources) {
  Session s;
  std::string texte = "ANNEXE 2 : LES SUITES DE LEÇONS ET LES FAITS DES TABLES\n\n"
                      "Les suites de leçons livrées avec le logiciel\n\n"
                      "Un élève inscrit sur une suite fait ses leçons dans l'ordre de la liste. "
                      "Le menu « Gestionnaire », « Créer une séquence de leçons », permet de les "
                      "modifier ou d'en créer d'autres (32 au plus).\n\n";
  for (std::size_t k = 0; k < sources.séquences.size(); ++k) {
    const Séquencesource& séquence = sources.séquences[k];
    // Called for its effect on the session: travail4, printed just below, then holds the number of
    // lessons in this list.
    nombreleçon(s, séquence.liste);
    texte += "Suite\u00A0" + nombre(static_cast<long>(k + 1)) + " : " + séquence.titre + ", " +
             nombre(s.travail4) + " leçons\n         " + séquence.liste + "\n";
  }
  texte += "_\nLes faits des tables\n\n"
           "Les jeux de tables et les leçons du nombre manquant posent les faits suivants, "
           "numérotés de 1 à 270. Le jeu de tables retient pour chaque élève les faits qu'il "
           "maîtrise (à partir du fait 11) et revient sur les autres ; les faits 265 à 270 ne "
           "sont pas posés par le jeu.\n\n";
  long premier = 1;
  for (const Groupefaits& groupe : sources.faits) {
    // The numbering runs on through the groups: ten facts starting at 1 end at 10, and the next
    // group starts at 11. The ranges printed by précision refer to these numbers.
    const long dernier = premier + static_cast<long>(groupe.faits.size()) - 1;
    std::vector<std::string> faits;
    std::transform(groupe.faits.begin(), groupe.faits.end(), std::back_inserter(faits),
                   faitlisible);
    texte += (dernier > premier ? "Faits\u00A0" + nombre(premier) + " à " + nombre(dernier)
                                : "Fait\u00A0" + nombre(premier)) +
             " : " + groupe.titre + "\n         ";
    for (std::size_t i = 0; i < faits.size(); ++i)
      texte += (i > 0 ? " ;  " : "") + faits[i];
    texte += "\n";
    premier = dernier + 1;
  }
  return texte;
}

// Every item of a shipped list stands for lessons: the notation would drop a mistyped one silently.
void vérifierliste(Session& s, const Séquencesource& séquence) {
  std::string_view reste = séquence.liste;
  while (!reste.empty()) {
    const std::size_t virgule = reste.find(',');
    // Each item is counted alone, since the total for the whole list would hide one that adds
    // nothing.
    nombreleçon(s, reste.substr(0, virgule));
    if (s.travail4 == 0)
      throw Erreursource("sequences.txt: an item of \"" + séquence.titre +
                         "\" stands for no lesson");
    // The last item is handled apart: npos + 1 wraps to 0, and the loop would read the same item
    // for ever.
    reste = virgule == std::string_view::npos ? std::string_view() : reste.substr(virgule + 1);
  }
}

} // namespace

std::string fichierleçons(const Sources& sources) {
  // Must come first: it guarantees that the list is not empty and that no number is below 1, which
  // back() and the index numéro - 1 rely on.
  vérifiernuméros(sources.leçons);
  std::string contenu = zonefaits(sources);
  const long dernier = sources.leçons.back().numéro;
  std::vector<std::string> enregistrements(static_cast<std::size_t>(dernier),
                                           std::string(tailleenregistrement, ' '));
  // Record n goes to index n - 1, whatever the order of the rows; numbers without a row keep their
  // blanks, so later records do not shift.
  for (const Ligneleçon& l : sources.leçons)
    enregistrements[static_cast<std::size_t>(l.numéro - 1)] = écrirefiche(l.fiche);
  for (const std::string& e : enregistrements)
    contenu += e;
  return contenu;
}

std::string fichierséquences(const Sources& sources) {
  if (sources.séquences.size() > static_cast<std::size_t>(nombreséquences))
    throw Erreursource("sequences.txt: more than 32 sequences");
  Session s;
  std::string titres, listes;
  for (const Séquencesource& séquence : sources.séquences) {
    if (séquence.titre.size() > static_cast<std::size_t>(longueurtitre))
      throw Erreursource("sequences.txt: the title \"" + séquence.titre +
                         "\" passes 25 characters");
    vérifierliste(s, séquence);
    // vérifierliste left the session on the last item alone, so the whole list is read again
    // before chaîne1 is taken.
    nombreleçon(s, séquence.liste);
    const std::string normalisée = s.chaîne1;
    std::string sansespaces = normalisée;
    std::erase(sansespaces, ' ');
    // The limit applies to the list without its spaces, but listestockée receives the normalised
    // form with them.
    if (sansespaces.size() > static_cast<std::size_t>(longueurliste))
      throw Erreursource("sequences.txt: the list of \"" + séquence.titre + "\" is too long");
    titres += séquence.titre;
    // Pads the title just added to its full width: one of 10 characters gets 15 blanks, and the
    // next starts on a multiple of 25.
    titres.resize(titres.size() + longueurtitre - séquence.titre.size(), ' ');
    listes += listestockée(normalisée);
  }
  titres.resize(longueurtitres, ' ');
  listes.resize(static_cast<std::size_t>(longueurliste) * nombreséquences, ' ');
  // emplacementliste counts from 1, hence the - 1. With 800 bytes of titles and a first list at
  // position 1001, the filler is 200 bytes.
  const std::string inutilisé(static_cast<std::size_t>(emplacementliste(1) - 1) - titres.size(),
                              ' ');
  return titres + inutilisé + listes;
}

std::string fichierguide(const Sources& sources) {
  return lignesdos(liaisons(sources.guide));
}

std::string fichierannexes(const Sources& sources) {
  // Both annexes are joined before the conversion, so that the same rules for spaces and line ends
  // apply to the whole text.
  return lignesdos(
      liaisons("ANNEXES DU GUIDE D'ABAQUIX\n\n"
               "Annexe 1 : les 400 leçons, par activité, et les parties des leçons de révision.\n"
               "Annexe 2 : les suites de leçons livrées et les faits des tables.\n"
               "_\n" +
               annexe1(sources) + "_\n" + annexe2(sources)));
}

} // namespace abaquix::contenu
