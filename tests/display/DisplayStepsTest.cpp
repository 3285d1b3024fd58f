// The usage-mark label and the work title of the current entry.
#include <gtest/gtest.h>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"

namespace {

struct MarkCase {
  QVariant number;
  const char* label;  // nullptr: no label
};

TEST(UsageMarkLabels, EachCodeAndNonCode) {
  const MarkCase cases[] = {
      {50, "фраз."},    {51, "перен."},         {53, "терм."},      {54, "каламб."},
      {55, "заг."},     {56, "посл. и погов."}, {57, "имя собст."}, {58, "цит."},
      {52, nullptr},    {1, nullptr},           {24, nullptr},      {"50 ", nullptr},
      {"050", nullptr}, {" 50", nullptr},       {"5", nullptr},     {QVariant(), nullptr},
  };
  for (const MarkCase& c : cases) {
    DictionaryFixture fixture;
    // A text column keeps "050" and "50 " as typed.
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", c.number}}, "TEXT");
    fixture.CreateWindows();
    fixture.Activate();
    Form1->DBEdit3->SetVisible(true);
    Form1->Edit2->SetVisible(false);
    Form1->Edit2->SetText("прежний");
    Form1->UsageMarkLabels();
    Form1->UsageMarkLabels();  // twice gives the same as once
    const QString what = c.number.toString();
    if (c.label) {
      EXPECT_FALSE(Form1->DBEdit3->Visible()) << what.toStdString();
      EXPECT_TRUE(Form1->Edit2->Visible()) << what.toStdString();
      EXPECT_EQ(Form1->Edit2->Text(), QString::fromUtf8(c.label)) << what.toStdString();
    } else {
      EXPECT_TRUE(Form1->DBEdit3->Visible()) << what.toStdString();
      EXPECT_FALSE(Form1->Edit2->Visible()) << what.toStdString();
      EXPECT_EQ(Form1->Edit2->Text(), "прежний") << what.toStdString();
    }
  }
}

TEST(WorkTitleByAddress, RangesBoundsAndAddressesOutsideEveryRange) {
  const auto& rows = ShippedWorkTitles().Rows();
  struct Case {
    QVariant address;
    QString expected;  // empty: Edit1 emptied, its visibility left as it was
  };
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
      {"no record", {}},
  };
  for (const Case& c : cases) {
    DictionaryFixture fixture;
    if (c.address == QVariant("no record"))
      fixture.AddTable("bl", {});
    else
      fixture.AddTable("bl", {{"АЗ", c.address, "*аз", 1}});
    fixture.CreateWindows();
    fixture.Activate();
    Form1->Edit1->SetVisible(false);
    Form1->Edit1->SetText("прежний");
    Form1->WorkTitleByAddress();
    const std::string what = c.address.toString().toStdString();
    EXPECT_TRUE(fixture.script.Messages.empty()) << what;
    if (c.expected.isEmpty()) {
      EXPECT_FALSE(Form1->Edit1->Visible()) << what;
      EXPECT_EQ(Form1->Edit1->Text(), "") << what;
    } else {
      EXPECT_TRUE(Form1->Edit1->Visible()) << what;
      EXPECT_EQ(Form1->Edit1->Text(), c.expected) << what;
    }
  }
  EXPECT_EQ(rows[472].title, rows[473].title);
}

TEST(WorkTitleByAddress, AddressTextThatIsNotANumberRaisesTheConversionError) {
  DictionaryFixture fixture;
  fixture.Exec(
      "CREATE TABLE bl (Word TEXT, Address TEXT, Context TEXT, Number INTEGER, "
      "Meaning TEXT, Frequency INTEGER, Freq INTEGER)");
  fixture.Exec("INSERT INTO bl VALUES ('АЗ', '12a', '*аз', 1, 'м', 1, 1)");
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickLetter(-1);  // only the title step runs
  ASSERT_EQ(fixture.script.Messages.size(), 1u);
  EXPECT_EQ(fixture.script.Messages[0].Text, "'12a' is not a valid integer value.");
}

}  // namespace
