// "Сорт/адрес": the selected letter's table in address order, then headword, reopened through its
// stored text and shown from its first entry in the plain browse layout.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "tables/LetterAddressOrderQuery.h"

namespace {

// Letter index 1 in ListBox1, whose tables get the same three rows in every genre, so one set of
// expectations serves all five genres.
constexpr int kLetterB = 1;

class LetterAddressOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // bl holds the selection open at start-up, which WithoutALetterTheHeldSelectionIsReopened
    // sorts back into headword order.
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
    fixture.AddTable("pisbaz", {{"ПИСЬМО", 5, "*письмо", 1}});
    // In headword order БАБА, БАРИН, БЫК; in address order БАРИН (7), then БАБА and БЫК, which
    // share address 10, by headword. Stored so that neither order is the order of insertion.
    const std::vector<Entry> letterB = {
        {"БЫК", 10, "*бык", 3}, {"БАРИН", 7, "*барин", 57}, {"БАБА", 10, "*баба", 2}};
    // These are the letter-1 tables the genre loop opens; each gets the same rows, which is why
    // the table name in the query is the only thing that differs between genres.
    for (const char* table : {"blb", "pib", "sab", "vab", "zab"}) fixture.AddTable(table, letterB);
    // АЛЛЕЯ (300) comes before АРКА (40000) both by headword and by address, so the later tests
    // move the addresses to tell the two orders apart.
    fixture.AddTable("blea", {{"АРКА", 40000, "*арка", 2}, {"АЛЛЕЯ", 300, "по *аллее", 50}});
    // blv and piv are the empty letter-2 tables that
    // EmptyLetterTableShowsAnEmptyEntryWithoutAnError opens in fiction and letters.
    fixture.AddTable("blv", {});
    fixture.AddTable("piv", {});
    fixture.AddTable("belzarv", {{"Б", 6, "адрес 6", 1}, {"В", 8, "адрес 8", 1}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
  }

  static QString Mark() {
    // Edit2 takes the number's place when the number has a label: 57 shows "имя собст.", 50 shows
    // "фраз.", while 2 shows the bare number in DBEdit3.
    return Form1->Edit2->Visible() ? Form1->Edit2->Text() : Form1->DBEdit3->Text();
  }
  static QString RedWord() {
    // In the rendered context the starred word is drawn in red, so "*барин" yields "барин"; an
    // empty string means no red run was found.
    for (const ColourRun& run : ColourRuns(Form1->RichEdit1))
      if (run.colour == kRed) return run.text;
    return {};
  }
  static std::vector<QString> WordsInView() {
    std::vector<QString> words;
    // This leaves the cursor at Eof and does not return to the first record, so it is called only
    // as the last check before the entry shown is changed again.
    for (Form1->ADODataSet1->First(); !Form1->ADODataSet1->Eof(); Form1->ADODataSet1->Next())
      words.push_back(Form1->DBEdit1->Text());
    return words;
  }
  static QString Panel0() { return Form1->StatusBar1->Panels()[0].Text(); }
  // Button24 is the letter-table address-order button the tests exercise.
  void SortByAddress() { Form1->Button24->Pressed(); }

  DictionaryFixture fixture;
};

TEST_F(LetterAddressOrderTest, EveryGenreReadsItsLetterTableThroughTheCapitalisedText) {
  // Each genre button index passed to ClickGenre is paired with the Genre whose table and stored
  // query that button must select.
  const std::pair<int, Genre> genres[] = {{1, Genre::Fiction},
                                          {2, Genre::Letters},
                                          {3, Genre::TravelSketches},
                                          {4, Genre::Articles},
                                          {5, Genre::Notebooks}};
  for (const auto& [button, genre] : genres) {
    fixture.ClickGenre(button);
    fixture.ClickLetter(kLetterB);
    // In headword order БАБА comes first, so БАРИН appearing first later can only be the sort's
    // doing.
    ASSERT_EQ(Form1->DBEdit1->Text(), "БАБА");
    // The nest view, which only fiction offers, stays as it was.
    if (genre == Genre::Fiction)
      Form1->EnterState(StateRow("nests", {{Group::WordNestControls, Change::Show}}));

    SortByAddress();
    const std::string genreName = GenrePrefix(genre).toStdString();
    EXPECT_TRUE(fixture.script.Messages.empty()) << genreName;
    // The command is checked both against the stored text and against the capitalised table name,
    // so the two cannot drift apart unnoticed.
    EXPECT_EQ(Form1->ADODataSet1->CommandText(), *LetterAddressOrderQuery(genre, kLetterB));
    EXPECT_EQ(Form1->ADODataSet1->CommandText(),
              QStringLiteral("SELECT * FROM %1 ORDER BY Address, Word")
                  .arg(LetterTable(genre, kLetterB)->toUpper()));
    // БАРИН's number 57 is shown as its label.
    EXPECT_EQ(Mark(), "имя собст.") << genreName;
    EXPECT_EQ(RedWord(), "барин") << genreName;
    EXPECT_EQ(Panel0(), " Запись: 1");
    EXPECT_TRUE(Form1->Button24->Visible());
    EXPECT_EQ(Form1->ListBox1->ItemIndex(), kLetterB);
    const bool fiction = genre == Genre::Fiction;
    // The work title appears only in fiction; for БАРИН it is the title for address 7.
    EXPECT_EQ(Form1->Edit1->Visible(), fiction) << genreName;
    if (fiction) {
      EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(7));
    }
    // The nest controls shown for fiction above stay visible after the sort, while in the other
    // genres they stay hidden.
    for (TControl* control : std::initializer_list<TControl*>{
             Form1->ListBox2, Form1->Label8, Form1->Button17, Form1->Button18, Form1->Button22})
      EXPECT_EQ(control->Visible(), fiction) << genreName;
    // БАРИН at address 7 comes first; БАБА and БЫК share address 10 and fall back to headword
    // order.
    EXPECT_EQ(WordsInView(), (std::vector<QString>{"БАРИН", "БАБА", "БЫК"})) << genreName;
  }
}

TEST_F(LetterAddressOrderTest, FictionLetterAUsesItsOwnTextAndAnUnknownAddressEmptiesTheTitle) {
  fixture.ClickLetter(0);  // АЛЛЕЯ at 300 first in headword order: its title is shown
  ASSERT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(300));
  SortByAddress();
  // Fiction's А text keeps its lower-case name and missing space, yet the rows still come by
  // address: АЛЛЕЯ at 300, then АРКА at 40000.
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM blea ORDER BY Address,Word");
  EXPECT_EQ(Form1->DBEdit1->Text(), "АЛЛЕЯ");
  Form1->ADODataSet1->Next();
  EXPECT_EQ(Form1->DBEdit1->Text(), "АРКА");

  // With the first entry at an address no work covers, no earlier title stays beside it.
  fixture.Exec("UPDATE blea SET Address = 1 WHERE Word = 'АЛЛЕЯ'");
  fixture.Exec("UPDATE blea SET Address = 40001 WHERE Word = 'АРКА'");
  fixture.ClickLetter(0);
  // The title is put back by hand, so an empty Edit1 afterwards can only come from the sort, not
  // from the letter click.
  Form1->Edit1->SetText(*WorkTitleForAddress(300));
  SortByAddress();
  EXPECT_EQ(Form1->DBEdit1->Text(), "АЛЛЕЯ");
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(Form1->Edit1->Text(), "");
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST_F(LetterAddressOrderTest, TheUsageMarkFollowsTheNewFirstEntry) {
  fixture.ClickLetter(0);
  SortByAddress();  // АЛЛЕЯ, 50: the label takes the number's place
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  EXPECT_EQ(Mark(), "фраз.");

  // With АРКА moved to address 1 it comes before АЛЛЕЯ at 300, and its number 2 has no label, so
  // DBEdit3 returns and Edit2 hides.
  fixture.Exec("UPDATE blea SET Address = 1 WHERE Word = 'АРКА'");
  SortByAddress();  // АРКА, 2: the number again
  EXPECT_EQ(Form1->DBEdit1->Text(), "АРКА");
  EXPECT_TRUE(Form1->DBEdit3->Visible());
  EXPECT_FALSE(Form1->Edit2->Visible());
  EXPECT_EQ(Mark(), "2");
}

TEST_F(LetterAddressOrderTest, EmptyLetterTableShowsAnEmptyEntryWithoutAnError) {
  // Genres 1 and 2 are the ones whose empty letter-2 tables, blv and piv, were added.
  for (int genre : {1, 2}) {
    fixture.ClickGenre(genre);
    // Letter 1 is opened first so that the empty table replaces a filled one, and any leftover of
    // БАБА would show in the checks below.
    fixture.ClickLetter(kLetterB);
    fixture.ClickLetter(2);  // an empty table
    SortByAddress();
    EXPECT_TRUE(fixture.script.Messages.empty()) << genre;
    EXPECT_TRUE(Form1->ADODataSet1->Active());
    // With no rows the dataset stays open, and the panel reads " Новая запись" instead of a record
    // number.
    EXPECT_EQ(Panel0(), " Новая запись");
    EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
    EXPECT_EQ(Form1->Edit1->Text(), "");
    EXPECT_EQ(Form1->Edit2->Text(), "");
  }
}

TEST_F(LetterAddressOrderTest, FromTheExpandedViewBackToTheBrowseLayout) {
  fixture.ClickLetter(kLetterB);
  // Button4 expands the contexts into Memo1 and hides the navigator, and the sort must undo both.
  Form1->Button4->Pressed();
  ASSERT_TRUE(Form1->Memo1->Visible());
  ASSERT_FALSE(Form1->DBNavigator1->Visible());
  SortByAddress();
  EXPECT_FALSE(Form1->Memo1->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  EXPECT_FALSE(Form1->Button1->Visible());
  EXPECT_EQ(Form1->RichEdit1->Top(), 115);
  EXPECT_EQ(Form1->RichEdit1->Height(), 175);
  EXPECT_EQ(Form1->DBEdit1->Text(), "БАРИН");
}

// The meaning-number prompt goes, and its filter with it: the whole letter in address order.
TEST_F(LetterAddressOrderTest, TheMeaningNumberPromptGoesWithItsFilter) {
  fixture.ClickLetter(kLetterB);
  // Item 1 of RadioGroup1, with the dialog answering "баба", brings up the meaning-number prompt,
  // and SpeedButton1 applies number 2 as a filter on the table.
  Form1->RadioGroup1->SetItemIndex(1);
  fixture.script.OnShowModal = [](TForm&) {
    Form2->Edit1->SetText("баба");
    return mrOk;
  };
  Form1->Button2->Pressed();
  ASSERT_TRUE(Form1->Edit7->Visible());
  Form1->Edit7->SetText("2");
  // SpeedButton1 is driven by clicking its Qt widget instead of calling Pressed().
  static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
  ASSERT_TRUE(Form1->ADODataSet1->Filtered());

  SortByAddress();
  // The filter goes, so all three rows return, not just the one matching meaning 2.
  EXPECT_FALSE(Form1->ADODataSet1->Filtered());
  EXPECT_EQ(WordsInView(), (std::vector<QString>{"БАРИН", "БАБА", "БЫК"}));
  for (TControl* control : std::initializer_list<TControl*>{Form1->SpeedButton1, Form1->Label10,
                                                            Form1->Edit7, Form1->Button13})
    EXPECT_FALSE(control->Visible());
  EXPECT_EQ(Form1->Edit7->Text(), "");
}

TEST_F(LetterAddressOrderTest, WithoutALetterTheHeldSelectionIsReopened) {
  // With no letter chosen, the selection already open (bl) is reopened with its own headword-order
  // text, giving АЗ and the title for address 2.
  Form1->Button24->Pressed();  // start-up selection, no letter chosen
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->DBEdit1->Text(), "АЗ");
  EXPECT_EQ(Form1->Edit1->Text(), *WorkTitleForAddress(2));
}

}  // namespace

namespace {

// The work text of the entry left does not stay beside the first entry of the reordered table.
TEST_F(LetterAddressOrderTest, TheWorkTextOfTheEntryLeftGoes) {
  fixture.ClickLetter(kLetterB);
  Form1->Memo2->SetText(QStringLiteral("текст другого произведения"));
  // This state row is the one a click on the work title enters, which shows Memo2 with the text
  // set above.
  Form1->EnterState(Rows::Edit1Click);
  SortByAddress();
  EXPECT_EQ(Form1->DBEdit1->Text(), "БАРИН");
  EXPECT_FALSE(Form1->Memo2->Visible());
  EXPECT_EQ(Form1->Memo2->Text(), QString());
}

}  // namespace
