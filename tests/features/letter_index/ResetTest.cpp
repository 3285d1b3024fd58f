// "Сбросить": back to the plain browse of the selected letter from its first entry.
#include <QAbstractButton>

#include "data/WorkTitles.h"
#include "features/expansion/ExpansionFixture.h"

namespace {

TEST_F(ExpansionTest, ResetLeavesTheSearchForTheLetterTableFromItsFirstEntry) {
  Search(1, "бор");  // whole word: the meaning-number prompt is offered
  fixture.PressNavigator(nbNext);
  Form1->RadioGroup2->SetItemIndex(0);
  Form1->Button3->Pressed();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM blb ORDER BY Word, Number, Meaning, Address");
  EXPECT_TRUE(Form1->ADODataSet1->Parameters().isEmpty());
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 1);
  EXPECT_EQ(Panel(0), " Запись: 1");
  // БАЛ carries code 50: its label stands in place of the number.
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  EXPECT_TRUE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), "фраз.");
  EXPECT_EQ(ColourRuns(Form1->RichEdit1),
            (std::vector<ColourRun>{{"бал", kRed}, {" начался", kBlack}}));
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->Button24, Form1->Button1, Form1->Button14, Form1->Button15, Form1->Button16,
           Form1->Label10, Form1->Edit7, Form1->SpeedButton1, Form1->Button13, Form1->ListBox3})
    EXPECT_FALSE(control->Visible());
  EXPECT_TRUE(Form1->Button3->Visible());
  EXPECT_TRUE(Form1->Button4->Visible());
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), -1);
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), kLetterB);
  // The entry is shown whole: its work's title beside it.
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(100));
  EXPECT_FALSE(Form1->Memo1->Visible());
}

// The reset hides the meaning-number prompt and clears the category choice, and their filters go
// with them: the letter, or the selection held, is browsed whole.
TEST_F(ExpansionTest, ResetDropsTheFiltersWhoseSignsItTakesAway) {
  Search(1, "бор");
  Form1->Edit7->SetText("2");
  static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  Form1->Button3->Pressed();
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 4);
  EXPECT_EQ(Form1->DBEdit1->Text(), "БАЛ");

  Form1->RadioGroup2->SetItemIndex(0);  // phraseology: БАЛ alone
  Form1->Button23->Pressed();
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  Form1->Button3->Pressed();
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 4);
  EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), -1);
}

TEST_F(ExpansionTest, ResetWithoutALetterReopensTheSelectionInForce) {
  fixture.ClickGenre(2);
  Form1->Button3->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM pisbaz ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->RichEdit1->Text(), "брат");
  EXPECT_FALSE(Form1->Edit1->Visible());

  // A genre without a whole table has no selection until a letter is chosen.
  fixture.ClickGenre(3);
  Form1->Button3->Pressed();
  EXPECT_EQ(Messages().back(), "Сначала выберите букву");
  EXPECT_FALSE(Form1->ADODataSet1->Active());
}

TEST_F(ExpansionTest, ResetOnAMissingTableLeavesTheDisplayEmpty) {
  Browse(1);
  Form1->ListBox1->SetItemIndex(5);  // Е: the database has no ble
  Form1->Button3->Pressed();
  ASSERT_EQ(fixture.script.Messages.size(), 1u);
  EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Error);
  EXPECT_FALSE(Form1->ADODataSet1->Active());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM ble ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->RichEdit1->Text(), "");
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_EQ(Form1->Edit2->Text(), "");
  EXPECT_EQ(Panel(0), " Новая запись");
}

}  // namespace
