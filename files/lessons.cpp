/*
 * Reads and formats lesson records, and finds where a lesson stands in the catalogues. lireleçon
 * locates a record or a fact block in the file, leaves the raw bytes in the session and, for a
 * record, decodes them with lirefiche. Both lirefiche and écrirefiche take the layout from
 * chaquechamp, so a change there affects reading and writing together. placeducatalogue searches
 * the session's copy of the catalogues, which remplircatalogues must have filled beforehand.
 */
#include "files/lessons.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "files/fields.h"
#include "files/file_io.h"

namespace abaquix {

namespace {

// The four catalogue strings: a symbol, then the lesson number on three digits, for every lesson.
const std::array<std::string, 4> lescatalogues = {
    // Additions et soustractions
    "+001+002+003+004+005+006+007+008+009+010+011-012-013-014-015+016+017±018-019-020"
    "-021-022±023+025+026-028-029-031±034+037+038-041-043-047-049±050-053-055±058±062"
    "+070+071-073-074+079+080-082-083±085+086+088+091+092-094-095-097-098+100+103+104"
    "-106-109-110+112+113+116±118+119+121±122+125-127-128-130+131-133-134±136±139+142"
    "-143±149+160+161-163-164±170±173±178+181+182-184-185+196-197+199+200-202-203±208"
    "±214±230±242±278±307±321-334",
    // Multiplications et divisions
    "x145x146x148x151x152x157x158x166x167x175x176x187x188x193x194x205x206x209x211x212"
    "x217÷218÷220÷221x223x224÷226÷227÷232÷233x235*236÷238÷239x241÷244÷245÷247x251÷253"
    "÷254*256x257÷259÷260x263x265x266*268÷271÷272x274x275x277*281÷283÷284x286x287÷289"
    "÷290*293x295÷298÷299x301÷302*305÷308x311÷313÷314*316x320÷322*323x325÷326x328*329"
    "x331÷332÷335÷337*338x340÷341x343÷344*345x349÷350x352÷353x355*356÷359÷361÷363*364"
    "÷365÷367*368÷369÷371÷373*374x375÷376x379÷380*381x383÷385x386*387÷389x391÷392*393"
    "x395÷397*399*400",
    // Calcul mental
    "±032+035±040+044±046+052±056±059±061±064±065±067±068±076±077±089±101±107±115±124"
    "±137±140±154±155±169±172+179+190±191+215+229+248*250*262+269*280+292*296+304*310"
    "+317*319+327±333+339*346±347+351±357*358+362+370+377+382±388±394±398",
    // Jeux de tables
    "+024+027+030+033+036+039+042+045-048-051-054-057-060-063-066-069-072-075+078+081"
    "+084+087+090+093+096+099+102+105-108-111-114-117-120-123-126-129-132-135-138-141"
    "-144-147-150-153x156x159x162x165x168x171x174x177x180x183x186x189x192x195x198x201"
    "x204x207x210x213x216x219x222x225x228x231x234x237÷240÷243÷246÷249÷252÷255÷258÷261"
    "÷264÷267÷270÷273÷276÷279÷282÷285÷288÷291÷294÷297÷300÷303÷306÷309÷312÷315÷318÷324"
    "÷330÷336÷342÷348÷354÷360÷366÷372÷378÷384÷390÷396",
};

} // namespace

// The start is clamped to the record's size because substr throws beyond it. With a record of 20
// bytes, the field that starts at 25 is read from an empty text instead.
FicheLeçon lirefiche(std::string_view enregistrement) {
  FicheLeçon fiche;
  chaquechamp(fiche, [&](auto& champ, std::size_t début, std::size_t largeur, const char*) {
    champ = static_cast<std::remove_reference_t<decltype(champ)>>(
        valeurchiffres(enregistrement.substr(std::min(début, enregistrement.size()), largeur)));
  });
  return fiche;
}

// The start positions are ignored: fields are appended one after another, which is right only
// while chaquechamp lists them in order and without gaps. The value 42 in a width of 5 becomes
// three spaces and "42". The widths add up to 29, and the final resize supplies the thirtieth
// byte.
std::string écrirefiche(const FicheLeçon& fiche) {
  std::string octets;
  chaquechamp(fiche, [&](auto champ, std::size_t, std::size_t largeur, const char*) {
    const std::string chiffres = std::to_string(champ);
    octets += std::string(largeur - std::min(largeur, chiffres.size()), ' ') +
              chiffres.substr(0, largeur);
  });
  octets.resize(tailleenregistrement, ' ');
  return octets;
}

std::string cheminleçons(const Session& s) {
  return trouverfichier(s.dossierprogramme, nomfichierleçons);
}

// Positions count from 1. Block 0 starts at 1 and block 8 at 8 x 180 + 1 = 1441; record 1 follows
// at 9 x 180 + 1 = 1621 and record 2 at 1651.
int16 lireleçon(Session& s, int16 numéro, int16 bloc, int16& index) {
  s.travail1 = 0;
  const bool enregistrement = bloc == enregistrementleçon;
  const std::size_t longueur = enregistrement ? tailleenregistrement : taillebloc;
  // The records follow the fact blocks, record 1 first; the blocks are numbered from 0.
  const long position =
      enregistrement ? long{nombreblocs} * taillebloc + (numéro - 1L) * tailleenregistrement + 1
                     : long{numéro} * taillebloc + 1;
  // Blanked before any check, so after a failure the buffer holds spaces of the expected length
  // and not the previous lesson.
  s.tamponleçon.assign(longueur, ' ');

  // Record 0 and below would fall in the fact area; the arrays hold five entries.
  if (enregistrement && (numéro < 1 || index < 0 || index > 4))
    return s.travail1 = 1;
  const std::optional<std::string> octets = lireplage(cheminleçons(s), position, longueur);
  if (!octets)
    return s.travail1 = 1;
  s.tamponleçon = *octets;

  // `index` moves only after a successful record read, so a caller can pass the same variable
  // again to fill the next entry. A fact block neither checks nor changes it.
  if (enregistrement) {
    s.fiches[static_cast<std::size_t>(index)] = lirefiche(s.tamponleçon);
    ++index;
  }
  return s.travail1;
}

void remplircatalogues(Session& s) {
  s.catalogues = lescatalogues;
}

// In a catalogue that opens "+001+002+003", lesson 3 is found at position 9, and (9 - 1) / 4 gives
// entry 2. The calculation needs each symbol to take a single byte. The symbols between the
// numbers keep a match from straddling two entries.
int entréecatalogue(const std::string& catalogue, int leçon) {
  // Outside this range a number does not fit the three digits of an entry.
  if (leçon < 0 || leçon > 999)
    return -1;
  const std::size_t p = catalogue.find(troischiffres(leçon));
  // Each entry is a symbol and three digits, so a match opens at 4 x entry + 1.
  if (p == std::string::npos || p < 1)
    return -1;
  return static_cast<int>((p - 1) / 4);
}

// The catalogues are searched in order, and the first one that holds the lesson decides the
// activity.
std::optional<PlaceCatalogue> placeducatalogue(const Session& s, int leçon) {
  for (std::size_t activité = 0; activité < s.catalogues.size(); ++activité) {
    const std::string& catalogue = s.catalogues[activité];
    const int entrée = entréecatalogue(catalogue, leçon);
    if (entrée >= 0)
      return PlaceCatalogue{static_cast<int>(activité),
                            catalogue[static_cast<std::size_t>(entrée) * 4]};
  }
  return std::nullopt;
}

} // namespace abaquix
