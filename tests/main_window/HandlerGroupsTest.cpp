// Which control groups each handler shows, hides or empties, checked from two starting points:
// every group visible with text, and every group hidden with text. Later functions add their
// handlers' rows to kRows.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <functional>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/DesktopWindows.h"

namespace {

// The columns: each a group of controls, and whether its text is part of what the matrix says.
struct Column {
  const char* name;
  std::function<std::vector<TControl*>()> members;
  std::function<QString()> text;  // empty function: the group has no text to check
};

const std::vector<Column>& Columns() {
  static const std::vector<Column> columns = {
      {"DBNavigator1", [] { return std::vector<TControl*>{Form1->DBNavigator1}; }, {}},
      {"Button4", [] { return std::vector<TControl*>{Form1->Button4}; }, {}},
      {"Edit1", [] { return std::vector<TControl*>{Form1->Edit1}; },
       [] { return Form1->Edit1->Text(); }},
      {"Button1", [] { return std::vector<TControl*>{Form1->Button1}; }, {}},
      {"Button3", [] { return std::vector<TControl*>{Form1->Button3}; }, {}},
      {"Button24", [] { return std::vector<TControl*>{Form1->Button24}; }, {}},
      {"SearchButtons",
       [] {
         return std::vector<TControl*>{Form1->Button14, Form1->Button15, Form1->Button16};
       },
       {}},
      {"MeaningNumberPrompt",
       [] {
         return std::vector<TControl*>{Form1->Label10, Form1->Edit7, Form1->SpeedButton1,
                                       Form1->Button13};
       },
       {}},
      {"CategoryOrderButtons",
       [] {
         return std::vector<TControl*>{Form1->Button6, Form1->Button27};
       },
       {}},
      {"WordNestControls",
       [] {
         return std::vector<TControl*>{Form1->ListBox2, Form1->Label8, Form1->Button17,
                                       Form1->Button18, Form1->Button22};
       },
       {}},
      {"ListBox3", [] { return std::vector<TControl*>{Form1->ListBox3}; }, {}},
      {"Memo1", [] { return std::vector<TControl*>{Form1->Memo1}; },
       [] { return Form1->Memo1->Text(); }},
      {"Memo2", [] { return std::vector<TControl*>{Form1->Memo2}; },
       [] { return Form1->Memo2->Text(); }},
  };
  return columns;
}

// One handler's row. Cells, per column: "." unchanged, "S" shown, "H" hidden, "E" text emptied,
// "F" shown (the rows run in fiction), "T" the title step (the current address lies in a
// range: shown with the title), "N" unchanged (fiction), "W" text written by the handler itself
// (checked by its own feature's tests); "E,T" and the like apply in order. A cell of a group may
// give each member its own cell, separated by "|". `before` brings the window into the state the
// handler starts from; `messages` is the number of message boxes the handler shows on the way.
struct Row {
  const char* handler;
  std::function<void(DictionaryFixture&)> run;
  std::vector<const char*> cells;
  std::function<void(DictionaryFixture&)> before = {};
  size_t messages = 0;
};

void ClickLetterB(DictionaryFixture& f) {
  f.ClickLetter(1);
}

void ExpandLetterB(DictionaryFixture& f) {
  f.ClickLetter(1);
  Form1->Button4->Pressed();
}

void ExpandSearchResult(DictionaryFixture& f) {
  f.ClickLetter(1);
  Form2->Edit1->SetText("бал");
  Form1->Button14->Pressed();
}

// Confirms `text` in the find dialog of the lexeme search in `mode`.
void SearchInMode(DictionaryFixture& f, int mode, const QString& text) {
  Form1->RadioGroup1->SetItemIndex(mode);
  f.script.OnShowModal = [text](TForm&) {
    Form2->Edit1->SetText(text);
    return mrOk;
  };
  Form1->Button2->Pressed();
}

void PromptOfLetterB(DictionaryFixture& f) {
  f.ClickLetter(1);
  SearchInMode(f, 1, "бал");
}

// Presses "OK" beside the category group with `option` chosen.
void CategoryOption(int option) {
  Form1->RadioGroup2->SetItemIndex(option);
  Form1->Button23->Pressed();
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"FormActivate",
       [](DictionaryFixture& f) { f.Activate(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
      {"FormClick",
       [](DictionaryFixture& f) { f.ClickFreeArea(); },
       {"S", "S", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
      {"DBNavigator1Click",
       [](DictionaryFixture& f) { f.PressNavigator(nbNext); },
       {".", ".", "E,T", "H", ".", ".", ".", ".", ".", ".", ".", "E", "H"}},
      {"SwitchGenre",
       [](DictionaryFixture& f) { f.ClickGenre(2); },
       {".", ".", "E,H", "H", ".", "H", "H", "H", "H", "H", "H", "H", "E,H"}},
      {"ListBox1Click",
       [](DictionaryFixture& f) { f.ClickLetter(1); },
       {".", "S", "T", "H", ".", "S", "H", "H", "H", "H", "H", "H", "E,H"}},
      {"Button4Click",
       [](DictionaryFixture&) { Form1->Button4->Pressed(); },
       {"H", ".", "H,W", "S", "H", ".", ".", ".", ".", ".", ".", "E,S,W", "."},
       ClickLetterB},
      {"Button14Click",
       [](DictionaryFixture&) { Form1->Button14->Pressed(); },
       {"H", ".", "E,H,W", "H", "H", ".", ".", ".", ".", ".", ".", "E,S,W", "."},
       ClickLetterB},
      {"Button1Click",
       [](DictionaryFixture&) { Form1->Button1->Pressed(); },
       {"S", ".", "E,F,T", ".", ".", ".", ".", "H", ".", "N", ".", "H", "."},
       ExpandLetterB},
      {"Button15Click",
       [](DictionaryFixture&) { Form1->Button15->Pressed(); },
       {"S", ".", "F", "H", "S", ".", ".|.|H", ".", ".", ".", ".", "H", "."},
       ExpandSearchResult},
      {"Button16Click",
       [](DictionaryFixture&) { Form1->Button16->Pressed(); },
       {"S", ".", "E,S", "H", "S", ".", ".|H|.", ".", ".", ".", ".", "H", "."},
       ExpandSearchResult},
      {"Button3Click",
       [](DictionaryFixture&) { Form1->Button3->Pressed(); },
       {".", "S", "E,F", "H", ".", "H", "H", "H", ".", "N", "H", "E", "E,H"},
       ClickLetterB},
      {"Button2ClickAnyPart",
       [](DictionaryFixture& f) { SearchInMode(f, 0, "б"); },
       {"S", "H", "E,F,T", "H", "S", ".", "S", "H", ".", "H", "H", "H", "E,H"},
       ClickLetterB},
      // The first entry found carries meaning number 1: the prompt is offered.
      {"Button2ClickWholeWord",
       [](DictionaryFixture& f) { SearchInMode(f, 1, "бал"); },
       {"S", "H", "E,F,T", "H", "S", ".", "S", "S", ".", "H", "H", "H", "E,H"},
       ClickLetterB},
      {"SpeedButton1Click",
       [](DictionaryFixture&) {
         Form1->Edit7->SetText("1");
         static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
       },
       {".", ".", "E", ".", ".", ".", ".", ".", ".", ".", ".", ".", "E,H"},
       PromptOfLetterB},
      {"Button13Click",
       [](DictionaryFixture&) { Form1->Button13->Pressed(); },
       {".", ".", "E", ".", "S", "S", ".", "H", ".", ".", ".", ".", "E,H"},
       PromptOfLetterB},
      // A nest none of whose words is in the selection: no record, so no title step.
      {"ListBox2Click",
       [](DictionaryFixture&) {
         Form1->ListBox2->SetItemIndex(0);
         Form1->ListBox2->UserSelected();
       },
       {".", "H", "H", ".", ".", ".", ".", ".", "S|.", ".", ".", ".", "E,H"}},
      {"Button22Click",
       [](DictionaryFixture&) { Form1->Button22->Pressed(); },
       {".", ".", "E", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
      {"Button17Click",
       [](DictionaryFixture&) { Form1->Button17->Pressed(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
      {"Button18Click",
       [](DictionaryFixture&) {
         Form1->Button17->Pressed();
         Form1->Button18->Pressed();
       },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "S", ".", "."}},
      {"Button25Click",
       [](DictionaryFixture&) { Form1->Button25->Pressed(); },
       {".", "H", "E,S,T", "H", ".", "H", "H", "H", ".", ".", ".", "H", "E,H"},
       {},
       1},
      // No entry of the fixture is phraseology: the filtered view is empty.
      {"Button23ClickPhraseology",
       [](DictionaryFixture&) { CategoryOption(0); },
       {"S", "H", "E", "H", "S", "H", ".", "H", "S", "H", ".", "H", "E,H"}},
      {"Button23ClickWordNests",
       [](DictionaryFixture&) { CategoryOption(2); },
       {".", "H", "E,T", "H", "S", "H", ".", "H", "S", "S", ".", "H", "."}},
      {"Button6Click",
       [](DictionaryFixture&) { Form1->Button6->Pressed(); },
       {".", ".", "E,T", "H", ".", ".", ".", ".", ".", ".", ".", "H", "E,H"},
       {},
       1},
      {"Button27Click",
       [](DictionaryFixture&) { Form1->Button27->Pressed(); },
       {".", "H", "E,S", "H", ".", "H", ".", "H", ".", ".", ".", "H", "E,H"}},
      {"Button24Click",
       [](DictionaryFixture&) { Form1->Button24->Pressed(); },
       {"S", ".", "T", ".", ".", ".", ".", "H", ".", ".", ".", "H", "E,H"},
       ClickLetterB},
      // The exports change no control (the save dialog is cancelled).
      {"Button5Click",
       [](DictionaryFixture&) { Form1->Button5->Pressed(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."},
       ClickLetterB},
      {"Button21Click",
       [](DictionaryFixture&) { Form1->Button21->Pressed(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."},
       ClickLetterB},
      {"Button26Click",
       [](DictionaryFixture&) { Form1->Button26->Pressed(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."},
       ClickLetterB},
      // The link holds no title: the work-text view is shown empty.
      {"Edit1Click",
       [](DictionaryFixture&) { Form1->Edit1->MouseClicked(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "E,S"}},
      {"Edit1DblClick",
       [](DictionaryFixture&) { Form1->Edit1->MouseDoubleClicked(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "E"}},
      {"N1Click",
       [](DictionaryFixture&) { Form1->N1->Action()->trigger(); },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
      // The viewer's start is only recorded.
      {"N2Click",
       [](DictionaryFixture&) {
         TProgramStartLog log(TProgramStartLog::Mode::Succeed);
         Form1->N2->Action()->trigger();
       },
       {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."}},
  };
  return rows;
}

struct Expected {
  bool visible;
  QString text;
  bool textChecked = true;
};

Expected Apply(const QString& cell, Expected state, const QString& title) {
  for (const QString& step : cell.split(',')) {
    if (step == "S" || step == "F") state.visible = true;
    if (step == "H") state.visible = false;
    if (step == "E") state.text.clear();
    if (step == "T") state = {true, title};
    if (step == "W") state.textChecked = false;
  }
  return state;
}

class HandlerGroupsTest : public ::testing::TestWithParam<std::tuple<size_t, bool>> {};

TEST_P(HandlerGroupsTest, GroupsAfterTheHandler) {
  const auto [rowIndex, startVisible] = GetParam();
  const Row& row = Rows()[rowIndex];
  DictionaryFixture fixture;
  // Every record of the fixture lies in the first title range.
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}, {"БУКИ", 3, "*буки", 1}});
  fixture.AddTable("blb", {{"БАЛ", 4, "*бал", 1}, {"БОР", 5, "*бор", 1}});
  // The rest of the fiction letter tables, empty, for the corpus queries.
  for (int letter = 2; letter < kLetterCount; ++letter)
    fixture.AddTable(*LetterTable(Genre::Fiction, letter), {});
  fixture.AddTable("blea", {});
  fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат", 2}});
  fixture.AddTable("belzarv", {{"В", 3, "*в", 1}, {"Г", 4, "*г", 1}, {"Д", 5, "*д", 1}});
  fixture.CreateWindows();
  if (row.handler != std::string("FormActivate")) {
    fixture.Activate();
    fixture.ClickFreeArea();
  }
  if (row.before) row.before(fixture);
  const QString title = *WorkTitleForAddress(3);

  for (const Column& column : Columns()) {
    for (TControl* control : column.members()) control->SetVisible(startVisible);
  }
  Form1->Edit1->SetText("прежний");
  Form1->Memo1->SetText("прежний");
  Form1->Memo2->SetText("прежний");

  row.run(fixture);
  ASSERT_EQ(fixture.script.Messages.size(), row.messages) << row.handler;

  for (size_t c = 0; c < Columns().size(); ++c) {
    const Column& column = Columns()[c];
    const std::vector<TControl*> members = column.members();
    const QStringList memberCells = QString::fromLatin1(row.cells[c]).split('|');
    for (size_t m = 0; m < members.size(); ++m) {
      const QString cell = memberCells.size() > 1 ? memberCells[m] : memberCells[0];
      const Expected expected = Apply(cell, {startVisible, "прежний"}, title);
      EXPECT_EQ(members[m]->Visible(), expected.visible) << row.handler << " / " << column.name;
      if (column.text && expected.textChecked) {
        EXPECT_EQ(column.text(), expected.text) << row.handler << " / " << column.name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, HandlerGroupsTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Rows().size()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(Rows()[std::get<0>(info.param)].handler) +
                                  (std::get<1>(info.param) ? "_FromVisible" : "_FromHidden");
                         });

}  // namespace
