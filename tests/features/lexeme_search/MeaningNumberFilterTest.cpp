// The meaning-number prompt: "ОК" narrows the whole-word result to the typed number, a number
// the filter engine cannot read is ignored, and "Сброс" brings back the whole result.
#include <gtest/gtest.h>

#include <functional>

#include "SearchSteps.h"
#include "data/WorkTitles.h"

namespace {

class MeaningNumberFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("blea", {
                                 {"АДРЕС", 35, "*адрес дома", 1},
                                 {"АДРЕС", 36, "второй *адрес", 1},
                                 {"АДРЕС", 37, "*адрес, номер", 2},
                                 {"АДРЕС", 38, "третий *адрес", 3},
                             });
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    fixture.ClickLetter(0);
    // Every test starts after a whole-word search for "адрес": four rows, the first with number 1,
    // and the prompt shown.
    Search(fixture, kWholeWord, "адрес");
  }
  DictionaryFixture fixture;
};

// "ОК" of the prompt, its "Сброс" and "Сбросить" each bring another entry: the work text opened
// beside the entry left goes.
TEST_F(MeaningNumberFilterTest, EachStepDropsTheWorkTextOfTheEntryLeft) {
  const struct {
    const char* name;
    std::function<void()> step;
  } steps[] = {
      {"ОК", [] { ApplyMeaningNumber("2"); }},
      {"Сброс", [] { Form1->Button13->Pressed(); }},
      {"Сбросить", [] { Form1->Button3->Pressed(); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    // Memo2 is refilled on each pass because every step empties it. The steps run in order on one
    // fixture, so "Сброс" acts on the filter that "ОК" just set.
    Form1->Memo2->SetText(QStringLiteral("текст произведения"));
    Form1->EnterState(Rows::Edit1Click);
    s.step();
    EXPECT_FALSE(Form1->Memo2->Visible());
    EXPECT_EQ(Form1->Memo2->Text(), QString());
  }
}

// Only one row has number 2, address 37. Typing "3" next replaces the filter rather than adding to
// it, leaving address 38 alone.
TEST_F(MeaningNumberFilterTest, OkShowsOnlyTheTypedNumberAndAnotherNumberReplacesIt) {
  ASSERT_TRUE(MeaningPromptShown());
  ApplyMeaningNumber("2");
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), "Number = 2");
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  EXPECT_EQ(Form1->DBEdit2->Text(), "37");
  EXPECT_EQ(Panel(0), " Запись: 1");
  EXPECT_EQ(Rendered(), "адрес, номер");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(37));
  EXPECT_TRUE(MeaningPromptShown());
  EXPECT_EQ(Form1->Edit7->Text(), "2");

  ApplyMeaningNumber("3");
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  EXPECT_EQ(Form1->DBEdit2->Text(), "38");
  EXPECT_TRUE(fixture.script.Messages.empty());
}

// The filter is "Number = " followed by the typed text, so "1 OR Number = 3" is a valid expression
// matching numbers 1, 1 and 3, three rows. "999" matches nothing and gives an empty filtered
// result with no message. The cases run in sequence, each replacing the previous filter.
TEST_F(MeaningNumberFilterTest, AcceptedTextsFilterTheResult) {
  const struct {
    QString number;
    int records;
    QString status;
    QString rendered;
  } cases[] = {
      {"1", 2, " Запись: 1", "адрес дома"},
      {"1 OR Number = 3", 3, " Запись: 1", "адрес дома"},
      {"999", 0, " Новая запись", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number.toStdString());
    ApplyMeaningNumber(c.number);
    EXPECT_TRUE(Form1->ADODataSet1->Filtered());
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), c.records);
    EXPECT_EQ(Panel(0), c.status);
    EXPECT_EQ(Rendered(), c.rendered);
    EXPECT_TRUE(MeaningPromptShown());
  }
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST_F(MeaningNumberFilterTest, ARejectedTextLeavesTheWholeResultWithoutAMessage) {
  // The last text is a paste of thousands of '(' that once exhausted the stack.
  const QString pasted = QStringLiteral("1 OR ") + QString(31000, u'(');
  // Each of these texts leaves Filtered off, the first record current and the prompt open, without
  // any message.
  for (const QString& number : {QStringLiteral(""), QStringLiteral("abc"), QStringLiteral("7a"),
                                QStringLiteral("1 OR"), QStringLiteral("Number"), pasted}) {
    SCOPED_TRACE(number.left(20).toStdString());
    ApplyMeaningNumber("2");  // a filter in force is dropped before the new text is tried
    // The title is overwritten, so the later check shows that the handler rewrote it for the first
    // record, address 35.
    Form1->Edit1->SetText("заглавие");
    ApplyMeaningNumber(number);
    EXPECT_TRUE(fixture.script.Messages.empty());
    EXPECT_FALSE(Form1->ADODataSet1->Filtered());
    // The filter property still holds the text tried, although it is not applied.
    EXPECT_EQ(Form1->ADODataSet1->Filter(), "Number = " + number);
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 4);
    EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1);
    EXPECT_EQ(Rendered(), "адрес дома");
    EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(35));
    EXPECT_TRUE(MeaningPromptShown());
  }
}

TEST_F(MeaningNumberFilterTest, ResetBringsBackTheWholeResultAndHidesThePrompt) {
  ApplyMeaningNumber("3");
  // The category option is checked beforehand so that its reset to -1 below is visible.
  Form1->RadioGroup2->SetItemIndex(1);
  Form1->Edit1->SetText("заглавие");
  Form1->Button13->Pressed();
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), "Number = 3");  // kept, no longer applied
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 4);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1);
  EXPECT_EQ(Panel(0), " Запись: 1");
  EXPECT_EQ(Rendered(), "адрес дома");
  EXPECT_TRUE(MeaningPromptHidden());
  EXPECT_EQ(Form1->Edit7->Text(), "");
  EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), -1);
  EXPECT_TRUE(Form1->Button3->Visible());
  EXPECT_TRUE(Form1->Button24->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(35));
}

TEST_F(MeaningNumberFilterTest, ResetWithoutAFilterKeepsTheCurrentRecord) {
  fixture.PressNavigator(nbNext);
  fixture.PressNavigator(nbNext);
  // The panel is given a marker text, so its survival shows that a reset without a filter leaves
  // the status bar alone. The record stays at 3, address 37.
  Form1->StatusBar1->Panels()[0].SetText("не тронута");
  Form1->Button13->Pressed();
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 3);
  EXPECT_EQ(Panel(0), "не тронута");
  EXPECT_EQ(Rendered(), "адрес, номер");
}

}  // namespace
