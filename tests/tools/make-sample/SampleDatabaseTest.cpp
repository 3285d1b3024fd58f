#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <map>

#include "SampleDataSet.h"
#include "data/LetterList.h"
#include "data/WorkTitles.h"

namespace {

const QStringList kPrefixes = {"bl", "pi", "sa", "va", "za"};
const QStringList kSuffixes =
    QString("a b v g d e zh z i k l m n o p r s t u f h c ch sh sht ae ju ja").split(' ');
const QStringList kAddressTables = {"belzarv", "piszarv2", "sazarv", "vazarv", "zazarv"};

QString LetterTable(int genre, int letter) {
  return genre == 0 && letter == 0 ? QString("blea") : kPrefixes[genre] + kSuffixes[letter];
}

const SampleDatabaseReader& Db() {
  static const SampleDatabaseReader reader(QDir(SampleFolder()).filePath("slovar.mdb"));
  return reader;
}

QueryRows AllRows(const QString& table) {
  return Db().Query("SELECT Word, Address, Context, Number FROM " + table);
}

}  // namespace

TEST(SampleDatabase, EveryTableCarriesTheSevenColumnsInOrder) {
  QStringList tables = {"bl", "pisbaz"};
  tables += kAddressTables;
  for (int g = 0; g < 5; ++g)
    for (int l = 0; l < 28; ++l) tables.append(LetterTable(g, l));
  ASSERT_EQ(QSet<QString>(tables.begin(), tables.end()).size(), 147);
  const QueryRows expected = {
      {"Word", "TEXT"},    {"Address", "INTEGER"},   {"Context", "TEXT"}, {"Number", "INTEGER"},
      {"Meaning", "TEXT"}, {"Frequency", "INTEGER"}, {"Freq", "INTEGER"}};
  for (const QString& table : tables) {
    EXPECT_EQ(Db().Query("SELECT name, type FROM pragma_table_info('" + table + "')"), expected)
        << table.toStdString();
    // The program names tables in either case and orders every letter table this way.
    EXPECT_TRUE(Db().Prepares("SELECT * FROM " + table.toUpper() +
                              " ORDER BY Word, Number, Meaning, Address"))
        << table.toStdString();
  }
}

TEST(SampleDatabase, EachGenreHasEntriesUnderEveryLetterButOne) {
  for (int g = 0; g < 5; ++g) {
    QStringList empty;
    qint64 total = 0;
    for (int l = 0; l < 28; ++l) {
      const qint64 n = Db().Query("SELECT count(*) FROM " + LetterTable(g, l))[0][0].toLongLong();
      if (n == 0) empty.append(LetterTable(g, l));
      total += n;
    }
    EXPECT_EQ(empty.size(), 1) << kPrefixes[g].toStdString() << ": "
                               << empty.join(' ').toStdString();
    if (g < 2) {  // the whole-genre tables hold every entry of their genre
      const QString whole = g == 0 ? "bl" : "pisbaz";
      EXPECT_EQ(Db().Query("SELECT count(*) FROM " + whole)[0][0].toLongLong(), total);
    }
  }
}

TEST(SampleDatabase, EntriesMarkTheirHeadwordInTheirLetterTable) {
  QSet<qint64> numbers;
  int underscores = 0, multiLine = 0, severalMeanings = 0;
  for (int g = 0; g < 5; ++g) {
    std::map<QString, QSet<qint64>> meaningsOf;
    for (int l = 0; l < 28; ++l) {
      for (const QVariantList& row : AllRows(LetterTable(g, l))) {
        const QString word = row[0].toString(), context = row[2].toString();
        SCOPED_TRACE(word.toStdString() + " in " + LetterTable(g, l).toStdString());
        EXPECT_EQ(word, word.toUpper());
        QString first = word.left(1);
        if (first == "Ё") first = "Е";
        EXPECT_EQ(LetterListItems().indexOf(first), l);
        const qsizetype star = context.indexOf('*');
        ASSERT_GE(star, 0);
        EXPECT_EQ(context.mid(star + 1, word.size()).toUpper(), word);
        const qint64 number = row[3].toLongLong();
        EXPECT_TRUE((number >= 1 && number <= 24) || (number >= 50 && number <= 58)) << number;
        numbers.insert(number);
        meaningsOf[word].insert(number);
        underscores += context.contains('_');
        multiLine += context.contains('\n');
      }
    }
    for (const auto& [word, set] : meaningsOf) severalMeanings += set.size() > 1;
  }
  for (qint64 code : {1, 2, 24, 50, 51, 52, 53, 54, 55, 56, 57, 58})
    EXPECT_TRUE(numbers.contains(code)) << code;
  EXPECT_GT(underscores, 0);
  EXPECT_GT(multiLine, 0);
  EXPECT_GT(severalMeanings, 0);
}

TEST(SampleDatabase, FictionAddressesFallInTheTitleRanges) {
  QSet<int> rowsUsed;
  const auto& titles = ShippedWorkTitles().Rows();
  for (const QString& table : {QString("bl"), QString("belzarv")}) {
    for (const QVariantList& row : AllRows(table)) {
      const int address = row[1].toInt();
      ASSERT_TRUE(WorkTitleForAddress(address).has_value()) << address;
      for (size_t r = 0; r < titles.size(); ++r)
        if (address >= titles[r].lower && address <= titles[r].upper)
          rowsUsed.insert(static_cast<int>(r) + 1);
    }
  }
  // The irregular title rows all have entries, so the program shows each of them.
  for (int row : {1, 28, 45, 184, 251, 307, 473, 474, 533, 534, 589, 625})
    EXPECT_TRUE(rowsUsed.contains(row)) << row;
}

TEST(SampleDatabase, AddressTablesHoldTheContextOfEveryEntryAddress) {
  for (int g = 0; g < 5; ++g) {
    std::map<int, QString> byAddress;
    for (const QVariantList& row : AllRows(kAddressTables[g])) {
      EXPECT_FALSE(row[2].toString().contains('*'));
      EXPECT_TRUE(byAddress.emplace(row[1].toInt(), row[2].toString()).second)
          << "two rows at " << row[1].toInt();
    }
    if (g > 0) {  // the other corpora are numbered from 1 without gaps
      EXPECT_EQ(byAddress.begin()->first, 1);
      EXPECT_EQ(byAddress.rbegin()->first, static_cast<int>(byAddress.size()));
    }
    for (int l = 0; l < 28; ++l) {
      for (const QVariantList& row : AllRows(LetterTable(g, l))) {
        const auto it = byAddress.find(row[1].toInt());
        ASSERT_NE(it, byAddress.end()) << row[1].toInt();
        EXPECT_EQ(QString(row[2].toString()).remove('*'), it->second);
      }
    }
  }
}
