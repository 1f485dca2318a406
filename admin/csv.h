#pragma once
// Text files as spreadsheets write them: the encoding told from the bytes (UTF-8 with or without
// a byte-order mark, UTF-16 with one, else code page 1252), records of fields cut by a separator
// with double-quoted fields, and the writing of such records.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace abaquix {

// The text of `octets` in UTF-16; nothing when the bytes are not text (a NUL or other control
// characters outside an UTF-16 file).
std::optional<std::u16string> décodertexte(const std::string& octets);

// One record of a CSV file and the line of the file it starts on (from 1).
struct Enregistrement {
  int ligne = 0;
  std::vector<std::u16string> champs;
};

// The separator a file uses: the one of semicolon, tab and comma found most often outside quotes
// in its first record that holds any; ';' when none.
char16_t séparateurprobable(const std::u16string& texte);
// The most lirecsv keeps of a text: records, fields of a record, characters of a field; what
// lies beyond is read through and left out.
struct BornesCsv {
  std::size_t enregistrements = SIZE_MAX;
  std::size_t champs = SIZE_MAX;
  std::size_t caractères = SIZE_MAX;
};

// The records of `texte`: a field in double quotes may hold the separator, line breaks and
// doubled quotes. Lines with nothing but separators and spaces are left out. `laissés`, when
// given, counts the records past `bornes.enregistrements`.
std::vector<Enregistrement> lirecsv(const std::u16string& texte, char16_t séparateur,
                                    const BornesCsv& bornes = {}, std::size_t* laissés = nullptr);

// A record as a French spreadsheet reads it: fields in UTF-8 cut by ';', quoted when they hold
// ';', '"' or a line break; the line ends with CR LF.
std::string lignecsv(const std::vector<std::string>& champsutf8);

} // namespace abaquix
