/*
 * Checks the word-nest table: how a member list becomes a filter text, the shape of the shipped
 * table, which positions have a filter, and that the parser refuses a broken table. The shape test
 * walks every nest once and adds up its counts as it goes. It checks the heads' order and homonym
 * pairs, repeated and bracketed members, and the shortest and longest filters. The refusal cases
 * each replace one line of the shipped text and expect that line number and a rule fragment back.
 */
#include <QSet>

#include "TableFixture.h"
#include "data/WordNests.h"
#include "platform/rtl/Cp1251.h"

namespace {

constexpr int kHeaderLines = 2;

WordNests ParseNests(const QString& text) {
  return WordNests::Parse(text, QStringLiteral("n.tsv"));
}

}  // namespace

TEST(WordNests, FilterTextJoinsOneClausePerMember) {
  const struct {
    QStringList members;
    QString filter;
  } cases[] = {
      {{"ДОМИК"}, "Word='ДОМИК'"},
      {{"ДОМ", "ДОМИК", "ДОМ"}, "Word='ДОМ' OR Word='ДОМИК' OR Word='ДОМ'"},
      {{"ЁЖ1", "КОЕ-КАК", "ЛЕС(ЛЕШИЙ)"}, "Word='ЁЖ1' OR Word='КОЕ-КАК' OR Word='ЛЕС(ЛЕШИЙ)'"},
  };
  // Members keep their order and their repeats, and brackets and hyphens go into the quotes
  // unchanged.
  for (const auto& c : cases) EXPECT_EQ(WordNestFilter(c.members), c.filter);
}

TEST(WordNests, ShippedTableHasTheDocumentedShape) {
  const WordNests& nests = ShippedWordNests();
  ASSERT_EQ(nests.Count(), 1253);
  const QStringList items = nests.ListItems();
  // The list shows one more item than there are nests, and that last item is empty.
  ASSERT_EQ(items.size(), 1254);
  EXPECT_TRUE(items.last().isEmpty());

  int digitHeads = 0, entries = 0, withRepeats = 0, withParentheses = 0, headFirst = 0;
  qsizetype shortest = INT_MAX, longest = 0;
  for (int i = 0; i < nests.Count(); ++i) {
    const WordNest& nest = nests.Nest(i);
    EXPECT_EQ(items[i], nest.head);
    if (i > 0) {
      // Heads must rise strictly when compared in their CP1251 encoding, so a repeated head also
      // fails.
      EXPECT_LT(ToCp1251(nests.Nest(i - 1).head), ToCp1251(nest.head));
    }
    if (nest.head.back().isDigit()) {
      ++digitHeads;
      // Homonym heads stand in pairs, "1" first.
      const QString word = nest.head.chopped(1);
      const bool first = nest.head.endsWith(QLatin1Char('1'));
      // For example, "Х1" at position i needs "Х2" at i + 1, and "Х2" needs "Х1" at i − 1.
      EXPECT_EQ(nests.Nest(first ? i + 1 : i - 1).head, word + (first ? "2" : "1"));
    }
    entries += nest.members.size();
    // The comparison adds 1 for each nest whose member set is smaller than its list, so a nest is
    // counted once however many repeats it has.
    withRepeats +=
        QSet<QString>(nest.members.begin(), nest.members.end()).size() != nest.members.size();
    for (const QString& m : nest.members) withParentheses += m.contains(QLatin1Char('('));
    headFirst += nest.members.first() == nest.head;
    // Positions from 0 to Count() − 1 always give a filter, so the optional is dereferenced
    // directly here.
    const QString filter = *nests.FilterAt(i);
    EXPECT_EQ(filter, WordNestFilter(nest.members));
    shortest = std::min(shortest, filter.size());
    longest = std::max(longest, filter.size());
  }
  EXPECT_EQ(digitHeads, 46);
  EXPECT_EQ(entries, 13907);
  EXPECT_EQ(withRepeats, 136);
  EXPECT_EQ(withParentheses, 1);
  EXPECT_EQ(headFirst, 1177);
  EXPECT_EQ(shortest, 12);
  EXPECT_EQ(longest, 2393);
}

TEST(WordNests, PositionsOutsideTheNestsGiveNoFilter) {
  const WordNests& nests = ShippedWordNests();
  EXPECT_TRUE(nests.FilterAt(0).has_value());
  EXPECT_TRUE(nests.FilterAt(1252).has_value());
  // Count() itself (1253) is already out of range, just like −1 and the int extremes.
  for (int position : {-1, 1253, 1254, INT_MIN, INT_MAX})
    EXPECT_FALSE(nests.FilterAt(position).has_value()) << position;
}

TEST(WordNests, RefusesABrokenTable) {
  const QString good = ShippedText("word_nests.tsv");
  const int first = kHeaderLines + 1, second = kHeaderLines + 2;
  const QString firstLine = LineOf(good, first);
  const QString firstHead = firstLine.section(QLatin1Char('\t'), 0, 0);
  struct Case {
    const char* what;
    int line;
    QString text;
    QString rule;
  };
  const Case cases[] = {
      {"heads out of order", second, "А\tА", "must come after the previous head"},
      {"head repeated", second, firstLine, "must come after the previous head"},
      {"head with Ё", first, "ЁЖ\tЁЖ", "without Ё"},
      {"head in small letters", first, "ёж\tЁЖ", "without Ё"},
      {"head with two digits", first, "АБ12\tАБ", "at most one final digit"},
      {"no member", first, firstHead, "at least one member"},
      {"apostrophe", first, firstLine + "\tД'АРТАНЬЯН", "holds an apostrophe"},
      {"blank", first, firstLine + "\tКОЕ КАК", "holds a blank"},
      {"empty member", first, firstLine + "\t", "a member is empty"},
      {"small letters", first, firstLine + "\tдом", "other than capitals"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case changes only the given line, so the refusal must name that line and its rule.
    ExpectRefused([&] { ParseNests(WithLine(good, c.line, c.text)); }, c.line, c.rule);
  }
  ExpectRefused([&] { ParseNests(good + "ЯЯЯЯЯЯЯЯЯЯЯЯЯЯЯ\tЯ\n"); }, 0, "expected 1253 nests");
}
