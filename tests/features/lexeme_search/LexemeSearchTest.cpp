// The headword search: both modes in fiction and another genre, the meaning-number trigger, a
// cancelled dialog, an empty result, no letter and no mode chosen.
#include <gtest/gtest.h>

#include "SearchSteps.h"
#include "data/WorkTitles.h"

namespace {

class LexemeSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // БУКИ is the second row of bl, which is where NoModeChosenChangesNothing moves with nbNext.
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}, {"БУКИ", 3, "*буки", 50}});
    fixture.AddTable("pisbaz", {{"ПИСЬМО", 5, "*письмо", 1}});
    fixture.AddTable("blea", {
                                 {"АДРЕС", 35, "*адрес дома", 1},
                                 {"АДРЕС", 36, "второй *адрес", 1},
                                 {"АДРЕС", 37, "*адрес, номер", 2},
                                 {"АДРЕС", 38, "третий *адрес", 3},
                                 {"АЛЛЕЯ", 39, "*аллея", 52},
                                 {"АРКА", 40, "*арка", 57},
                             });
    // blv has no rows, so choosing its letter gives the cancelled-dialog test an empty selection
    // to start from.
    fixture.AddTable("blv", {});
    fixture.AddTable("bld", {
                                {"ДОМ", 100, "*дом стоит", 5},
                                {"ДОМИК", 101, "*домик", 50},
                                {"ДЫМ", 102, "*дым", 25},
                            });
    fixture.AddTable("pich", {{"ЧАЙ", 10, "*чай", 1}, {"ЧАС", 11, "*час", 51}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }
  DictionaryFixture fixture;
};

// "др" occurs only in the four АДРЕС headwords, not in АЛЛЕЯ or АРКА, hence four records. Ordered
// by Word, Number, Meaning and Address, the first record is address 35.
TEST_F(LexemeSearchTest, AnyPartInFictionShowsTheFirstMatchWithTitleAndContext) {
  fixture.ClickLetter(0);
  Search(fixture, kAnyPart, "др");
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM blea WHERE Word Like ? ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"%др%"});
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 4);
  EXPECT_EQ(Form1->DBEdit2->Text(), "35");
  EXPECT_EQ(Panel(0), " Запись: 1");
  EXPECT_TRUE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(35));
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
  // The context "*адрес дома" comes out as two runs: the starred word in red without its '*', then
  // the rest in black.
  const auto runs = ColourRuns(Form1->RichEdit1);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], (ColourRun{"адрес", kRed}));
  EXPECT_EQ(runs[1], (ColourRun{" дома", kBlack}));
  // The first entry carries meaning number 1, but only a whole-word search offers the prompt.
  EXPECT_TRUE(MeaningPromptHidden());
}

// Letter 4 selects bld. Case folds both ways ("ОМ", "ДоМ"), while a leading or trailing blank is
// kept and so finds nothing. '%' stays a wildcard in whole-word mode, so "д%" matches all three
// headwords. Each empty result gives exactly one message.
TEST_F(LexemeSearchTest, MatchesFoldCyrillicCaseAndKeepBlanks) {
  const struct {
    int mode;
    QString text;
    QStringList words;
  } cases[] = {
      {kAnyPart, "дом", {"ДОМ", "ДОМИК"}},
      {kAnyPart, "ОМ", {"ДОМ", "ДОМИК"}},
      {kWholeWord, "дом", {"ДОМ"}},
      {kWholeWord, "ДоМ", {"ДОМ"}},
      {kWholeWord, " дом", {}},
      {kAnyPart, "дом ", {}},
      {kWholeWord, "д%", {"ДОМ", "ДОМИК", "ДЫМ"}},
  };
  fixture.ClickLetter(4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    // Clearing the messages before each case makes the count checked belong to this search only.
    fixture.script.Messages.clear();
    Search(fixture, c.mode, c.text);
    QStringList found;
    for (int i = 0; i < Form1->ADODataSet1->RecordCount(); ++i) {
      // Record numbers are 1-based, hence i + 1.
      Form1->ADODataSet1->SetRecNo(i + 1);
      found << Form1->DBEdit1->Text();
    }
    EXPECT_EQ(found, c.words);
    EXPECT_EQ(fixture.script.Messages.size(), c.words.isEmpty() ? 1u : 0u);
  }
}

TEST_F(LexemeSearchTest, OtherGenreSearchesItsOwnTableAndHidesTheWorkTitle) {
  fixture.ClickLetter(0);
  ASSERT_TRUE(Form1->Edit1->Visible());
  fixture.ClickGenre(2);
  fixture.ClickLetter(22);
  // Edit1 is forced visible after the genre switch, so its hiding can only come from the search
  // itself.
  Form1->Edit1->SetVisible(true);
  Search(fixture, kAnyPart, "ча");
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM pich WHERE Word Like ? ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 2);
  EXPECT_FALSE(Form1->Edit1->Visible());

  Search(fixture, kWholeWord, "час");  // a usage-mark code: the label, no prompt
  EXPECT_EQ(Form1->Edit2->Text(), "перен.");
  EXPECT_TRUE(Form1->Edit2->Visible());
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  EXPECT_TRUE(MeaningPromptHidden());
  EXPECT_FALSE(Form1->Edit1->Visible());

  // ЧАЙ carries meaning number 1, so a whole-word search offers the prompt outside fiction too.
  Search(fixture, kWholeWord, "чай");
  EXPECT_TRUE(MeaningPromptShown());
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
}

TEST_F(LexemeSearchTest, WholeWordWithAMeaningNumberOffersTheEmptyPrompt) {
  fixture.ClickLetter(0);
  // A stale prompt text is put in beforehand, so the check below shows the search emptied it.
  Form1->Edit7->SetText("старое");
  Search(fixture, kWholeWord, "адрес");
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"адрес"});
  EXPECT_TRUE(MeaningPromptShown());
  EXPECT_EQ(Form1->Edit7->Text(), "");
  EXPECT_EQ(Form1->DBEdit3->Text(), "1");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(35));
  // A new search of any mode hides the prompt again.
  Search(fixture, kAnyPart, "адрес");
  EXPECT_TRUE(MeaningPromptHidden());
}

TEST_F(LexemeSearchTest, ALabelShownBeforeGivesWayToTheNumberOfTheResult) {
  for (int mode : {kAnyPart, kWholeWord}) {
    // The letter is reloaded on each pass, so both modes start from the first entry before moving
    // to the last.
    fixture.ClickLetter(0);
    fixture.PressNavigator(nbLast);  // АРКА, code 57
    ASSERT_TRUE(Form1->Edit2->Visible());
    Search(fixture, mode, "адрес");
    EXPECT_TRUE(Form1->DBEdit3->Visible());
    EXPECT_FALSE(Form1->Edit2->Visible());
    EXPECT_EQ(Form1->Edit2->Text(), "");
  }
}

TEST_F(LexemeSearchTest, EmptyResultReportsOnceAndLeavesTheEmptySelection) {
  for (int mode : {kAnyPart, kWholeWord}) {
    fixture.ClickLetter(0);
    // Moving off the first record before searching shows that an empty result does not keep the
    // record left.
    fixture.PressNavigator(nbNext);
    fixture.script.Messages.clear();
    Search(fixture, mode, "щщ");
    ASSERT_EQ(fixture.script.Messages.size(), 1u);
    EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Message);
    EXPECT_EQ(fixture.script.Messages[0].Text, kNoRecords);
    EXPECT_TRUE(Form1->ADODataSet1->Active());
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 0);
    EXPECT_EQ(Rendered(), "");
    EXPECT_EQ(Form1->DBEdit1->Text(), "");
    EXPECT_EQ(Panel(0), " Новая запись");
    EXPECT_TRUE(Form1->Button3->Visible());
    EXPECT_TRUE(Form1->Button14->Visible());
    EXPECT_TRUE(MeaningPromptHidden());
  }
}

// A cancelled dialog searches nothing, so nothing changes: the selection with its filter, the
// entry with its number, its work text, the groups on screen; not even an empty selection is
// reported again.
TEST_F(LexemeSearchTest, ACancelledDialogLeavesTheWindowAsItWas) {
  for (const int mode : {kAnyPart, kWholeWord}) {
    for (const bool empty : {false, true}) {
      SCOPED_TRACE(QString("mode %1%2").arg(mode).arg(empty ? ", empty" : "").toStdString());
      // Letter 2 selects the empty blv, and letter 0 selects blea with a filter and a moved
      // record, so both kinds of selection are snapshotted.
      fixture.ClickLetter(empty ? 2 : 0);
      if (!empty) {
        // A filter in force, shown by the category option checked.
        Form1->RadioGroup2->SetItemIndex(1);
        Form1->NarrowSelection(TForm1::FilterSign::Category, "Number = 1");
        fixture.PressNavigator(nbNext);
      }
      Form1->Memo2->SetText(QStringLiteral("текст произведения"));
      Form1->EnterState(Rows::Edit1Click);
      fixture.script.Messages.clear();
      // Each value is captured just before the cancel, so every expectation below compares the
      // state after with the state before.
      const QString query = Form1->ADODataSet1->CommandText();
      const int recNo = Form1->ADODataSet1->RecNo();
      const QString number = Form1->DBEdit3->Text();
      const GroupState groups = Form1->Groups;
      const auto rendered = ColourRuns(Form1->RichEdit1);

      SearchCancelled(fixture, mode);
      EXPECT_TRUE(fixture.script.Messages.empty());
      EXPECT_EQ(Form1->ADODataSet1->CommandText(), query);
      // Filtered is true afterwards only in the non-empty case, where NarrowSelection set a
      // filter.
      EXPECT_EQ(Form1->ADODataSet1->Filtered(), !empty);
      EXPECT_EQ(Form1->ADODataSet1->RecNo(), recNo);
      EXPECT_EQ(Form1->DBEdit3->Text(), number);
      EXPECT_EQ(Form1->Groups, groups);
      EXPECT_EQ(ColourRuns(Form1->RichEdit1), rendered);
      EXPECT_TRUE(Form1->Memo2->Visible());
      EXPECT_EQ(Form2->Edit1->Text(), "дом");  // what was typed stays in the dialog
    }
  }
}

// A search brings another selection: the work text opened beside the entry left goes, in both
// modes; a cancelled search keeps the entry and its work text.
TEST_F(LexemeSearchTest, TheWorkTextOfTheEntryLeftGoesWithAConfirmedSearchOnly) {
  // The letter is chosen once. Memo2 is filled and the state re-entered on every pass, because a
  // confirmed pass empties and hides it.
  fixture.ClickLetter(0);
  for (const int mode : {kAnyPart, kWholeWord}) {
    for (const bool confirmed : {false, true}) {
      SCOPED_TRACE(
          QString("mode %1, %2").arg(mode).arg(confirmed ? "OK" : "cancelled").toStdString());
      Form1->Memo2->SetText(QStringLiteral("текст произведения"));
      Form1->EnterState(Rows::Edit1Click);
      if (confirmed)
        Search(fixture, mode, "адрес");
      else
        SearchCancelled(fixture, mode);
      EXPECT_EQ(Form1->Memo2->Visible(), !confirmed);
      EXPECT_EQ(Form1->Memo2->Text().isEmpty(), confirmed);
    }
  }
}

// Genre 1 runs first, before any genre switch, so both the starting state and the state after
// ClickGenre(2) are covered.
TEST_F(LexemeSearchTest, NoLetterSelectedAsksForALetterAndLeavesTheWindowAsItWas) {
  // At start and after a genre switch no letter is selected.
  for (int genre : {1, 2}) {
    if (genre == 2) fixture.ClickGenre(2);
    ASSERT_EQ(Form1->ListBox1->ItemIndex(), -1);
    fixture.PressNavigator(nbLast);
    for (int mode : {kAnyPart, kWholeWord}) {
      SCOPED_TRACE(genre * 10 + mode);
      fixture.script.Messages.clear();
      const QString query = Form1->ADODataSet1->CommandText();
      const int recNo = Form1->ADODataSet1->RecNo();
      const QString word = Form1->DBEdit1->Text();
      const auto rendered = ColourRuns(Form1->RichEdit1);
      // The dialog's script would type "нет такого", so an unchanged "прежний" shows that the
      // dialog never opened.
      Form2->Edit1->SetText("прежний");
      Search(fixture, mode, "нет такого");
      ASSERT_EQ(fixture.script.Messages.size(), 1u);
      EXPECT_EQ(fixture.script.Messages[0].Text, "Сначала выберите букву");
      EXPECT_EQ(Form2->Edit1->Text(), "прежний");  // the dialog was not shown
      EXPECT_EQ(Form1->ADODataSet1->CommandText(), query);
      EXPECT_EQ(Form1->ADODataSet1->RecNo(), recNo);
      EXPECT_EQ(Form1->DBEdit1->Text(), word);
      EXPECT_EQ(ColourRuns(Form1->RichEdit1), rendered);
      EXPECT_TRUE(Form1->Button4->Visible());
      EXPECT_FALSE(Form1->Button16->Visible());
      EXPECT_TRUE(MeaningPromptHidden());
    }
  }
}

// Without a search form chosen there is nothing to search by: no dialog, and nothing changes.
TEST_F(LexemeSearchTest, NoModeChosenChangesNothing) {
  fixture.PressNavigator(nbNext);  // БУКИ, code 50
  const GroupState groups = Form1->Groups;
  bool dialogShown = false;
  // Flagging any dialog opening shows that pressing Button2 with no mode chosen never reaches the
  // find dialog.
  fixture.script.OnShowModal = [&](TForm&) {
    dialogShown = true;
    return mrOk;
  };
  // kNoMode is -1, which leaves no item of RadioGroup1 checked.
  Form1->RadioGroup1->SetItemIndex(kNoMode);
  Form1->Button2->Pressed();
  EXPECT_FALSE(dialogShown);
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Form1->Groups, groups);
  EXPECT_EQ(Form1->Edit2->Text(), "фраз.");
  EXPECT_TRUE(Form1->Button4->Visible());
  EXPECT_FALSE(Form1->Button14->Visible());
}

// Only "1" to "24", exactly as the Number field shows them, offer the prompt.
class MeaningPromptTriggerTest : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

// A parameterised test has no fixture member, so each case builds its own windows and tables, and
// letter 2 selects the blv built here.
TEST_P(MeaningPromptTriggerTest, FirstEntrysNumber) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
  fixture.AddTable("blv", {{"ВАЗА", 120, "*ваза", GetParam().first}}, "TEXT");
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  fixture.ClickLetter(2);
  Search(fixture, kWholeWord, "ваза");
  // The ASSERT shows that DBEdit3 holds each value exactly as given, including "07" and " 7", so
  // the prompt decision rests on that text.
  ASSERT_EQ(Form1->DBEdit3->Text(), GetParam().first);
  EXPECT_EQ(GetParam().second ? MeaningPromptShown() : MeaningPromptHidden(), true);
}

// "07" and " 7" are numerically 7 but are not written as the Number field shows 7, and "25" lies
// just past the range, so all three stay hidden.
INSTANTIATE_TEST_SUITE_P(Numbers, MeaningPromptTriggerTest,
                         ::testing::Values(std::pair{"1", true}, std::pair{"7", true},
                                           std::pair{"24", true}, std::pair{"25", false},
                                           std::pair{"50", false}, std::pair{"07", false},
                                           std::pair{" 7", false}, std::pair{"", false}));

}  // namespace
