// The 140 stored texts of the letter tables in address order: each names the letter index's
// table in capitals, save the one fiction А text written as it always was.
#include <gtest/gtest.h>

#include "tables/LetterAddressOrderQuery.h"

namespace {

// The expected text is built from LetterTable's own name, upper-cased, so the stored texts are
// checked against the table list itself; a failing pair is reported by its genre prefix and letter
// index.
TEST(LetterAddressOrderQueryTest, EveryTextNamesItsLetterTableInCapitals) {
  int checked = 0;
  for (Genre genre :
       {Genre::Fiction, Genre::Letters, Genre::TravelSketches, Genre::Articles, Genre::Notebooks}) {
    for (int letter = 0; letter < kLetterCount; ++letter) {
      // Fiction's first letter is skipped here because its text differs in case and has no space
      // after the comma; TabulatedExamples pins that text exactly.
      if (genre == Genre::Fiction && letter == 0) continue;
      EXPECT_EQ(*LetterAddressOrderQuery(genre, letter),
                QStringLiteral("SELECT * FROM ") + LetterTable(genre, letter)->toUpper() +
                    QStringLiteral(" ORDER BY Address, Word"))
          << GenrePrefix(genre).toStdString() << " " << letter;
      ++checked;
    }
  }
  // Five genres times kLetterCount letters, less the one skipped: with 28 letters that is 5 × 28 −
  // 1 = 139.
  EXPECT_EQ(checked, 139);
}

TEST(LetterAddressOrderQueryTest, TabulatedExamples) {
  EXPECT_EQ(*LetterAddressOrderQuery(Genre::Fiction, 0),
            "SELECT * FROM blea ORDER BY Address,Word");
  EXPECT_EQ(*LetterAddressOrderQuery(Genre::Fiction, 1),
            "SELECT * FROM BLB ORDER BY Address, Word");
  EXPECT_EQ(*LetterAddressOrderQuery(Genre::Letters, 22),
            "SELECT * FROM PICH ORDER BY Address, Word");
  EXPECT_EQ(*LetterAddressOrderQuery(Genre::Notebooks, 24),
            "SELECT * FROM ZASHT ORDER BY Address, Word");
  EXPECT_EQ(*LetterAddressOrderQuery(Genre::Notebooks, 0),
            "SELECT * FROM ZAA ORDER BY Address, Word");
}

TEST(LetterAddressOrderQueryTest, NoTextOutsideTheLetters) {
  // An index below zero or at kLetterCount gives an empty result that tests false, so a caller
  // must check it before applying `*` as the other tests do.
  EXPECT_FALSE(LetterAddressOrderQuery(Genre::Fiction, -1));
  EXPECT_FALSE(LetterAddressOrderQuery(Genre::Letters, kLetterCount));
}

}  // namespace
