// Choosing a genre resets the choices, hides the transient views and opens the genre's whole
// table, or nothing for a genre without one.
#include <gtest/gtest.h>

#include "DictionaryFixture.h"
#include "main_window/MainWindow.h"

namespace {

class GenreSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 57}});
    fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат мой", 50}, {"ВЕСТЬ", 13, "*весть", 2}});
    fixture.AddTable("blb", {{"БАЛ", 40, "*бал", 1}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();  // label form: Edit2 shows "имя собст."
  }
  DictionaryFixture fixture;
};

TEST_F(GenreSwitchTest, ResetsTheWindowAndOpensTheGenresOwnWholeTable) {
  fixture.ClickLetter(1);
  Form1->Button4->Pressed();  // the expanded view is left
  Form1->Memo2->SetText("текст");
  // Every transient group on screen at once.
  Form1->EnterState(StateRow("every group", {{Group::MeaningNumberPrompt, Change::Show},
                                             {Group::CategoryOrderButtons, Change::Show},
                                             {Group::WordNestControls, Change::Show},
                                             {Group::HeadwordCounts, Change::Show},
                                             {Group::SearchButtons, Change::Show},
                                             {Group::WorkText, Change::Show}}));
  Form1->RadioGroup1->SetItemIndex(0);

  fixture.ClickGenre(2);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM pisbaz ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), "Запись: 1");
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->Button6, Form1->ListBox2, Form1->ListBox3, Form1->Button13, Form1->Button14,
           Form1->Button15, Form1->Button16, Form1->Button17, Form1->Button18, Form1->Button22,
           Form1->Label8, Form1->Button27, Form1->Label10, Form1->SpeedButton1, Form1->Edit7,
           Form1->Memo2, Form1->Button24, Form1->Button1, Form1->Memo1})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Form1->Memo2->Text(), "");
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  EXPECT_EQ(Form1->RichEdit1->Top(), 115);
  // The first row shown whole: its code as its label, its context rendered.
  EXPECT_EQ(ColourRuns(Form1->RichEdit1).at(0).text, "брат");
  EXPECT_TRUE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), "фраз.");
  EXPECT_FALSE(Form1->DBEdit3->Visible());

  // Back to fiction: its own whole table, the first entry with its work's title.
  fixture.ClickGenre(1);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->DBEdit1->Text(), "АЗ");
  EXPECT_EQ(Form1->Edit2->Text(), "имя собст.");
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_FALSE(Form1->Edit1->Text().isEmpty());
}

TEST_F(GenreSwitchTest, AGenreWithoutAWholeTableShowsNothingUntilALetterIsChosen) {
  for (int genre : {3, 4, 5}) {
    SCOPED_TRACE(genre);
    fixture.ClickGenre(2);
    Form1->Edit1->SetText("<1-011>  Ночная шкатулка");
    fixture.ClickGenre(genre);
    EXPECT_FALSE(Form1->ADODataSet1->Active());
    EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Новая запись");
    EXPECT_EQ(Form1->DBEdit1->Text(), "");
    EXPECT_EQ(Form1->DBEdit2->Text(), "");
    EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_TRUE(fixture.script.Messages.empty());
  }
  fixture.ClickLetter(1);  // the genre's own letter table, even if missing, is what opens next
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM zab ORDER BY Word, Number, Meaning, Address");
}

TEST_F(GenreSwitchTest, ClickingTheCheckedGenreDoesNothing) {
  fixture.ClickGenre(1);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");
}

TEST_F(GenreSwitchTest, FilterInForceStaysApplied) {
  Form1->ADODataSet1->SetFilter("Number = 2");
  Form1->ADODataSet1->SetFiltered(true);
  fixture.ClickGenre(2);
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  EXPECT_EQ(Form1->DBEdit1->Text(), "ВЕСТЬ");
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), "Запись: 1");
}

TEST(GenreSwitchFailure, MissingTableDisablesTheDataControlsWithoutMessageUntilAGoodOpen) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
  fixture.AddTable("pib", {{"БРАТ", 12, "*брат", 2}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickGenre(2);
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_FALSE(Form1->DBNavigator1->Enabled());
  EXPECT_FALSE(Form1->DBEdit1->Enabled());
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Новая запись");

  fixture.ClickLetter(1);
  EXPECT_EQ(Form1->DBEdit1->Text(), "БРАТ");
  EXPECT_TRUE(Form1->DBNavigator1->Enabled()) << "a good open enables the controls again";
}

}  // namespace
