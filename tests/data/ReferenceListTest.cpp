/*
 * Checks the shipped reference list and letter list, and that the reference-list parser refuses a
 * text broken in one line. The shipped list is checked for its item count, a few fixed items, the
 * exact positions of its empty items, and the items that hold the genre captions. The refusal
 * cases edit one line of the good text with the fixture helpers, so each failure is traced to that
 * line and its rule.
 */
#include "TableFixture.h"
#include "data/LetterList.h"
#include "data/ReferenceList.h"

TEST(ReferenceList, ShippedListHasTheDocumentedStructure) {
  const QStringList& items = ShippedReferenceList().Items();
  ASSERT_EQ(items.size(), 67038);
  EXPECT_EQ(items[0], "УСЛОВНЫЕ СОКРАЩЕНИЯ");
  EXPECT_EQ(items[2], "авт. - авторское ");
  EXPECT_EQ(items[12], "посл. и погов. - пословица, поговорка");
  EXPECT_EQ(items[17], "церк. \u2013 церковное");
  for (int i = 2; i <= 17; ++i) EXPECT_FALSE(items[i].isEmpty()) << i;

  QList<int> blanks;
  for (int i = 0; i < items.size(); ++i)
    if (items[i].isEmpty()) blanks.append(i);
  QList<int> expected = {1};
  for (int i = 18; i <= 32; ++i) expected.append(i);
  expected += {34,    14309, 16483, 25086, 25088, 25476, 27785, 28973, 43481, 43893, 44169,
               44171, 45405, 46219, 53024, 53026, 53819, 61314, 62043, 62045, 67036, 67037};
  EXPECT_EQ(blanks, expected);
  // Each of the five genre captions must stand at the item position the parser's table gives it.
  for (int g = 0; g < 5; ++g)
    EXPECT_EQ(items[ReferenceList::kGenreCaptionItems[g]], GenreCaptions()[g]);
}

TEST(ReferenceList, RefusesABrokenList) {
  const QString good = ShippedText("reference_list.txt");
  const int header = 1;  // one comment line
  ExpectRefused([&] { ReferenceList::Parse(WithLine(good, header + 34, "Письма "), "r.txt"); },
                header + 34, "item 33 must be");
  ExpectRefused([&] { ReferenceList::Parse(WithLine(good, header + 35, "А"), "r.txt"); },
                header + 35, "item 34 must be");
  ExpectRefused([&] { ReferenceList::Parse(WithLine(good, header + 1, "Условные"), "r.txt"); },
                header + 1, "item 0 must be");
  ExpectRefused([&] { ReferenceList::Parse(WithLine(good, 100, "А\tБ"), "r.txt"); }, 100,
                "control character");
  ExpectRefused([&] { ReferenceList::Parse(good + "\n", "r.txt"); }, 0,
                "expected 67038 items, found 67039");
}

TEST(LetterList, HoldsTheTwentyEightInitialLetters) {
  const QStringList& letters = LetterListItems();
  ASSERT_EQ(letters.size(), 28);
  EXPECT_EQ(letters.first(), "А");
  EXPECT_EQ(letters[22], "Ч");
  EXPECT_EQ(letters.last(), "Я");
  // The five letters that begin no word are left out of the 33-letter alphabet, which leaves the
  // 28 counted above.
  for (const char* absent : {"Ё", "Й", "Ъ", "Ы", "Ь"}) EXPECT_FALSE(letters.contains(absent));
}
