// "Сорт/адр" and "Отмена": the fiction corpus in address order under the filter in force, and
// back in headword order without a filter.
#include "CorpusWindow.h"

#include "data/WorkTitles.h"
#include "tables/CorpusQueries.h"

namespace {

// SetUp loads the fiction corpus and starts the window; Button6 sorts the corpus by address and
// Button27 cancels back to headword order.
class CorpusAddressOrderTest : public CorpusWindow {
 protected:
  void SetUp() override {
    CorpusWindow::SetUp();
    AddFiction();
    Start();
  }
  void SortByAddress() { Form1->Button6->Pressed(); }
  void Cancel() { Form1->Button27->Pressed(); }

  // Unlike the letter-table helper, this returns to the first record, so the entry shown
  // afterwards is still the first.
  static std::vector<QString> WordsInView() {
    std::vector<QString> words;
    for (Form1->ADODataSet1->First(); !Form1->ADODataSet1->Eof(); Form1->ADODataSet1->Next())
      words.push_back(Form1->DBEdit1->Text());
    Form1->ADODataSet1->First();
    return words;
  }
};

TEST_F(CorpusAddressOrderTest, FilteredLetterTableBecomesTheWholeCorpusCategoryInAddressOrder) {
  fixture.ClickLetter(1);  // blb: БАЛ alone
  // Phraseology on letter 1's table leaves БАЛ alone.
  ApplyOption(0);
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  ASSERT_EQ(Mark(), "фраз.");

  // The sort replaces the letter table with the whole fiction union and keeps the filter in force,
  // so ВЕТЕР (20) comes before БАЛ (35).
  SortByAddress();
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"Сортировка по адресам может занять несколько минут"});
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), CorpusAddressOrderQuery());
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), kPhraseologyFilter);
  EXPECT_EQ(Panel0(), " Запись: 1");
  // Every field of the entry shown is the new first record's.
  EXPECT_EQ(Word(), "ВЕТЕР");
  EXPECT_EQ(Mark(), "посл. и погов.");
  EXPECT_EQ(RedWord(), "ветер");
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(20));
  EXPECT_TRUE(Form1->Button6->Visible());
  EXPECT_TRUE(Form1->Button27->Visible());
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(WordsInView(), (std::vector<QString>{"ВЕТЕР", "БАЛ"}));

  // A category chosen afterwards filters the rows in address order.
  ApplyOption(1);
  EXPECT_EQ(Word(), "АЛЛЕЯ");
  ApplyOption(0);
  EXPECT_EQ(Word(), "ВЕТЕР");
}

TEST_F(CorpusAddressOrderTest, WithoutAFilterTheWholeCorpusComesInAddressOrder) {
  LoadCorpus();
  // The nest option turns the filter off, so the sort orders all five rows.
  ApplyOption(2);
  ASSERT_FALSE(Form1->ADODataSet1->Filtered());
  ASSERT_FALSE(Form1->DBEdit3->Visible());  // АЛЛЕЯ's label is shown
  SortByAddress();
  EXPECT_EQ(Word(), "ЯБЛОКО");
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_EQ(Mark(), "1");
  EXPECT_EQ(RedWord(), "яблоко");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(2));
  // By address: ЯБЛОКО 2, ВЕТЕР 20, БАЛ 35, арка 40, АЛЛЕЯ 300.
  EXPECT_EQ(WordsInView(), (std::vector<QString>{"ЯБЛОКО", "ВЕТЕР", "БАЛ", "арка", "АЛЛЕЯ"}));

  SortByAddress();  // again: the same view, the message each time
  EXPECT_EQ(Word(), "ЯБЛОКО");
  EXPECT_EQ(fixture.script.Messages.size(), 3u);  // the load, then one per sort
}

TEST_F(CorpusAddressOrderTest, FilterKeepingNoRecordGivesAnEmptyEntry) {
  LoadCorpus();
  ApplyOption(0);
  // The filter text is replaced directly, because no category option gives a filter that keeps
  // nothing.
  Form1->ADODataSet1->SetFilter("Number = 51");  // no entry of the corpus has it
  fixture.script.Messages.clear();
  SortByAddress();
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"Сортировка по адресам может занять несколько минут"});
  EXPECT_EQ(Panel0(), " Новая запись");
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  EXPECT_EQ(Form1->Edit2->Text(), "");
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(CorpusAddressOrderTest, CancelReturnsToTheUnfilteredCorpusInHeadwordOrder) {
  LoadCorpus();
  ApplyOption(0);
  SortByAddress();
  // These groups are shown so that cancel can be seen to hide some of them and keep the search
  // buttons.
  Form1->EnterState(StateRow("search groups", {{Group::LetterAddressOrder, Change::Show},
                                                {Group::MeaningNumberPrompt, Change::Show},
                                                {Group::SearchButtons, Change::Show}}));
  Form1->RadioGroup1->SetItemIndex(0);
  // Both list selections are set so that cancel can be seen to reset them to −1.
  Form1->ListBox1->SetItemIndex(2);
  fixture.script.Messages.clear();

  // Cancel reloads the fiction union in headword order with the filter turned off but its text
  // kept, so АЛЛЕЯ is first.
  Cancel();
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), GenreCorpusQuery(Genre::Fiction));
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), kPhraseologyFilter);
  EXPECT_EQ(Word(), "АЛЛЕЯ");
  EXPECT_EQ(Mark(), "имя собст.");
  EXPECT_EQ(RedWord(), "аллее");
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(300));
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  for (TControl* control :
       std::initializer_list<TControl*>{Form1->Button24, Form1->Button4, Form1->SpeedButton1,
                                        Form1->Label10, Form1->Edit7, Form1->Button13})
    EXPECT_FALSE(control->Visible());
  // The search group is left as it was.
  for (TControl* control :
       std::initializer_list<TControl*>{Form1->Button14, Form1->Button6, Form1->Button27})
    EXPECT_TRUE(control->Visible());
  EXPECT_EQ(Screen->Cursor(), crDefault);

  SortByAddress();  // now orders the unfiltered corpus
  // With the filter off, the sort now keeps all five rows.
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 5);
}

using CorpusCancelTest = CorpusWindow;

TEST_F(CorpusCancelTest, EmptyCorpusSaysSoWithoutAFinalPeriod) {
  // Every fiction letter table is empty, so the union cancel reloads has no rows.
  AddGenre(Genre::Fiction, {});
  Start();
  Form1->Button27->Pressed();
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"В БД нет записей, удовлетворяющих критерию запроса"});
  EXPECT_EQ(Panel0(), " Новая запись");
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

}  // namespace
