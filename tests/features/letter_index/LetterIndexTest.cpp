// A click on a letter opens the checked genre's table of that letter and shows its first entry.
#include <gtest/gtest.h>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"

namespace {

// Text of status-bar panel i; panel 0 holds the record position, such as " Запись: 1" or " Новая
// запись".
QString Panel(int i) {
  return Form1->StatusBar1->Panels()[i].Text();
}

class LetterIndexTest : public ::testing::Test {
 protected:
  // SetUp builds no ble, so letter 5 fails to open. blv, piv and belzarv are empty. The free area
  // is not clicked, so each test starts with the browse panel hidden until it clicks it.
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("pisbaz", {{"ПИСЬМО", 5, "*письмо", 1}});
    // АЛЛЕЯ sorts before АРКА, so it is the first entry; its 57 is shown as a label, not a number.
    fixture.AddTable("blea", {{"АЛЛЕЯ", 35, "по *аллее", 57}, {"АРКА", 36, "*арка", 3}});
    // БАЛ sorts before БОР, so the letter opens at БАЛ with code 50 and address 50.
    fixture.AddTable("blb", {{"БОР", 40, "*бор, лес", 3}, {"БАЛ", 50, "*бал", 50}});
    fixture.AddTable("blv", {});
    fixture.AddTable("pib", {{"БРАТ", 12, "*брат", 2}});
    fixture.AddTable("piv", {});
    fixture.AddTable("belzarv", {});
    fixture.CreateWindows();
    fixture.Activate();
  }
  DictionaryFixture fixture;
};

TEST_F(LetterIndexTest, OpensTheLetterTableAtItsFirstEntryWithLabelContextAndTitle) {
  // Letter 0 of the fiction genre is blea.
  fixture.ClickLetter(0);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM blea ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->DBEdit1->Text(), "АЛЛЕЯ");
  EXPECT_EQ(Panel(0), " Запись: 1");
  EXPECT_EQ(Form1->Edit2->Text(), "имя собст.");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(35));
  // The context splits into runs by colour; the star-marked word after "по " is the red second
  // run.
  const auto runs = ColourRuns(Form1->RichEdit1);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[1].text, "аллее");
  EXPECT_EQ(runs[1].colour, kRed);
  // Before the free area has been clicked a letter shows only its entry's mark and title,
  // "Расширить" and "Сорт/адрес"; then all of the browse.
  for (TControl* control : std::initializer_list<TControl*>{Form1->DBEdit1, Form1->RichEdit1,
                                                            Form1->DBEdit3, Form1->DBNavigator1})
    EXPECT_FALSE(control->Visible());
  for (TControl* control : std::initializer_list<TControl*>{Form1->Edit1, Form1->Edit2,
                                                            Form1->Button4, Form1->Button24})
    EXPECT_TRUE(control->Visible());
  // After the free-area click the browse shows, but DBEdit3 stays hidden because the number is
  // shown as a label in Edit2.
  fixture.ClickFreeArea();
  for (TControl* control :
       std::initializer_list<TControl*>{Form1->DBEdit1, Form1->RichEdit1, Form1->Edit1,
                                        Form1->Edit2, Form1->Button4, Form1->Button24})
    EXPECT_TRUE(control->Visible());
  EXPECT_FALSE(Form1->DBEdit3->Visible());
}

TEST_F(LetterIndexTest, PlainNumberAfterALabelIsShownOnceTheBrowsePanelIsRevealed) {
  // The table for letter 3 is added only here, so the other tests have no blg.
  fixture.AddTable("blg", {{"ГОРА", 60, "*гора", 4}});
  fixture.ClickFreeArea();
  fixture.ClickLetter(0);  // first entry carries 57: label form
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  // ГОРА carries the plain number 4, so the number field replaces the label once the panel has
  // been revealed.
  fixture.ClickLetter(3);
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->DBEdit3->Text(), "4");
}

TEST_F(LetterIndexTest, BeforeTheBrowsePanelIsRevealedTheNumberStaysHidden) {
  fixture.ClickLetter(3 - 2);  // БАЛ with code 50
  EXPECT_EQ(Form1->Edit2->Text(), "фраз.");
  EXPECT_FALSE(Form1->DBEdit3->Visible());
}

TEST_F(LetterIndexTest, ResetHidesOtherStatesAndSwitchesTheFilterOff) {
  fixture.ClickFreeArea();
  fixture.ClickLetter(0);
  Form1->Button4->Pressed();  // the expanded view is left for the new entry
  Form1->ADODataSet1->SetFilter("Number = 3");
  Form1->ADODataSet1->SetFiltered(true);
  Form1->Memo2->SetText("текст");
  // Every group is shown so that the letter click below has each of them to hide.
  Form1->EnterState(StateRow("every group", {{Group::WordNestControls, Change::Show},
                                             {Group::WorkText, Change::Show},
                                             {Group::CategoryOrderButtons, Change::Show},
                                             {Group::HeadwordCounts, Change::Show},
                                             {Group::MeaningNumberPrompt, Change::Show},
                                             {Group::SearchButtons, Change::Show}}));
  Form1->Edit7->SetText("3");
  Form1->RadioGroup1->SetItemIndex(1);
  Form1->RadioGroup2->SetItemIndex(0);

  // Letter 1 reopens blb; its two rows show that the earlier filter on Number was switched off.
  fixture.ClickLetter(1);
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 2);
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->ListBox2, Form1->Label8, Form1->Memo2, Form1->Button17, Form1->Button6,
           Form1->Button27, Form1->Button18, Form1->Button22, Form1->ListBox3, Form1->SpeedButton1,
           Form1->Label10, Form1->Edit7, Form1->Button13, Form1->Button14, Form1->Button16,
           Form1->Button15})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Form1->Memo2->Text(), "");
  EXPECT_EQ(Form1->Edit7->Text(), "");
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), -1);
  // The expanded view left by Button4 is closed again: Memo1 and Button1 are hidden.
  EXPECT_FALSE(Form1->Memo1->Visible());
  EXPECT_FALSE(Form1->Button1->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  EXPECT_TRUE(Form1->Button4->Visible());
  EXPECT_TRUE(Form1->Button24->Visible());
  EXPECT_EQ(Form1->RichEdit1->Top(), 115);
}

TEST_F(LetterIndexTest, OtherGenreOpensItsOwnTableAndLooksUpNoTitle) {
  fixture.ClickLetter(0);
  // A genre click clears the letter selection, so the next letter click is read afresh.
  fixture.ClickGenre(2);
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
  // Letter 1 in the letters genre is pib; the title box is hidden because no title is looked up
  // for this genre.
  fixture.ClickLetter(1);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM pib ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->DBEdit1->Text(), "БРАТ");
  EXPECT_FALSE(Form1->Edit1->Visible());
}

TEST_F(LetterIndexTest, EmptyTableShowsNothingStaleAndNoMessage) {
  fixture.ClickLetter(0);
  ASSERT_FALSE(Form1->Edit1->Text().isEmpty());
  // The title left by АЛЛЕЯ must be cleared even though the new table has no row to replace it.
  fixture.ClickLetter(2);  // blv is empty
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_TRUE(Form1->ADODataSet1->Active());
  // The set stays open with no records, so the status bar reports a new record rather than an
  // error.
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 0);
  EXPECT_EQ(Panel(0), " Новая запись");
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");  // no earlier work's title

  fixture.ClickGenre(2);
  fixture.ClickLetter(2);  // piv is empty too
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST_F(LetterIndexTest, MissingTableShowsTheProvidersMessageAndLeavesTheSetClosed) {
  // The provider's failure arrives as one error message, and the dataset is left closed with the
  // context cleared.
  fixture.ClickLetter(5);  // no table ble
  ASSERT_EQ(fixture.script.Messages.size(), 1u);
  EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Error);
  EXPECT_FALSE(Form1->ADODataSet1->Active());
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  // The window stays usable.
  fixture.ClickLetter(1);
  EXPECT_EQ(Form1->DBEdit1->Text(), "БАЛ");
}

TEST_F(LetterIndexTest, NoLetterSelectedChangesNothing) {
  // The free area is clicked first, so the saved Groups reflect the revealed browse.
  fixture.ClickFreeArea();
  const GroupState groups = Form1->Groups;
  // With no item selected the handler must leave the whole-genre query of bl, the groups and the
  // title of АЗ's address 2 in place.
  Form1->ListBox1->UserSelected();  // item index -1
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->Groups, groups);
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(2));
}

TEST_F(LetterIndexTest, TableNamesMatchWithoutRegardToCase) {
  Form1->ADODataSet1->Close();
  // Opening the letter table by an upper-case name must still find blb's two rows.
  Form1->ADODataSet1->SetCommandText("SELECT * FROM BLB ORDER BY Word, Number, Meaning, Address");
  Form1->ADODataSet1->Open();
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 2);
}

}  // namespace
