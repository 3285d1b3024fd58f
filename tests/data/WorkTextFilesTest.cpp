/*
 * Checks the shipped table that maps work titles to text files, and the parser that builds it. It
 * covers the shipped rows' count, titles, folder prefix and length in code page 1251 bytes. Lookup
 * by title must be exact and must return the earliest of repeated rows. Parse must refuse altered
 * tables, naming the file line and the broken rule. Each broken table is the shipped text with one
 * line replaced by WithLine, parsed against the shipped work titles.
 */
#include <QSet>

#include "TableFixture.h"
#include "data/WorkTextFiles.h"
#include "data/WorkTitles.h"
#include "platform/rtl/Cp1251.h"

namespace {

// The table text opens with two comment lines, so table row n sits on file line kHeaderLines + n.
constexpr int kHeaderLines = 2;

// Parses against ShippedWorkTitles, so each title in the text is checked against the titles table.
WorkTextFiles ParseFiles(const QString& text) {
  return WorkTextFiles::Parse(text, QStringLiteral("f.tsv"), ShippedWorkTitles());
}

}  // namespace

TEST(WorkTextFiles, ShippedTableHasTheDocumentedShape) {
  const auto& rows = ShippedWorkTextFiles().Rows();
  // 626 rows for 622 distinct titles: the four extra rows are repeated titles, which the lookup
  // test below pairs up.
  ASSERT_EQ(rows.size(), 626u);
  QSet<QString> titles;
  int upperExtensions = 0;
  for (const WorkTextFile& row : rows) {
    EXPECT_TRUE(ShippedWorkTitles().HasTitle(row.title)) << row.title.toStdString();
    titles.insert(row.title);
    EXPECT_TRUE(row.path.startsWith(QStringLiteral("ТЕКСТЫ\\"))) << row.path.toStdString();
    // The bool adds as 0 or 1; exactly three paths keep an upper-case extension.
    upperExtensions += row.path.endsWith(QLatin1String(".TXT"));
    // Length is counted in code page 1251 bytes, one per character, not in the QString's UTF-16
    // units.
    const qsizetype bytes = ToCp1251(row.path).size();
    EXPECT_TRUE(bytes >= 14 && bytes <= 58) << row.path.toStdString();
  }
  EXPECT_EQ(titles.size(), 622);
  EXPECT_EQ(upperExtensions, 3);
  // Every work title has a file except the one of row 307.
  for (const WorkTitleRange& range : ShippedWorkTitles().Rows())
    EXPECT_EQ(ShippedWorkTextFiles().PathForTitle(range.title).has_value(),
              range.title != ShippedWorkTitles().Rows()[306].title)
        << range.title.toStdString();
}

TEST(WorkTextFiles, LookupIsExactAndTheEarliestRowWins) {
  const auto& files = ShippedWorkTextFiles();
  const auto& rows = files.Rows();
  int repeats = 0;
  // Visits each pair of rows once, the earlier index below the later; with 626 rows that is 626 *
  // 625 / 2 = 195,625 comparisons.
  for (size_t later = 0; later < rows.size(); ++later) {
    for (size_t earlier = 0; earlier < later; ++earlier) {
      if (rows[earlier].title != rows[later].title) continue;
      ++repeats;
      // A repeated title always names a different file, and looking it up returns the earliest
      // row's path.
      EXPECT_NE(rows[earlier].path, rows[later].path);
      EXPECT_EQ(files.PathForTitle(rows[later].title), rows[earlier].path);
    }
  }
  // Four extra rows giving exactly four pairs means no title appears three times, since a triple
  // would give three pairs for two extra rows.
  EXPECT_EQ(repeats, 4);

  const QString title = rows.front().title;
  EXPECT_EQ(files.PathForTitle(title), rows.front().path);
  // A trailing blank, lower case, a dropped first character and the empty string all miss: lookup
  // neither trims, folds case nor matches part of a title.
  for (const QString& near : {title + QLatin1Char(' '), title.toLower(), title.mid(1), QString()})
    EXPECT_FALSE(files.PathForTitle(near).has_value()) << near.toStdString();
}

TEST(WorkTextFiles, RefusesABrokenTable) {
  const QString good = ShippedText("work_text_files.tsv");
  // File lines of table rows 1 and 2.
  const int first = kHeaderLines + 1, second = kHeaderLines + 2;
  const QString title = LineOf(good, first).section(QLatin1Char('\t'), 0, 0);
  // section from field 1 with no end keeps everything after the first tab.
  const QString path = LineOf(good, first).section(QLatin1Char('\t'), 1);
  const QString secondTitle = LineOf(good, second).section(QLatin1Char('\t'), 0, 0);
  struct Case {
    const char* what;
    int line;
    QString text;
    QString rule;
  };
  // The last case gives row 2 the first row's file name in lower case after the 7-character folder
  // prefix. The refusal points back to the first row's line, so file names clash regardless of
  // case.
  const Case cases[] = {
      {"title with a blank more", first, title + " \t" + path, "is not, byte for byte"},
      {"title in other case", first, title.toUpper() + "\t" + path, "is not, byte for byte"},
      {"no path", first, title, "separated by one tab"},
      {"extra field", first, title + "\t" + path + "\tx", "separated by one tab"},
      {"path outside the folder", first, title + "\tТЕКСТ\\A.txt", "\"ТЕКСТЫ\\\""},
      {"path without extension", first, title + "\tТЕКСТЫ\\A.doc", "\"ТЕКСТЫ\\\""},
      {"subfolder", first, title + "\tТЕКСТЫ\\A\\B.txt", "cannot hold"},
      {"file of another title", second, secondTitle + "\tТЕКСТЫ\\" + path.mid(7).toLower(),
       QString("another title on line %1").arg(first)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused([&] { ParseFiles(WithLine(good, c.line, c.text)); }, c.line, c.rule);
  }
  // A repeated title may name a file already named: only its earliest row takes effect.
  EXPECT_NO_THROW(ParseFiles(WithLine(good, second, title + "\t" + path)));
  ExpectRefused([&] { ParseFiles(good + title + "\t" + path + "\n"); }, 0,
                "expected 626 rows, found 627");
}
