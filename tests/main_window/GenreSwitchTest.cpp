// Choosing a genre resets the choices, hides the transient views and opens the genre's whole
// table, or nothing for a genre without one.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "DictionaryFixture.h"
#include "ScreenChecks.h"
#include "data/WordNests.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"

namespace {

class GenreSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 57}});
    // БРАТ sorts before ВЕСТЬ, so its usage-mark code 50 gives the label the first test expects
    // after switching to this genre, "фраз.".
    fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат мой", 50}, {"ВЕСТЬ", 13, "*весть", 2}});
    fixture.AddTable("blb", {{"БАЛ", 40, "*бал", 1}});
    fixture.CreateWindows();
    fixture.Activate();
    // SetUp adds the tables before the windows are created and activated, and every test here
    // starts from fiction's whole table with its one row.
    fixture.ClickFreeArea();  // label form: Edit2 shows "имя собст."
  }
  DictionaryFixture fixture;
};

// Puts the window into as many transient states as it can, then switches genre once and checks
// that each state has been undone.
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
  // Set to a real choice so the later check for -1 shows that the switch cleared it.
  Form1->RadioGroup1->SetItemIndex(0);

  // Genre 2's whole table is pisbaz, opened with the same sort order the letter tables use.
  fixture.ClickGenre(2);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM pisbaz ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), "Запись: 1");
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");
  // Every control that belongs to one of the transient groups shown above must now be hidden.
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
  // Each pass first moves to genre 2, because a click on the genre already checked does nothing.
  // The title put into Edit1 then shows that the switch clears it.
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
  // The loop ends on genre 5, so the letter click opens that genre's letter table, zab. The
  // fixture never added zab, yet its name is still the command.
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM zab ORDER BY Word, Number, Meaning, Address");
}

TEST_F(GenreSwitchTest, ClickingTheCheckedGenreDoesNothing) {
  // Genre 1 is the one checked after start-up, so the command stays the one already opened there.
  fixture.ClickGenre(1);
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");
}

// A filter in force goes with its sign, which the switch takes away (the category choice cleared,
// the meaning-number prompt hidden, the nest list hidden): each genre opens as after a fresh
// start, its whole table or nothing. The nests are fiction's, so theirs is left for the others.
enum class FilterKind { Meaning, Category, Nest };

// Gives the readable part of each parameterised test's name; see the name generator below.
std::string KindName(FilterKind kind) {
  return kind == FilterKind::Meaning    ? "Meaning"
         : kind == FilterKind::Category ? "Category"
                                        : "Nest";
}

class GenreSwitchAfterAFilter : public ::testing::TestWithParam<std::tuple<FilterKind, int>> {};

TEST_P(GenreSwitchAfterAFilter, OpensTheGenreWhole) {
  // kind picks which filter is put in force; genre is the genre clicked afterwards, 1 to 5.
  const auto [kind, genre] = GetParam();
  DictionaryFixture fixture;
  // A nest none of whose other words is in the table.
  const QString nestWord = ShippedWordNests().Nest(0).members.first();
  // Four rows, so a whole-table count of 4 after switching to fiction proves that no filter is
  // left over.
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 57},
                          {"БАЛ", 3, "*бал", 50},
                          {"БОР", 4, "*бор", 2},
                          {nestWord, 5, "*слово", 2}});
  fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат", 50}, {"ВЕСТЬ", 13, "*весть", 2}});
  // Both letter tables get the same two БОР rows, so the meaning filter finds one match whichever
  // of them it runs in.
  for (const char* table : {"blb", "pib"})
    fixture.AddTable(table, {{"БОР", 20, "*бор", 1}, {"БОР", 21, "*бором", 2}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  // The filter is made in another genre than the one switched to.
  if (genre == 1) fixture.ClickGenre(2);
  if (kind == FilterKind::Category) {
    // Category option 0 applied over the open table; the assertion below requires it to leave
    // exactly one row.
    Form1->RadioGroup2->SetItemIndex(0);
    Form1->Button23->Pressed();
  } else if (kind == FilterKind::Nest) {
    // Option 2 is the nest view. Picking nest 0 keeps only nestWord, the one member of that nest
    // present in the table.
    Form1->RadioGroup2->SetItemIndex(2);
    Form1->Button23->Pressed();
    Form1->ListBox2->SetItemIndex(0);
    Form1->ListBox2->UserSelected();
  } else {
    fixture.ClickLetter(1);
    Form1->RadioGroup1->SetItemIndex(1);
    // The find dialog is answered by this stub instead of a real modal loop: it types "бор" and
    // returns OK.
    fixture.script.OnShowModal = [](TForm&) {
      Form2->Edit1->SetText("бор");
      return mrOk;
    };
    Form1->Button2->Pressed();
    // Meaning number 2 matches only the "*бором" row, so one record remains.
    Form1->Edit7->SetText("2");
    static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
  }
  // Confirms the filter really took hold, so that the switch has something to undo.
  ASSERT_TRUE(Form1->ADODataSet1->Filtered());
  ASSERT_EQ(Form1->ADODataSet1->RecordCount(), 1);

  fixture.ClickGenre(genre);
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  // Only genres 1 and 2 have whole tables here. bl holds 4 rows and pisbaz 2, and the first row by
  // Word is АЗ or БРАТ.
  if (genre <= 2) {
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), genre == 1 ? 4 : 2);
    EXPECT_EQ(Form1->DBEdit1->Text(), genre == 1 ? "АЗ" : "БРАТ");
    EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), "Запись: 1");
  } else {
    EXPECT_FALSE(Form1->ADODataSet1->Active());
    EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Новая запись");
  }
  EXPECT_EQ(EntryFaults(), QStringList());
  EXPECT_EQ(SignFaults(), QStringList());
  EXPECT_EQ(Form1->ListBox2->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), -1);
  EXPECT_TRUE(fixture.script.Messages.empty());
}

// Fourteen cases: every filter kind with every genre, except the nest filter with genre 1, since
// nests exist only in fiction.
INSTANTIATE_TEST_SUITE_P(
    Filters, GenreSwitchAfterAFilter,
    ::testing::Values(std::tuple(FilterKind::Meaning, 1), std::tuple(FilterKind::Meaning, 2),
                      std::tuple(FilterKind::Meaning, 3), std::tuple(FilterKind::Meaning, 4),
                      std::tuple(FilterKind::Meaning, 5), std::tuple(FilterKind::Category, 1),
                      std::tuple(FilterKind::Category, 2), std::tuple(FilterKind::Category, 3),
                      std::tuple(FilterKind::Category, 4), std::tuple(FilterKind::Category, 5),
                      std::tuple(FilterKind::Nest, 2), std::tuple(FilterKind::Nest, 3),
                      std::tuple(FilterKind::Nest, 4), std::tuple(FilterKind::Nest, 5)),
    [](const auto& info) {
      // Yields names such as "NestToGenre3".
      return KindName(std::get<0>(info.param)) + "ToGenre" +
             std::to_string(std::get<1>(info.param));
    });

// Genre 2's whole table, pisbaz, is not added here, so opening it fails. Only pib, that genre's
// letter table, exists.
TEST(GenreSwitchFailure, MissingTableDisablesTheDataControlsWithoutMessageUntilAGoodOpen) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
  fixture.AddTable("pib", {{"БРАТ", 12, "*брат", 2}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickGenre(2);
  // The failed open shows no message; it only disables the data-bound controls.
  EXPECT_TRUE(fixture.script.Messages.empty());
  EXPECT_FALSE(Form1->DBNavigator1->Enabled());
  EXPECT_FALSE(Form1->DBEdit1->Enabled());
  EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Новая запись");

  // Letter 1 in genre 2 opens pib, whose single row is БРАТ, and that good open enables the
  // controls again.
  fixture.ClickLetter(1);
  EXPECT_EQ(Form1->DBEdit1->Text(), "БРАТ");
  EXPECT_TRUE(Form1->DBNavigator1->Enabled()) << "a good open enables the controls again";
}

}  // namespace
