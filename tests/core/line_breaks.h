#pragma once
// The line breaks a reader must never meet in the guide and its annexes, on screen or on paper:
// a sign standing alone left at the end of a line ("... -" / "soustraction"), or a number at the
// end of a line whose word starts the next ("40" / "élèves"). Texts in cp1252 bytes.

#include <optional>
#include <string>
#include <string_view>

namespace abaquix::test {

inline bool lettrecp1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == 0x8C || u == 0x9C ||
         (u >= 0xC0 && u != 0xD7 && u != 0xF7);
}

inline std::string_view sansblancs(std::string_view texte) {
  const std::size_t début = texte.find_first_not_of(" \xA0\t");
  if (début == std::string_view::npos)
    return {};
  return texte.substr(début, texte.find_last_not_of(" \xA0\t") - début + 1);
}

// What is wrong with breaking a line of text between `avant` and `après`, or nothing.
inline std::optional<std::string> coupuremauvaise(std::string_view avant, std::string_view après) {
  const std::string_view fin = sansblancs(avant);
  const std::string_view suite = sansblancs(après);
  if (fin.empty() || suite.empty())
    return std::nullopt;
  const std::string_view signes = "+-\xB1x\xF7*=";
  if (signes.find(fin.back()) != std::string_view::npos &&
      (fin.size() == 1 || fin[fin.size() - 2] == ' ' ||
       fin[fin.size() - 2] == static_cast<char>(0xA0)))
    return "a sign left at the end of " + std::string(fin);
  std::size_t chiffres = 0;
  while (chiffres < fin.size() && fin[fin.size() - 1 - chiffres] >= '0' &&
         fin[fin.size() - 1 - chiffres] <= '9')
    ++chiffres;
  if (chiffres > 0 && (chiffres == fin.size() || !lettrecp1252(fin[fin.size() - 1 - chiffres])) &&
      lettrecp1252(suite.front()))
    return "a number parted from its word: " + std::string(fin) + " / " + std::string(suite);
  return std::nullopt;
}

} // namespace abaquix::test
