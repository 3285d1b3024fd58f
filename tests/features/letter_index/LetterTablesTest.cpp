/*
 * Checks the map from a letter and genre to a table name, and the browse query built from a name.
 * kNames is the expected grid: one row per letter in list order, one column per genre in kGenres
 * order. Every pair must give exactly its listed name. An index outside the letter list gives no
 * table and an empty suffix. Letter tables and a whole-genre table are queried with the same ORDER
 * BY clause.
 */
#include "tables/LetterTables.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// Every letter's table in the five genres, in the order of the letter list.
const char* const kNames[kLetterCount][5] = {
    {"blea", "pia", "saa", "vaa", "zaa"},          {"blb", "pib", "sab", "vab", "zab"},
    {"blv", "piv", "sav", "vav", "zav"},           {"blg", "pig", "sag", "vag", "zag"},
    {"bld", "pid", "sad", "vad", "zad"},           {"ble", "pie", "sae", "vae", "zae"},
    {"blzh", "pizh", "sazh", "vazh", "zazh"},      {"blz", "piz", "saz", "vaz", "zaz"},
    {"bli", "pii", "sai", "vai", "zai"},           {"blk", "pik", "sak", "vak", "zak"},
    {"bll", "pil", "sal", "val", "zal"},           {"blm", "pim", "sam", "vam", "zam"},
    {"bln", "pin", "san", "van", "zan"},           {"blo", "pio", "sao", "vao", "zao"},
    {"blp", "pip", "sap", "vap", "zap"},           {"blr", "pir", "sar", "var", "zar"},
    {"bls", "pis", "sas", "vas", "zas"},           {"blt", "pit", "sat", "vat", "zat"},
    {"blu", "piu", "sau", "vau", "zau"},           {"blf", "pif", "saf", "vaf", "zaf"},
    {"blh", "pih", "sah", "vah", "zah"},           {"blc", "pic", "sac", "vac", "zac"},
    {"blch", "pich", "sach", "vach", "zach"},      {"blsh", "pish", "sash", "vash", "zash"},
    {"blsht", "pisht", "sasht", "vasht", "zasht"}, {"blae", "piae", "saae", "vaae", "zaae"},
    {"blju", "piju", "saju", "vaju", "zaju"},      {"blja", "pija", "saja", "vaja", "zaja"},
};

// Column order of kNames.
constexpr Genre kGenres[5] = {Genre::Fiction, Genre::Letters, Genre::TravelSketches,
                              Genre::Articles, Genre::Notebooks};

TEST(LetterTables, AllHundredFortyNamesAreDistinctAndAsListed) {
  QSet<QString> seen;
  for (int letter = 0; letter < kLetterCount; ++letter) {
    for (int g = 0; g < 5; ++g) {
      const auto name = LetterTable(kGenres[g], letter);
      // Asserting stops the test before an empty optional is dereferenced.
      ASSERT_TRUE(name.has_value());
      EXPECT_EQ(*name, QString::fromLatin1(kNames[letter][g])) << "letter " << letter;
      seen.insert(*name);
    }
  }
  // 28 letters times 5 genres give 140; any duplicate name would shrink the set.
  EXPECT_EQ(seen.size(), 140);
}

TEST(LetterTables, NoTableOutsideTheLetterList) {
  // -1 lies below the list, 28 is one past the last letter index and 1000 is far out.
  for (int index : {-1, 28, 1000}) {
    EXPECT_FALSE(LetterTable(Genre::Fiction, index).has_value()) << index;
    EXPECT_TRUE(LetterSuffix(Genre::Letters, index).isEmpty()) << index;
  }
}

TEST(LetterTables, BrowseQueryTexts) {
  // The query is the same whether the name comes from the first letter of one genre or the last
  // letter of another.
  EXPECT_EQ(LetterBrowseQuery(*LetterTable(Genre::Fiction, 0)),
            "SELECT * FROM blea ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(LetterBrowseQuery(*LetterTable(Genre::Notebooks, 27)),
            "SELECT * FROM zaja ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(WholeGenreQuery("bl"), "SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");
}

}  // namespace
