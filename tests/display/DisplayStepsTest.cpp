// The usage-mark label and the work title of the current entry, as the revealed window shows
// them.
#include <gtest/gtest.h>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"

namespace {

// A usage-mark value as stored, and the label expected for it.
struct MarkCase {
  QVariant number;
  const char* label;  // nullptr: no label
};

TEST(UsageMarkLabels, EachCodeAndNonCode) {
  // Codes 50, 51 and 53 to 58 have labels. Code 52, other numbers, text with a blank or a leading
  // zero, a single digit and NULL have none.
  const MarkCase cases[] = {
      {50, "фраз."},    {51, "перен."},         {53, "терм."},      {54, "каламб."},
      {55, "заг."},     {56, "посл. и погов."}, {57, "имя собст."}, {58, "цит."},
      {52, nullptr},    {1, nullptr},           {24, nullptr},      {"50 ", nullptr},
      {"050", nullptr}, {" 50", nullptr},       {"5", nullptr},     {QVariant(), nullptr},
  };
  for (const MarkCase& c : cases) {
    const std::string what = c.number.toString().toStdString();
    DictionaryFixture fixture;
    // A text column keeps "050" and "50 " as typed.
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", c.number}}, "TEXT");
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    fixture.ClickFreeArea();  // twice gives the same as once
    // A label hides the mark field DBEdit3 and shows Edit2 holding it; without one the field stays
    // shown and Edit2 is hidden and empty.
    if (c.label) {
      EXPECT_FALSE(Form1->DBEdit3->Visible()) << what;
      EXPECT_TRUE(Form1->Edit2->Visible()) << what;
      EXPECT_EQ(Form1->Edit2->Text(), QString::fromUtf8(c.label)) << what;
    } else {
      EXPECT_TRUE(Form1->DBEdit3->Visible()) << what;
      EXPECT_FALSE(Form1->Edit2->Visible()) << what;
      EXPECT_EQ(Form1->Edit2->Text(), "") << what;
    }
  }
}

TEST(WorkTitleByAddress, RangesBoundsAndAddressesOutsideEveryRange) {
  const auto& rows = ShippedWorkTitles().Rows();
  struct Case {
    QVariant address;
    QString expected;  // empty: no title and no link
  };
  // 14103 is row 473 alone and 14104 falls in row 474; both rows carry the same title, as checked
  // at the end.
  const Case cases[] = {
      {2, rows[0].title},
      {34, rows[0].title},
      {35, rows[1].title},
      {32691, rows[624].title},
      {14103, rows[472].title},
      {14104, rows[473].title},
      {1, {}},
      {0, {}},
      {-7, {}},
      {32692, {}},
      {QVariant(), {}},
      {"12a", {}},  // a text that is no number names no work
      {"no record", {}},
  };
  for (const Case& c : cases) {
    const std::string what = c.address.toString().toStdString();
    DictionaryFixture fixture;
    // The 'no record' case uses an empty table. The others declare Address without a type, so the
    // stored value may be a number, text or NULL.
    if (c.address == QVariant("no record"))
      fixture.AddTable("bl", {});
    else
      fixture.Exec(
          "CREATE TABLE bl (Word TEXT, Address, Context TEXT, Number INTEGER, Meaning TEXT, "
          "Frequency INTEGER, Freq INTEGER)");
    if (c.address != QVariant("no record")) {
      // NULL is written bare, integers unquoted and anything else quoted as text, such as '12a'.
      const QString value = c.address.isNull() ? QStringLiteral("NULL")
                            : c.address.typeId() == QMetaType::Int
                                ? c.address.toString()
                                : "'" + c.address.toString() + "'";
      fixture.Exec("INSERT INTO bl VALUES ('АЗ', " + value + ", '*аз', 1, 'м', 1, 1)");
    }
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    // An address that is text or missing gives no message box, only no title.
    EXPECT_TRUE(fixture.script.Messages.empty()) << what;
    // Edit1 is shown only when a title was found.
    EXPECT_EQ(Form1->Edit1->Visible(), !c.expected.isEmpty()) << what;
    EXPECT_EQ(Form1->Edit1->Text(), c.expected) << what;
  }
  EXPECT_EQ(rows[472].title, rows[473].title);
}

TEST(WorkTitleByAddress, OnlyFictionHasTitles) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
  fixture.AddTable("pisbaz", {{"АЗ", 2, "*аз", 1}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  ASSERT_TRUE(Form1->Edit1->Visible());
  // Genre 2 is served by pisbaz; switching to it hides and clears the title although the same
  // address has one in fiction.
  fixture.ClickGenre(2);
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");
}

}  // namespace
