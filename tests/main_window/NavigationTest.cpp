// The navigator step, the status bar and the click on the free area.
#include <gtest/gtest.h>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"

namespace {

// Reads the text of panel i of the main form's status bar; the tests use panel 0 for the record
// position and panel 1 for the text beside it.
QString Panel(int i) {
  return Form1->StatusBar1->Panels()[i].Text();
}

class NavigationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The "bl" rows have addresses 2, 35 and 40000 and numbers 55, 3 and 52, so each step below
    // moves to a row with a different address and number.
    fixture.AddTable("bl", {
                               {"АЗ", 2, "*аз \"есмь\", т. е.", 55},
                               {"БУКИ", 35, "*буки", 3},
                               {"ВЕДИ", 40000, "*веди", 52},
                           });
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }
  DictionaryFixture fixture;
};

TEST_F(NavigationTest, FreeAreaClickRevealsTheBrowsePanelAndShowsTheEntryWhole) {
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->Label1, Form1->Label2, Form1->Label3, Form1->Button4, Form1->DBEdit1,
           Form1->DBEdit4, Form1->DBEdit5, Form1->DBEdit6, Form1->Button5, Form1->Button26,
           Form1->Button21, Form1->RadioGroup1, Form1->RadioGroup2, Form1->RichEdit1,
           Form1->DBNavigator1, Form1->Button2, Form1->Button23, Form1->Button25})
    EXPECT_TRUE(control->Visible());
  // The first record carries code 55: the label replaces the number.
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  EXPECT_TRUE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), "заг.");
  EXPECT_TRUE(Form1->Edit1->Visible());
  // The expected title comes from WorkTitleForAddress for address 2, the first row's address, not
  // from a fixed string.
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(2));
  // There is no leading space here, unlike after a navigator step (" Запись: 2"), so the free-area
  // click and the navigator write this panel differently.
  EXPECT_EQ(Panel(0), "Запись: 1");
  // Outside a navigator step the quote inside the red run stays red.
  const auto runs = ColourRuns(Form1->RichEdit1);
  // ASSERT rather than EXPECT, so runs[0] is never read from an empty list.
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs[0].text, "аз");
  EXPECT_EQ(runs[0].colour, kRed);
}

// This steps to the second row, with address 35 and number 3: the number field returns in place of
// the label, and the title follows the new address.
TEST_F(NavigationTest, StepRedisplaysWithNumberTitleAndStatus) {
  fixture.PressNavigator(nbNext);
  EXPECT_EQ(Panel(0), " Запись: 2");
  EXPECT_EQ(Panel(1), "");
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->DBEdit3->Text(), "3");
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(35));
  // Every step makes the data controls read-only for the rest of the run.
  for (TDBEdit* edit :
       {Form1->DBEdit1, Form1->DBEdit3, Form1->DBEdit4, Form1->DBEdit5, Form1->DBEdit6})
    EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(Form1->DBMemo1->ReadOnly());

  // An address outside every range: no title, and no link.
  fixture.PressNavigator(nbNext);
  // Address 40000 finds no title, so the title field is emptied and hidden while the number 52
  // stays shown.
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->DBEdit3->Text(), "52");
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  // Reached by a step, the last record is not yet known as the end: Next stays enabled, and a
  // press keeps the record and redisplays it.
  ASSERT_TRUE(Form1->DBNavigator1->ButtonEnabled(nbNext));
  // After this press from record 3 the navigator treats the record as the end: Next and Last turn
  // off, and First stays on.
  fixture.PressNavigator(nbNext);
  EXPECT_EQ(Panel(0), " Запись: 3");
  EXPECT_EQ(Form1->DBEdit1->Text(), "ВЕДИ");
  EXPECT_FALSE(Form1->DBNavigator1->ButtonEnabled(nbNext));
  EXPECT_FALSE(Form1->DBNavigator1->ButtonEnabled(nbLast));
  EXPECT_TRUE(Form1->DBNavigator1->ButtonEnabled(nbFirst));
}

// Going to the last record and back to the first is a navigator path. So, unlike after the
// free-area click, the run after the red "аз" is black and starts with the space and quote from
// the context.
TEST_F(NavigationTest, NavigatorRendersWithQuotesInBlack) {
  fixture.PressNavigator(nbLast);
  fixture.PressNavigator(nbFirst);
  EXPECT_EQ(Panel(0), " Запись: 1");
  const auto runs = ColourRuns(Form1->RichEdit1);
  // At least two runs are needed before runs[1] is read.
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "аз");
  EXPECT_EQ(runs[0].colour, kRed);
  EXPECT_EQ(runs[1].text.left(2), " \"");
  EXPECT_EQ(runs[1].colour, kBlack);
}

TEST_F(NavigationTest, StepLeavesTheWorkTextAndTheExpandedContexts) {
  // Both memos get text and both overlay groups are shown first, so the step can be seen to hide
  // Memo2, Button1 and Memo1 and to clear both memos.
  Form1->Memo2->SetText("текст");
  Form1->Memo1->SetText("контексты");
  Form1->EnterState(
      StateRow("overlays", {{Group::WorkText, Change::Show}, {Group::ExpandedView, Change::Show}}));
  // Button1 must be visible before the step, or its being hidden afterwards would prove nothing.
  ASSERT_TRUE(Form1->Button1->Visible());
  fixture.PressNavigator(nbNext);
  for (TControl* control :
       std::initializer_list<TControl*>{Form1->Memo2, Form1->Button1, Form1->Memo1})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Form1->Memo1->Text(), "");
  EXPECT_EQ(Form1->Memo2->Text(), "");
}

TEST_F(NavigationTest, OtherGenresLookUpNoTitle) {
  // The genre 2 table is added before ClickGenre(2); after one step, its row with address 36 shows
  // no title.
  fixture.AddTable("pisbaz", {{"АЗ", 35, "*аз", 1}, {"БУКИ", 36, "*буки", 1}});
  fixture.ClickGenre(2);
  fixture.PressNavigator(nbNext);
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_FALSE(Form1->Edit1->Visible());
}

TEST(NavigationErrors, NullAddressInFictionShowsNoErrorAndRendersTheEntry) {
  DictionaryFixture fixture;
  // The second row's address is a null QVariant. The step to it must put up no message and still
  // render its context, whose first run is "буки" without the asterisk.
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}, {"БУКИ", QVariant(), "*буки", 1}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  fixture.PressNavigator(nbNext);
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_EQ(ColourRuns(Form1->RichEdit1).at(0).text, "буки");
}

TEST(StatusBar, EmptyFilteredViewReadsNewRecordAndDisablesTheNavigator) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
  fixture.CreateWindows();
  fixture.Activate();
  // Panel 1 is set before filtering, so the test can show that the filter leaves it untouched.
  Form1->StatusBar1->Panels()[1].SetText("режим");
  // No row has Number 7, so the filter empties the view: panel 0 then reads " Новая запись" and
  // all four move buttons are off.
  Form1->ADODataSet1->SetFilter("Number = 7");
  Form1->ADODataSet1->SetFiltered(true);
  EXPECT_EQ(Panel(0), " Новая запись");
  EXPECT_EQ(Panel(1), "режим");
  for (auto button : {nbFirst, nbPrior, nbNext, nbLast})
    EXPECT_FALSE(Form1->DBNavigator1->ButtonEnabled(button));
}

}  // namespace
