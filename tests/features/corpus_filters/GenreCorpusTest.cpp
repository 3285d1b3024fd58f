// "Поиск по корпусу": a genre's whole corpus in headword order, unfiltered, its first entry shown.
#include "CorpusWindow.h"

#include "data/WorkTitles.h"
#include "tables/CorpusQueries.h"

namespace {

using GenreCorpusTest = CorpusWindow;

// Walks the dataset from First to Eof, reading DBEdit1 at each record, so it returns the headwords
// in the dataset's current order and leaves the cursor past the last record; any check of the
// current entry must come before the call or follow a First.
std::vector<QString> WordsInView() {
  std::vector<QString> words;
  for (Form1->ADODataSet1->First(); !Form1->ADODataSet1->Eof(); Form1->ADODataSet1->Next())
    words.push_back(Form1->DBEdit1->Text());
  return words;
}

// Sets stale state before the load: a letter browse, the filter "Number = 3" switched on, both
// radio groups chosen and the search-and-nests controls shown. The load must drop the filter and
// RadioGroup1's choice while RadioGroup2 keeps 0.
TEST_F(GenreCorpusTest, FictionLoadsEveryLetterTableInHeadwordOrderWithoutTheFilter) {
  AddFiction();
  Start();
  fixture.ClickLetter(0);
  Form1->ADODataSet1->SetFilter("Number = 3");
  Form1->ADODataSet1->SetFiltered(true);
  Form1->RadioGroup1->SetItemIndex(1);
  Form1->RadioGroup2->SetItemIndex(0);
  Form1->EnterState(StateRow("search and nests", {{Group::SearchButtons, Change::Show},
                                                    {Group::MeaningNumberPrompt, Change::Show},
                                                    {Group::WordNestControls, Change::Show}}));

  LoadCorpus();
  // Fiction warns once that loading all records may take minutes before the whole-genre query
  // opens.
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"Загрузка всех записей может занять несколько минут"});
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), GenreCorpusQuery(Genre::Fiction));
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Word(), "АЛЛЕЯ");
  EXPECT_EQ(Mark(), "имя собст.");
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  EXPECT_EQ(RedWord(), "аллее");
  EXPECT_TRUE(Form1->Edit1->Visible());
  // The title link shows the work title for address 300, the address of the corpus's first entry.
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(300));
  EXPECT_EQ(Panel0(), " Запись: 1");
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), 0);  // the option waits for the next "OK"
  // None of these controls stays visible after the load; of the earlier state only the nest list
  // and Button22 remain.
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->Button24, Form1->Button4, Form1->Button14, Form1->Button15, Form1->Button16,
           Form1->Label10, Form1->Edit7, Form1->SpeedButton1, Form1->Button13})
    EXPECT_FALSE(control->Visible());
  // In fiction the nest view stays open over the new corpus.
  EXPECT_TRUE(Form1->ListBox2->Visible());
  EXPECT_TRUE(Form1->Button22->Visible());
  // "арка" falls between "АЛЛЕЯ" and "БАЛ", so the headword order ignores letter case; the five
  // words come from every letter table of the genre.
  EXPECT_EQ(WordsInView(), (std::vector<QString>{"АЛЛЕЯ", "арка", "БАЛ", "ВЕТЕР", "ЯБЛОКО"}));
}

TEST_F(GenreCorpusTest, NotebooksCorpusHoldsItsATableAndNoTitle) {
  // Two letter tables (indexes 0 and 1) with one row each; the corpus joins them. The title and
  // nest controls are forced visible first so the test shows the load hides them.
  AddGenre(Genre::Notebooks, {{0, {{"АИСТ", 5, "*аист", 2}}}, {1, {{"БЕРЕГ", 3, "*берег", 57}}}});
  Start();
  fixture.ClickGenre(5);
  for (TControl* control : std::initializer_list<TControl*>{Form1->Edit1, Form1->ListBox2,
                                                            Form1->Label8, Form1->Button17})
    control->SetVisible(true);

  LoadCorpus();
  // Unlike fiction and letters, notebooks load without the warning.
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), GenreCorpusQuery(Genre::Notebooks));
  EXPECT_EQ(WordsInView(), (std::vector<QString>{"АИСТ", "БЕРЕГ"}));
  // Brings the cursor back from Eof, where WordsInView left it.
  Form1->ADODataSet1->First();
  for (TControl* control : std::initializer_list<TControl*>{Form1->Edit1, Form1->ListBox2,
                                                            Form1->Label8, Form1->Button17})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

// Letters warn like fiction but show no title, so Edit1 is hidden.
TEST_F(GenreCorpusTest, LettersWarnBeforeTheLoadAndShowNoTitle) {
  AddGenre(Genre::Letters, {{3, {{"ГОСТЬ", 8, "*гость", 51}}}});
  Start();
  fixture.ClickGenre(2);
  LoadCorpus();
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"Загрузка всех записей может занять несколько минут"});
  EXPECT_EQ(Word(), "ГОСТЬ");
  EXPECT_EQ(Mark(), "перен.");
  EXPECT_EQ(RedWord(), "гость");
  EXPECT_FALSE(Form1->Edit1->Visible());
}

// Both genres are empty. Fiction gives the warning and then the no-records message; travel
// sketches (genre 3) gives only the latter. The messages are cleared at 106 so the second check
// sees only new ones.
TEST_F(GenreCorpusTest, EmptyCorpusSaysSoAndShowsNoEntry) {
  AddGenre(Genre::Fiction, {});
  AddGenre(Genre::TravelSketches, {});
  Start();
  fixture.ClickLetter(0);  // blea is empty; the previous entry is the start-up one
  // The preset text shows that an empty load clears the stale title.
  Form1->Edit1->SetText("прежний");
  LoadCorpus();
  EXPECT_EQ(MessageTexts(),
            (std::vector<QString>{"Загрузка всех записей может занять несколько минут",
                                  "В БД нет записей, удовлетворяющих критерию запроса."}));
  EXPECT_EQ(Panel0(), " Новая запись");
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_EQ(Screen->Cursor(), crDefault);

  fixture.ClickGenre(3);
  fixture.script.Messages.clear();
  LoadCorpus();
  EXPECT_EQ(MessageTexts(),
            std::vector<QString>{"В БД нет записей, удовлетворяющих критерию запроса."});
  EXPECT_EQ(Panel0(), " Новая запись");
}

TEST_F(GenreCorpusTest, FirstAddressOutsideEveryTitleRangeLeavesTheTitleEmpty) {
  // Address 40000 lies outside every title range, so the title is emptied and hidden despite the
  // text set at 116.
  AddGenre(Genre::Fiction, {{0, {{"АБАЖУР", 40000, "*абажур", 2}}}});
  Start();
  Form1->Edit1->SetText("<1-011>  Ночная шкатулка");
  LoadCorpus();
  EXPECT_EQ(Word(), "АБАЖУР");
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");
}

TEST_F(GenreCorpusTest, MissingTableIsReportedAndTheCursorComesBack) {
  AddFiction();
  // Without blja the load fails. The second message is an error naming the table, the first being
  // the warning. The dataset stays closed and the cursor returns to default.
  fixture.Exec("DROP TABLE blja");
  Start();
  LoadCorpus();
  ASSERT_EQ(fixture.script.Messages.size(), 2u);
  EXPECT_EQ(fixture.script.Messages[1].Kind, TMessageKind::Error);
  EXPECT_TRUE(fixture.script.Messages[1].Text.contains("blja"));
  EXPECT_FALSE(Form1->ADODataSet1->Active());
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(GenreCorpusTest, SecondPressReloadsFromTheFirstEntry) {
  AddFiction();
  Start();
  LoadCorpus();
  // After moving to the last record, a second load reopens at the first entry with the same five
  // records.
  Form1->ADODataSet1->Last();
  LoadCorpus();
  EXPECT_EQ(Word(), "АЛЛЕЯ");
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 5);
}

}  // namespace
