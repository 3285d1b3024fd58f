// The filter engine: the forms the application sets, and malformed texts that must leave the
// data set as it was.
#include <gtest/gtest.h>

#include "platform/data/DataFixture.h"
#include "platform/data/RecordFilter.h"
#include "platform/data/store/DatabaseError.h"

namespace {

// Row values are matched to these names by position: Word, Address, Number.
const QStringList kFields = {"Word", "Address", "Number"};

bool Matches(const char* filter, const Row& row) {
  // A new RecordFilter is built on each call, so each case parses its text as well as matching it.
  return RecordFilter(QString::fromUtf8(filter), kFields).Matches(row);
}

}  // namespace

TEST(RecordFilter, TermsOperatorsAndValueKinds) {
  // The three rows differ in Number: text "50", integer 50, or NULL. Only the text row has a
  // capital "Ад".
  const Row textNumber = {QStringLiteral("Ад"), qint64(5), QStringLiteral("50")};
  const Row intNumber = {QStringLiteral("ад"), qint64(6), qint64(50)};
  const Row nullNumber = {QStringLiteral("ад"), qint64(7), QVariant()};
  struct Case {
    const char* filter;
    bool text, integer, null;
  } cases[] = {
      {"Number = 50", true, true, false},
      {"Number = 50 OR Number = 56", true, true, false},
      {"Number = 57", false, false, false},
      {"Number = '50'", true, true, false},
      {"Word='Ад'", true, false, false},
      {"Word='ад' OR Word='бок' OR Word='ад'", false, true, true},
      {"word = 'ад' AND Address = 6", false, true, false},
      {"(Address = 5 OR Address = 7) AND Word = 'ад'", false, false, true},
      {"[Number]=50", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    EXPECT_EQ(Matches(c.filter, textNumber), c.text);
    EXPECT_EQ(Matches(c.filter, intNumber), c.integer);
    EXPECT_EQ(Matches(c.filter, nullNumber), c.null);
  }
}

TEST(RecordFilter, MalformedTextsRaise) {
  // Opens 31000 parentheses after a valid term; it must raise EDatabaseError like any other
  // malformed text.
  const QString deep = QStringLiteral("Number = 1 OR ") + QString(31000, u'(');
  for (const QString& bad :
       {QStringLiteral("Number = "), QStringLiteral("Number = abc"),
        QStringLiteral("Number = 1 OR 1=1"), QStringLiteral("Word = 'abc"),
        QStringLiteral("(Number = 1"), QStringLiteral("Number = 1)"), QStringLiteral("Nope = 1"),
        QStringLiteral("Number"), QStringLiteral("= 1"), QStringLiteral("Number = 1 OR"),
        QStringLiteral("Number = 1 2"), deep,
        QString(65, u'(') + QStringLiteral("Number = 1") + QString(65, u')')})
    EXPECT_THROW(RecordFilter(bad, kFields), EDatabaseError) << bad.left(40).toStdString();
  // Nesting up to the limit is still read.
  EXPECT_TRUE(Matches(
      (QString(64, u'(') + QStringLiteral("Number = 50") + QString(64, u')')).toUtf8().constData(),
      {QStringLiteral("ад"), qint64(5), qint64(50)}));
}

TEST(DataSetFilter, RejectedTextLeavesTheDataSetUnchanged) {
  DataFixture f;
  f.OpenQuery(QStringLiteral("SELECT * FROM three ORDER BY Address"));
  // The cursor starts on the second record, so any reset would show as a different RecNo.
  f.dataSet.Next();
  int scrolls = 0;
  f.dataSet.AfterScroll = [&](TDataSet*) { ++scrolls; };
  for (const char* bad : {"Number = ", "Number = abc", "Number = 1 OR 1=1", "Word = 'ад"}) {
    // Filtered is turned off before each new text is set, so the raise comes from
    // SetFiltered(true).
    f.dataSet.SetFiltered(false);
    f.dataSet.SetFilter(QString::fromUtf8(bad));
    EXPECT_THROW(f.dataSet.SetFiltered(true), EDatabaseError) << bad;
    // After each refusal, Filtered stays off, the cursor stays on record 2, all three records
    // remain, and AfterScroll never runs.
    EXPECT_FALSE(f.dataSet.Filtered());
    EXPECT_EQ(f.dataSet.RecNo(), 2);
    EXPECT_EQ(f.dataSet.RecordCount(), 3);
  }
  EXPECT_EQ(scrolls, 0);
  // Number = 1 matches "ад" and "век", so two records remain.
  f.dataSet.SetFilter(QStringLiteral("Number = 1"));
  f.dataSet.SetFiltered(true);
  // A bad text set while filtering is on raises at once and keeps the old filter and its two
  // records.
  EXPECT_THROW(f.dataSet.SetFilter(QStringLiteral("Number = x")), EDatabaseError);
  EXPECT_EQ(f.dataSet.Filter(), QStringLiteral("Number = 1"));
  EXPECT_EQ(f.dataSet.RecordCount(), 2);
}

TEST(DataSetFilter, WordNestFilterKeepsTheSelectionsOrder) {
  DataFixture f;
  f.OpenQuery(QStringLiteral("SELECT * FROM three ORDER BY Address"));
  QStringList terms;
  // The filter has 302 terms, with "век" inserted at index 120 and "ад" at the end. The result
  // still follows the query's order by Address: "ад" then "век".
  for (int i = 0; i < 300; ++i) terms.append(QStringLiteral("Word='слово%1'").arg(i));
  terms.insert(120, QStringLiteral("Word='век'"));
  terms.append(QStringLiteral("Word='ад'"));
  f.dataSet.SetFilter(terms.join(QStringLiteral(" OR ")));
  f.dataSet.SetFiltered(true);
  EXPECT_EQ(f.Words(), QStringLiteral("ад,век"));
}
