/*
 * Checks the code page 1251 conversions. Every one of the 256 byte values decodes to a single
 * character and encodes back to the same byte. A character with no place in the code page encodes
 * as one question mark.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Cp1251.h"

namespace {

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  const QString text = FromCp1251(all);
  // Exactly one character per byte, otherwise every later position would shift.
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(ToCp1251(text), all);
}

TEST(Cp1251, KnownLettersAndUnmappableCharacters) {
  EXPECT_EQ(FromCp1251(QByteArray("\xC0\xFF\xA8\xB8\xB9")), QString::fromUtf8("АяЁё№"));
  struct Case {
    const char* utf8;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"Слово", QByteArray("\xD1\xEB\xEE\xE2\xEE")},
      {"α", QByteArray("?")},
      {"a€b", QByteArray("a\x88"
                         "b")},
      {"日本", QByteArray("??")},
      {"x😀y", QByteArray("x?y")},  // a surrogate pair is one character
  };
  for (const auto& c : cases) EXPECT_EQ(ToCp1251(QString::fromUtf8(c.utf8)), c.bytes) << c.utf8;
}

}  // namespace
