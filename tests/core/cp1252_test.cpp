/*
 * Checks the conversions between cp1252 and UTF-16: bytes survive the way out and back, no two
 * share a character, and a character outside cp1252 becomes "?".
 */
#include <gtest/gtest.h>

#include "files/cp1252.h"

using namespace abaquix;

TEST(Cp1252, EveryByteRoundTrips) {
  std::string tous;
  for (int octet = 0; octet < 256; ++octet)
    tous.push_back(static_cast<char>(octet));
  const std::u16string texte = versutf16(tous);
  EXPECT_EQ(depuisutf16(texte), tous);
  for (std::size_t i = 0; i < texte.size(); ++i)
    for (std::size_t j = i + 1; j < texte.size(); ++j)
      ASSERT_NE(texte[i], texte[j]) << "bytes " << i << " and " << j << " share a character";
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(unicodede(148), u'\u201D') << "the progress byte of a mark of 100";
  EXPECT_EQ(unicodede(0x80), u'\u20AC');
  EXPECT_EQ(unicodede(0xE9), u'é');
  EXPECT_EQ(unicodede(0x81), u'\u0081') << "undefined bytes keep their value";
  // Narrow literals must be compiled as cp1252: in UTF-8 the ç would take two bytes.
  EXPECT_EQ(std::string("Leçon"), std::string("Le\xE7on")) << "core literals are cp1252";
  EXPECT_EQ(depuisutf16(u"\u4E2D"), "?");
}
