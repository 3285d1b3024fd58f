// "Расширить": the contexts at the neighbouring addresses around the entry's own.
#include "ExpansionFixture.h"
#include "data/WorkTitles.h"

namespace {

TEST_F(ExpansionTest, ExpandsAnEntryInTheMiddleOfTheCorpus) {
  Browse(2);  // БОР at 102
  const auto rendered = ColourRuns(Form1->RichEdit1);
  Form1->Button4->Pressed();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ExpandSavedRecNo, 2);
  // The middle context is the letter table's, markers and all; the others the corpus's.
  EXPECT_EQ(Form1->Memo1->Text(), ExpandedText("адрес 101", "*бор шумел", "адрес 103"));
  EXPECT_TRUE(Form1->Memo1->Visible());
  EXPECT_EQ(ColourRuns(Form1->RichEdit1), rendered);
  EXPECT_EQ(Form1->RichEdit1->Top(), 200);
  EXPECT_EQ(Form1->RichEdit1->Height(), 95);
  EXPECT_EQ(Form1->RichEdit1->Left(), 18);
  EXPECT_EQ(Form1->RichEdit1->Width(), 430);
  EXPECT_FALSE(Form1->DBNavigator1->Visible());
  EXPECT_FALSE(Form1->Button3->Visible());
  EXPECT_TRUE(Form1->Button1->Visible());
  EXPECT_TRUE(Form1->Button4->Visible());
  // The addresses travel through the edits; the title link ends hidden holding A-1.
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "101");
  EXPECT_EQ(Form1->Edit2->Text(), "103");
  EXPECT_EQ(Form1->Edit3->Text(), "102");
  // The data set stays on the following address, bound as a value, never written into the SQL.
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM belzarv WHERE Address LIKE ?");
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"103"});
  EXPECT_EQ(Form1->DBEdit2->Text(), "103");
  EXPECT_EQ(Panel(0), " Запись: 1");
}

TEST_F(ExpansionTest, FirstAddressHasNoPreviousContext) {
  Browse(1);  // БАЛ at 100
  Form1->Button4->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->Memo1->Text(), ExpandedText("", "*бал начался", "адрес 101"));
  EXPECT_TRUE(Form1->Memo1->Text().startsWith(Tabs(20) + "\r\n"));
}

TEST_F(ExpansionTest, LastAddressShowsNoFollowingContextAndASecondClickChangesNothing) {
  Browse(4);  // БОРОДА at 104
  Form1->Button4->Pressed();
  EXPECT_TRUE(Messages().empty());
  const QString expanded = ExpandedText("адрес 103", "*борода", "");
  EXPECT_EQ(Form1->Memo1->Text(), expanded);
  EXPECT_TRUE(Form1->ADODataSet1->IsEmpty());
  EXPECT_EQ(Form1->DBEdit2->Text(), "");
  EXPECT_EQ(Panel(0), " Новая запись");  // the following address holds no record

  // No following entry to expand around: no box, the view as it was.
  Form1->Button4->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ExpandSavedRecNo, 4);
  EXPECT_TRUE(Form1->Memo1->Visible());
  EXPECT_EQ(Form1->Memo1->Text(), expanded);
  EXPECT_TRUE(Form1->Button1->Visible());

  // The return finds the entry the expansion started from.
  Form1->Button1->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 4);
  EXPECT_EQ(Form1->DBEdit1->Text(), "БОРОДА");
  EXPECT_EQ(ColourRuns(Form1->RichEdit1).front().text, "борода");
  EXPECT_EQ(Panel(0), " Запись: 4");
}

TEST_F(ExpansionTest, FilterInForceAppliesToEveryAddressQueryAndStays) {
  Browse(1);
  Form1->ADODataSet1->SetFilter("Number = 50 OR Number = 2 OR Number = 3");
  Form1->ADODataSet1->SetFiltered(true);
  fixture.PressNavigator(nbNext);  // БОР at 103, record 2 of the filtered view
  ASSERT_EQ(Form1->DBEdit2->Text(), "103");

  Form1->Button4->Pressed();
  // The corpus row at 102 carries Number 1: the filter drops it and its context is empty.
  EXPECT_EQ(Form1->Memo1->Text(), ExpandedText("", "за *бором", "адрес 104"));
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(ExpandSavedRecNo, 2);

  Form1->Button1->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 3);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Form1->DBEdit2->Text(), "103");
}

TEST_F(ExpansionTest, ExpandsASearchResultKeepingTheSearchGroup) {
  Search(1, "бор");
  fixture.PressNavigator(nbNext);  // БОР at 103
  Form1->Button14->Pressed();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ExpandSavedRecNo, 2);
  EXPECT_EQ(Form1->Memo1->Text(), ExpandedText("адрес 102", "за *бором", "адрес 104"));
  EXPECT_EQ(Form1->RichEdit1->Top(), 200);
  EXPECT_EQ(Form1->RichEdit1->Height(), 95);
  for (TControl* control : std::initializer_list<TControl*>{Form1->DBNavigator1, Form1->Button1,
                                                            Form1->Button3, Form1->Edit1})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "102");
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->Button14, Form1->Button15, Form1->Button16, Form1->Label10, Form1->Edit7,
           Form1->SpeedButton1, Form1->Button13})
    EXPECT_TRUE(control->Visible());
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"104"});
}

TEST_F(ExpansionTest, EmptySelectionHasNothingToExpand) {
  Browse(1, 3);  // Г: an empty table
  const int top = Form1->RichEdit1->Top();
  for (TButton* expand : {Form1->Button4, Form1->Button14}) {
    expand->Pressed();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ExpandSavedRecNo, 0);
    EXPECT_TRUE(Form1->DBNavigator1->Visible());
    EXPECT_FALSE(Form1->Button1->Visible());
    EXPECT_FALSE(Form1->Memo1->Visible());
    EXPECT_EQ(Form1->RichEdit1->Top(), top);
  }
}

TEST_F(ExpansionTest, WithoutALetterTheMiddleRepeatsThePreviousContext) {
  Form1->Button4->Pressed();  // the start-up selection: "бор в bl" at 102
  EXPECT_EQ(Form1->Memo1->Text(), ExpandedText("адрес 101", "адрес 101", "адрес 103"));
}

TEST_F(ExpansionTest, LettersGenreReadsItsOwnTables) {
  fixture.ClickGenre(2);
  Browse(1);  // БРАТ at 12 in pib
  Form1->Button4->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->Memo1->Text(), ExpandedText("письмо 11", "*брат мой", "письмо 13"));
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM piszarv2 WHERE Address LIKE ?");
}

TEST_F(ExpansionTest, SecondExpansionStartsFromTheFollowingAddress) {
  Browse(2);
  Form1->Button4->Pressed();
  Form1->Button4->Pressed();  // now around 103, the row the data set stands on
  EXPECT_EQ(Form1->Memo1->Text(), ExpandedText("адрес 102", "за *бором", "адрес 104"));
  // The way back is still to the entry the first expansion started from.
  EXPECT_EQ(ExpandSavedRecNo, 2);
  Form1->Button1->Pressed();
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Form1->DBEdit2->Text(), "102");
  EXPECT_TRUE(Messages().empty());
}

}  // namespace
