// The "OK" beside the category group: phraseology and proper names filter the loaded rows; the
// nest option opens the word-nest view in fiction and is refused in the other genres.
#include "CorpusWindow.h"
#include "ScreenChecks.h"

#include "data/WorkTitles.h"
#include "tables/CorpusQueries.h"

namespace {

// Load opens the chosen genre's whole corpus and then clears messages, because the load itself
// posts one; each test then sees only what its option raises.
class CategoryFiltersTest : public CorpusWindow {
 protected:
  // Letters: phraseology ДОМ (56) and ГОРА (50), proper name ИВАН (57), ДЕНЬ a plain entry.
  void AddLetters() {
    // ГОРА (3) comes before ДОМ (4) in headword order, so it is the first phraseology entry of the
    // letters corpus.
    AddGenre(Genre::Letters, {{3, {{"ГОРА", 9, "за *горой", 50}}},
                              {4, {{"ДОМ", 4, "*дом родной", 56}, {"ДЕНЬ", 1, "*день", 2}}},
                              {8, {{"ИВАН", 6, "*Иван", 57}}}});
  }
  void Load(int genre) {
    Start();
    // Fiction is already the selected genre after Start, so only the other genres need a genre
    // click.
    if (genre != 1) fixture.ClickGenre(genre);
    LoadCorpus();
    fixture.script.Messages.clear();
  }
};

// Each case gives an option with its expected filter text, the number of rows that survive, and
// the first entry's word, mark and red word.
struct OptionCase {
  const char* name;
  int genre;  // 1 fiction, 2 letters
  int option;
  const char* filter;
  int count;
  const char* word;
  const char* mark;
  const char* red;
  int titleAddress;  // 0: no title (Edit1 hidden)
  // Whether Button6 and Button27, the corpus address-order buttons, are visible after the option.
  bool addressButtons;
};

class CategoryOptionTest : public CategoryFiltersTest,
                           public ::testing::WithParamInterface<OptionCase> {};

TEST_P(CategoryOptionTest, NarrowsTheLoadedCorpusAndShowsItsFirstEntry) {
  const OptionCase& c = GetParam();
  AddFiction();
  AddLetters();
  Load(c.genre);
  // Every control the option must hide is shown first, and Edit7 is given text, so each check
  // below proves the option hid or cleared it.
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->ListBox2, Form1->Label8, Form1->Button17, Form1->Button18, Form1->Button22,
           Form1->Button24, Form1->Button4, Form1->Button1, Form1->SpeedButton1, Form1->Label10,
           Form1->Edit7, Form1->Button13})
    control->SetVisible(true);
  Form1->Edit7->SetText("3");
  // The navigator is hidden beforehand so the test can show that the option restores it.
  Form1->DBNavigator1->SetVisible(false);

  ApplyOption(c.option);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), c.filter);
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  // In fiction, phraseology keeps БАЛ (50) and ВЕТЕР (56), so 2 rows remain; proper names keep
  // only АЛЛЕЯ (57), so 1 row remains.
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), c.count);
  EXPECT_EQ(Word(), c.word);
  EXPECT_EQ(Mark(), c.mark);
  EXPECT_EQ(RedWord(), c.red);
  EXPECT_EQ(Panel0(), " Запись: 1");
  EXPECT_EQ(Form1->Edit1->Visible(), c.titleAddress != 0);
  if (c.titleAddress) {
    EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(c.titleAddress));
  }
  // Only fiction phraseology brings up the address buttons here; the next test shows they stay up
  // once shown.
  EXPECT_EQ(Form1->Button6->Visible(), c.addressButtons);
  EXPECT_EQ(Form1->Button27->Visible(), c.addressButtons);
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);  // the corpus is no letter's table
  EXPECT_TRUE(Form1->Button3->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->ListBox2, Form1->Label8, Form1->Button17, Form1->Button18, Form1->Button22,
           Form1->Button24, Form1->Button4, Form1->Button1, Form1->SpeedButton1, Form1->Label10,
           Form1->Edit7, Form1->Button13})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Form1->Edit7->Text(), "");
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Options, CategoryOptionTest,
    ::testing::Values(OptionCase{"FictionPhraseology", 1, 0, "Number = 50 OR Number = 56", 2, "БАЛ",
                                 "фраз.", "бал", 35, true},
                      OptionCase{"FictionProperNames", 1, 1, "Number = 57", 1, "АЛЛЕЯ",
                                 "имя собст.", "аллее", 300, false},
                      OptionCase{"LettersPhraseology", 2, 0, "Number = 50 OR Number = 56", 2,
                                 "ГОРА", "фраз.", "горой", 0, false},
                      OptionCase{"LettersProperNames", 2, 1, "Number = 57", 1, "ИВАН", "имя собст.",
                                 "Иван", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CategoryFiltersTest, FiltersReplaceOneAnotherAndTheAddressButtonsStay) {
  AddFiction();
  Load(1);
  ApplyOption(1);
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  ApplyOption(0);  // phraseology of the whole corpus, not of the proper names
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 2);
  // Going back to proper names gives АЛЛЕЯ again and leaves the address buttons that the
  // phraseology filter brought up.
  ApplyOption(1);
  EXPECT_EQ(Word(), "АЛЛЕЯ");
  EXPECT_TRUE(Form1->Button6->Visible());
  EXPECT_TRUE(Form1->Button27->Visible());
}

TEST_F(CategoryFiltersTest, FilterWithoutRecordsShowsAnEmptyEntryAndNoError) {
  // The only row in each genre has number 3, so the proper-name filter (57) keeps nothing.
  AddGenre(Genre::Fiction, {{0, {{"АРКА", 40, "*арка", 3}}}});
  AddGenre(Genre::Letters, {{0, {{"АРКА", 40, "*арка", 3}}}});
  for (int genre : {1, 2}) {
    Load(genre);
    ApplyOption(1);
    EXPECT_TRUE(MessageTexts().empty()) << genre;
    EXPECT_EQ(Panel0(), " Новая запись");
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 0);
    EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
    EXPECT_EQ(Form1->Edit2->Text(), "");
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(Screen->Cursor(), crDefault);
  }
}

TEST_F(CategoryFiltersTest, NestOptionInFictionOpensTheNestViewOnTheWholeSelection) {
  AddFiction();
  Load(1);
  ApplyOption(0);
  ASSERT_EQ(Word(), "БАЛ");
  // These are shown so the test can see the nest view hide them.
  Form1->Button24->SetVisible(true);
  Form1->Edit7->SetVisible(true);

  // The nest option turns Filtered off but leaves the phraseology text in Filter, so all five
  // fiction rows come back.
  ApplyOption(2);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->Filter(), kPhraseologyFilter);  // kept, switched off
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 5);
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->ListBox2, Form1->Label8, Form1->Button17, Form1->Button18, Form1->Button22,
           Form1->Button3, Form1->Button6, Form1->Button27, Form1->Button23})
    EXPECT_TRUE(control->Visible());
  for (TControl* control : std::initializer_list<TControl*>{Form1->Button24, Form1->Button4,
                                                            Form1->Button13, Form1->Edit7})
    EXPECT_FALSE(control->Visible());
  // The whole selection's first entry, shown whole: not the phraseology entry left behind.
  EXPECT_EQ(Word(), "АЛЛЕЯ");
  EXPECT_EQ(Mark(), "имя собст.");
  EXPECT_EQ(RedWord(), "аллее");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(300));
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
}

TEST_F(CategoryFiltersTest, NestOptionWithoutAFilterKeepsTheEntryShown) {
  AddFiction();
  Load(1);
  // With no filter to drop, the nest option keeps арка on screen, along with its red word and the
  // title for address 40.
  fixture.PressNavigator(nbNext);  // арка, number 3
  ApplyOption(2);
  EXPECT_EQ(Word(), "арка");
  EXPECT_EQ(RedWord(), "арка");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(40));
}

TEST_F(CategoryFiltersTest, NestOptionInAnotherGenreIsRefused) {
  // БУРЯ (50) is phraseology and БЕДА (1) is a plain entry; once the refused option lifts the
  // filter, both rows return with БЕДА first by headword.
  AddGenre(Genre::TravelSketches, {{1, {{"БУРЯ", 3, "*буря", 50}, {"БЕДА", 2, "*беда", 1}}}});
  Load(3);
  ApplyOption(0);
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 1);
  // The order buttons are shown so the refusal can be seen to hide Button6 and Button27.
  Form1->EnterState(StateRow("order buttons", {{Group::CategoryOrderButtons, Change::Show}}));

  ApplyOption(2);
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Опция отсутствует"});
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 2);
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->ListBox2, Form1->Label8, Form1->Button17, Form1->Button18, Form1->Button22,
           Form1->Button6, Form1->Button27, Form1->Edit1})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Word(), "БЕДА");
  EXPECT_EQ(Mark(), "1");
  EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(CategoryFiltersTest, NoOptionChosenChangesNothing) {
  AddFiction();
  Load(1);
  ApplyOption(0);
  // Option −1 leaves RadioGroup2 without a choice; the OK must leave groups, the filter and the
  // entry as they were.
  const GroupState groups = Form1->Groups;
  ApplyOption(-1);
  EXPECT_TRUE(MessageTexts().empty());
  EXPECT_TRUE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(Form1->Groups, groups);
  EXPECT_EQ(Word(), "БАЛ");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(35));
}

// A genre without a whole table has no selection until a letter or the corpus is loaded.
// Without a selection the two filters have nothing to narrow; the nests are answered as missing
// outside fiction whether or not a selection is open.
TEST_F(CategoryFiltersTest, WithoutASelectionTheReaderIsToldToChooseALetter) {
  Start();
  // Genre 3 has no tables here beyond the two from SetUp, so no selection opens.
  fixture.ClickGenre(3);
  const std::pair<int, QString> answers[] = {
      {0, "Сначала выберите букву"}, {1, "Сначала выберите букву"}, {2, "Опция отсутствует"}};
  for (const auto& [option, answer] : answers) {
    fixture.script.Messages.clear();
    const GroupState groups = Form1->Groups;
    ApplyOption(option);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{answer}) << option;
    // Groups are compared only for the two filter options; the nest refusal is checked by its
    // message alone.
    if (option != 2) {
      EXPECT_EQ(Form1->Groups, groups) << option;
    }
    EXPECT_FALSE(Form1->ADODataSet1->Filtered()) << option;
    EXPECT_EQ(EntryFaults(), QStringList()) << option;
  }
}

}  // namespace
