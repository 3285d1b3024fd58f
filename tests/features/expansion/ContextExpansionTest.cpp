// "Расширить" and "Вернуться к записи": the contexts at the neighbouring addresses around the
// entry's own, the entry itself staying current and whole on screen, and the way back to it.
#include "ExpansionFixture.h"

#include <QAbstractButton>
#include <functional>

#include "ScreenChecks.h"
#include "data/WorkTitles.h"
#include "tables/CorpusQueries.h"

namespace {

const QString kWordOrder = QStringLiteral(" ORDER BY Word, Number, Meaning, Address");

// The entry the window shows: headword, number or mark, title, status bar and context.
struct ShownEntry {
  QString word, number, mark, title, status, context;
  bool operator==(const ShownEntry&) const = default;
};

void PrintTo(const ShownEntry& e, std::ostream* os) {
  const QStringList parts{e.word, e.number, e.mark, e.title, e.status, e.context};
  *os << parts.join(" | ").toStdString();
}

ShownEntry Shown() {
  QString context;
  for (const ColourRun& run : ColourRuns(Form1->RichEdit1)) context += run.text;
  return {Form1->DBEdit1->Text(),
          Form1->DBEdit3->Visible() ? Form1->DBEdit3->Text() : QString(),
          Form1->Edit2->Visible() ? Form1->Edit2->Text() : QString(),
          Form1->Edit1->Visible() ? Form1->Edit1->Text() : QString(),
          Panel(0),
          context};
}

TEST_F(ExpansionTest, ExpandsAnEntryInTheMiddleOfTheCorpusAndStaysOnIt) {
  Browse(2);  // БОР at 102
  const ShownEntry entry = Shown();
  const auto rendered = ColourRuns(Form1->RichEdit1);
  Form1->Button4->Pressed();

  EXPECT_TRUE(Messages().empty());
  // The neighbours read as text around the view, which alone shows the entry's own context.
  EXPECT_EQ(ShownAroundView(), (AroundView{"жил у адреса 101", "", "адрес 103"}));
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
  // Every field, the mark, the title and the status bar still show the expanded entry.
  EXPECT_EQ(Shown(), entry);
  EXPECT_EQ(entry.title, *WorkTitleForAddress(102));
  EXPECT_EQ(Form1->ADODataSet1->CommandText(), "SELECT * FROM blb" + kWordOrder);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(EntryFaults(), QStringList());
}

TEST_F(ExpansionTest, AUsageMarkStaysTheMarkInTheExpandedView) {
  Browse(1);  // БАЛ at 100, code 50
  Form1->Button4->Pressed();
  EXPECT_TRUE(Form1->Edit2->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), "фраз.");
  EXPECT_FALSE(Form1->DBEdit3->Visible());
  EXPECT_EQ(Panel(0), " Запись: 1");
  // The first address of the corpus has nothing before it.
  EXPECT_EQ(ShownAroundView(), (AroundView{"", "", "жил у адреса 101"}));
}

TEST_F(ExpansionTest, ExpandingAgainShowsTheSameEntryAndTheReturnLandsOnIt) {
  Browse(4);  // БОРОДА at 104: the last address, nothing after it
  Form1->Button4->Pressed();
  const ShownEntry entry = Shown();
  EXPECT_EQ(ShownAroundView(), (AroundView{"адрес 103", "", ""}));
  const QString expanded = Form1->Memo1->Text();

  Form1->Button4->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Form1->Memo1->Text(), expanded);
  EXPECT_EQ(Shown(), entry);
  EXPECT_EQ(entry.word, "БОРОДА");

  Form1->Button1->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Form1->Memo1->Visible());
  EXPECT_FALSE(Form1->Button1->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
  EXPECT_EQ(Form1->RichEdit1->Top(), 115);
  EXPECT_EQ(Form1->RichEdit1->Height(), 175);
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 4);
  EXPECT_EQ(Shown(), entry);
}

// A filter narrows the entries the reader steps through, not the corpus around one of them: the
// neighbours are the address table's rows whatever their numbers, and the filter stays on.
TEST_F(ExpansionTest, NeighboursAreReadWholeUnderAFilter) {
  const struct {
    const char* name;
    std::function<void()> expand;
    QString filter;
    AroundView shown;
  } cases[] = {
      {"meaning number",
       [this] {
         Search(1, "бор");
         Form1->Edit7->SetText("2");
         static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
         ASSERT_EQ(Form1->DBEdit2->Text(), "103");
         Form1->Button14->Pressed();
       },
       "Number = 2", AroundView{"адрес 102", "", "адрес 104"}},
      {"phraseology",
       [this] {
         Browse(1);
         Form1->RadioGroup2->SetItemIndex(0);  // the filter's sign
         Form1->NarrowSelection(TForm1::FilterSign::Category, kPhraseologyFilter);
         ASSERT_EQ(Form1->DBEdit2->Text(), "100");
         Form1->Button4->Pressed();
       },
       kPhraseologyFilter, AroundView{"", "", "жил у адреса 101"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.expand();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ShownAroundView(), c.shown);
    EXPECT_TRUE(Form1->ADODataSet1->Filtered());
    EXPECT_EQ(Form1->ADODataSet1->Filter(), c.filter);
    EXPECT_EQ(Form1->ADODataSet1->RecordCount(), 1);
    EXPECT_EQ(EntryFaults(), QStringList());
  }
}

TEST_F(ExpansionTest, ASearchResultExpandsWithTheSearchGroupsOwnReturn) {
  Search(1, "бор");
  fixture.PressNavigator(nbNext);  // БОР at 103
  const ShownEntry entry = Shown();
  Form1->Button14->Pressed();

  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ShownAroundView(), (AroundView{"адрес 102", "", "адрес 104"}));
  EXPECT_EQ(Shown(), entry);
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->DBNavigator1, Form1->Button1, Form1->Button3, Form1->Button4, Form1->Button15})
    EXPECT_FALSE(control->Visible());
  for (TControl* control :
       std::initializer_list<TControl*>{Form1->Button14, Form1->Button16, Form1->Label10,
                                        Form1->Edit7, Form1->SpeedButton1, Form1->Button13})
    EXPECT_TRUE(control->Visible());
  EXPECT_EQ(CaptionFaults(), QStringList());

  // The return leaves the search result as it was, on the entry expanded.
  Form1->Button16->Pressed();
  EXPECT_EQ(Form1->ADODataSet1->Parameters(), QVariantList{"бор"});
  EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
  EXPECT_EQ(Shown(), entry);
  EXPECT_FALSE(Form1->Memo1->Visible());
  EXPECT_FALSE(Form1->Button16->Visible());
  EXPECT_TRUE(Form1->Button14->Visible());
  EXPECT_TRUE(Form1->Button3->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());
}

TEST_F(ExpansionTest, NothingToExpandWithoutAnEntry) {
  Browse(1, 3);  // Г: an empty table
  Form1->Button4->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_FALSE(Form1->Memo1->Visible());
  EXPECT_TRUE(Form1->DBNavigator1->Visible());

  // No selection at all (a genre without a whole table): the reader is told what to do.
  fixture.ClickGenre(3);
  Form1->Button4->Pressed();
  EXPECT_EQ(Messages(), std::vector<QString>{"Сначала выберите букву"});
  EXPECT_FALSE(Form1->Memo1->Visible());
}

TEST_F(ExpansionTest, WithoutALetterTheEntryOfTheSelectionInForceIsExpanded) {
  Form1->Button4->Pressed();  // the start-up selection: "бор в *bl" at 102
  EXPECT_EQ(ShownAroundView(), (AroundView{"жил у адреса 101", "", "адрес 103"}));
}

TEST_F(ExpansionTest, LettersGenreReadsItsOwnAddressTable) {
  fixture.ClickGenre(2);
  Browse(1);  // БРАТ at 12 in pib, code 57
  Form1->Button4->Pressed();
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ShownAroundView(), (AroundView{"письмо 11", "", "письмо 13"}));
  EXPECT_EQ(Form1->Edit2->Text(), "имя собст.");
  EXPECT_FALSE(Form1->Edit1->Visible());
  EXPECT_EQ(EntryFaults(), QStringList());
}

// Every handler that brings another entry or selection leaves the expanded view first.
TEST_F(ExpansionTest, AnotherEntryTakesTheExpandedViewAway) {
  const struct {
    const char* name;
    std::function<void()> action;
  } cases[] = {
      {"navigator", [this] { fixture.PressNavigator(nbNext); }},
      {"letter", [this] { fixture.ClickLetter(2); }},
      {"genre", [this] { fixture.ClickGenre(2); }},
      {"reset", [] { Form1->Button3->Pressed(); }},
      {"address order", [] { Form1->Button24->Pressed(); }},
      {"search",
       [this] {
         Form1->RadioGroup1->SetItemIndex(0);
         fixture.script.OnShowModal = [](TForm&) {
           Form2->Edit1->SetText("б");
           return mrOk;
         };
         Form1->Button2->Pressed();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Browse(2);
    Form1->Button4->Pressed();
    ASSERT_TRUE(Form1->Memo1->Visible());
    c.action();
    EXPECT_FALSE(Form1->Memo1->Visible());
    EXPECT_EQ(Form1->Memo1->Text(), "");
    EXPECT_FALSE(Form1->Button1->Visible());
    EXPECT_TRUE(Form1->DBNavigator1->Visible());
    EXPECT_EQ(Form1->RichEdit1->Top(), 115);
    EXPECT_EQ(EntryFaults(), QStringList());
  }
}

}  // namespace
