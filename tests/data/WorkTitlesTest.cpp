/*
 * Checks the shipped table of address ranges and work titles. It covers the row count, the first,
 * last and split ranges, and the tag that opens each title. WorkTitleForAddress must find the
 * right title for each address from 2 to 32691 and none outside. Parse must refuse a gap, an
 * overlap, a bad number, a missing field, an empty title or a character outside code page 1251.
 * Row(n) numbers rows from 1, so Row(1) is Rows()[0].
 */
#include <QRegularExpression>
#include <QSet>
#include <climits>

#include "TableFixture.h"
#include "data/WorkTitles.h"
#include "platform/rtl/Cp1251.h"

namespace {

// 1-based: n must lie in 1..625, the shipped row count.
const WorkTitleRange& Row(int number) {
  return ShippedWorkTitles().Rows()[number - 1];
}

// File line of table row n: the two comment lines come first.
constexpr int kHeaderLines = 2;

}  // namespace

TEST(WorkTitles, ShippedTableHasTheDocumentedShape) {
  const auto& rows = ShippedWorkTitles().Rows();
  ASSERT_EQ(rows.size(), 625u);
  EXPECT_EQ(Row(1).lower, 2);
  EXPECT_EQ(Row(1).upper, 34);
  EXPECT_EQ(Row(625).lower, 32363);
  EXPECT_EQ(Row(625).upper, 32691);
  // Row 473 covers the single address 14103 and row 474 continues the same title up to 14146; rows
  // 533 and 534 likewise share one title.
  EXPECT_EQ(Row(473).lower, 14103);
  EXPECT_EQ(Row(473).upper, 14103);
  EXPECT_EQ(Row(474).upper, 14146);
  EXPECT_EQ(Row(533).lower, 16937);
  EXPECT_EQ(Row(534).upper, 16981);

  // A title starts with a tag such as <7-123>: a number 1 to 13, a hyphen, three digits, then one
  // or two blanks (capture 3) and a non-blank character.
  const QRegularExpression tag(QStringLiteral("^<([1-9]|1[0-3])-(\\d{3})>(  ?)\\S"));
  QSet<QString> distinct;
  std::pair<int, int> previousTag{0, 0};
  int singleAddressRows = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const QString& title = rows[i].title;
    distinct.insert(title);
    singleAddressRows += rows[i].lower == rows[i].upper;
    const auto m = tag.match(title);
    ASSERT_TRUE(m.hasMatch()) << number;
    // Only row 589 has a single blank after its tag.
    EXPECT_EQ(m.captured(3).size(), number == 589 ? 1 : 2) << number;
    const std::pair<int, int> thisTag{m.captured(1).toInt(), m.captured(2).toInt()};
    // std::pair compares the first number, then the second, so the rows are sorted by tag; equal
    // tags are allowed.
    EXPECT_LE(previousTag, thisTag) << number;
    previousTag = thisTag;
    const qsizetype bytes = ToCp1251(title).size();
    // Length is counted in code page 1251 bytes, one per character.
    EXPECT_TRUE(bytes >= 12 && bytes <= 56) << number;
    // Exactly four titles end in a blank, and the table keeps it.
    const bool trailingBlank = number == 28 || number == 45 || number == 184 || number == 251;
    EXPECT_EQ(title.endsWith(QLatin1Char(' ')), trailingBlank) << number;
  }
  // 623 distinct of 625 rows: the two repeats are the split pairs checked below.
  EXPECT_EQ(distinct.size(), 623);
  EXPECT_GT(singleAddressRows, 0);
  EXPECT_EQ(Row(473).title, Row(474).title);
  EXPECT_EQ(Row(533).title, Row(534).title);
}

TEST(WorkTitles, LookupFindsTheRangeOfEveryAddress) {
  // Bounds are inclusive: 34 still belongs to row 1 and 35 starts row 2.
  EXPECT_EQ(WorkTitleForAddress(2), Row(1).title);
  EXPECT_EQ(WorkTitleForAddress(34), Row(1).title);
  EXPECT_EQ(WorkTitleForAddress(35), Row(2).title);
  EXPECT_EQ(WorkTitleForAddress(32691), Row(625).title);
  // 14103 is row 473 alone and 14104 falls in row 474, yet both give the same title.
  EXPECT_EQ(WorkTitleForAddress(14103), WorkTitleForAddress(14104));
  EXPECT_EQ(WorkTitleForAddress(16978), WorkTitleForAddress(16979));
  EXPECT_EQ(WorkTitleForAddress(Row(589).lower), Row(589).title);
  EXPECT_EQ(WorkTitleForAddress(Row(28).upper), Row(28).title);  // its final blank kept
  // Address 1 lies below the first range and 32692 above the last; the int extremes must also
  // miss.
  for (int address : {1, 0, -1, 32692, INT_MIN, INT_MAX})
    EXPECT_FALSE(WorkTitleForAddress(address).has_value()) << address;

  // The binary search agrees with a plain walk over the rows at every address.
  const auto& rows = ShippedWorkTitles().Rows();
  // The ranges are contiguous and ascending, so a cursor moved past each row whose upper bound is
  // behind the address lands on that address's row. All 32,690 addresses are compared with the
  // lookup.
  size_t row = 0;
  for (int address = 2; address <= 32691; ++address) {
    while (address > rows[row].upper) ++row;
    ASSERT_EQ(WorkTitleForAddress(address), rows[row].title) << address;
  }
}

TEST(WorkTitles, RefusesABrokenTable) {
  const QString good = ShippedText("work_titles.tsv");
  // File line of table row 2, which must begin at 35 because row 1 ends at 34.
  const int row2 = kHeaderLines + 2;  // row 2 covers 35..
  const QString title2 = Row(2).title;
  const QString upper2 = QString::number(Row(2).upper);
  struct Case {
    const char* what;
    QString line;
    QString rule;
  };
  // Each case replaces row 2: a start one too high or one too low gives the same message, so a row
  // must begin exactly one past the previous upper bound.
  const Case cases[] = {
      {"gap", "36\t" + upper2 + "\t" + title2, "must begin at 35"},
      {"overlap", "34\t" + upper2 + "\t" + title2, "must begin at 35"},
      {"reversed bounds", "35\t30\t" + title2, "above the last address"},
      {"not a number", "3x5\t" + upper2 + "\t" + title2, "\"3x5\" is not an integer"},
      {"blank in a number", " 35\t" + upper2 + "\t" + title2, "is not an integer"},
      {"missing field", "35\t" + upper2, "separated by tabs"},
      {"empty title", "35\t" + upper2 + "\t", "title is empty"},
      {"outside cp1251", "35\t" + upper2 + "\t<1-012>  Снег \u2603", "code page 1251"},
      {"empty line", "", "separated by tabs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectRefused([&] { WorkTitles::Parse(WithLine(good, row2, c.line), "t.tsv"); }, row2, c.rule);
  }
  // A row dropped from the end: the count is wrong.
  QString shorter = good;
  // With the final character gone, lastIndexOf finds the newline before the last row, and left
  // keeps the text through it, dropping that row whole.
  shorter.chop(1);
  shorter = shorter.left(shorter.lastIndexOf(QLatin1Char('\n')) + 1);
  ExpectRefused([&] { WorkTitles::Parse(shorter, "t.tsv"); }, 0, "expected 625 ranges, found 624");
}
