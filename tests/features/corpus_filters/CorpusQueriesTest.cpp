// The corpus queries and category filters as texts: every genre's letter tables in А..Я order,
// the fiction union in address order, and the filter texts as the category options give them.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tables/CorpusQueries.h"

namespace {

// The tables a union text names, in order.
QStringList UnionTables(const QString& text) {
  QStringList tables;
  static const QRegularExpression select(QStringLiteral("SELECT \\* FROM (\\w+)"));
  for (auto it = select.globalMatch(text); it.hasNext();) tables.append(it.next().captured(1));
  return tables;
}

TEST(CorpusQueriesTest, EachGenreUnitesItsTwentyEightLetterTablesInLetterOrder) {
  for (Genre genre :
       {Genre::Fiction, Genre::Letters, Genre::TravelSketches, Genre::Articles, Genre::Notebooks}) {
    const QString& text = GenreCorpusQuery(genre);
    QStringList expected;
    for (int letter = 0; letter < kLetterCount; ++letter)
      expected.append(*LetterTable(genre, letter));
    EXPECT_EQ(UnionTables(text), expected) << GenrePrefix(genre).toStdString();
    EXPECT_EQ(text, QStringLiteral("SELECT * FROM ") +
                        expected.join(QStringLiteral(" UNION ALL SELECT * FROM ")) +
                        QStringLiteral(" ORDER BY Word, Number, Meaning, Address"));
  }
  // The notebooks' А table belongs to the corpus like every other letter.
  EXPECT_TRUE(GenreCorpusQuery(Genre::Notebooks).startsWith("SELECT * FROM zaa UNION ALL"));
  EXPECT_TRUE(GenreCorpusQuery(Genre::Fiction).startsWith("SELECT * FROM blea UNION ALL"));
}

TEST(CorpusQueriesTest, AddressOrderIsTheFictionUnionOrderedByAddressAlone) {
  const QString& text = CorpusAddressOrderQuery();
  EXPECT_EQ(text.size(), 799);
  EXPECT_TRUE(text.startsWith("SELECT * FROM blea UNION ALL SELECT * FROM blb UNION ALL"));
  EXPECT_TRUE(text.endsWith("SELECT * FROM blja ORDER BY Address"));
  const QString& headwordOrder = GenreCorpusQuery(Genre::Fiction);
  EXPECT_EQ(text.chopped(int(sizeof(" ORDER BY Address")) - 1),
            headwordOrder.chopped(int(sizeof(" ORDER BY Word, Number, Meaning, Address")) - 1));
}

TEST(CorpusQueriesTest, CategoryFilterTexts) {
  EXPECT_STREQ(kPhraseologyFilter, "Number = 50 OR Number = 56");
  EXPECT_STREQ(kProperNameFilter, "Number = 57");
}

}  // namespace
