// Which control groups each handler shows, hides or empties, checked from two starting points:
// every group visible with text, and every group hidden with text. Later functions add their
// handlers' rows to kRows.
#include <gtest/gtest.h>

#include <functional>

#include "DictionaryFixture.h"
#include "data/WorkTitles.h"
#include "main_window/Tavrine_unit1.h"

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
// range: shown with the title), "N" unchanged (fiction); "E,T" and the like apply in order.
struct Row {
  const char* handler;
  std::function<void(DictionaryFixture&)> run;
  std::vector<const char*> cells;
};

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
       {".", ".", "H", ".", ".", "H", "H", "H", "H", "H", "H", ".", "E,H"}},
      {"ListBox1Click",
       [](DictionaryFixture& f) { f.ClickLetter(1); },
       {".", "S", "T", ".", ".", "S", "H", "H", "H", "H", "H", ".", "E,H"}},
  };
  return rows;
}

struct Expected {
  bool visible;
  QString text;
};

Expected Apply(const char* cell, Expected state, const QString& title) {
  for (const QString& step : QString::fromLatin1(cell).split(',')) {
    if (step == "S" || step == "F") state.visible = true;
    if (step == "H") state.visible = false;
    if (step == "E") state.text.clear();
    if (step == "T") state = {true, title};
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
  fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат", 2}});
  fixture.CreateWindows();
  if (row.handler != std::string("FormActivate")) {
    fixture.Activate();
    fixture.ClickFreeArea();
  }
  const QString title = *WorkTitleForAddress(3);

  for (const Column& column : Columns()) {
    for (TControl* control : column.members()) control->SetVisible(startVisible);
  }
  Form1->Edit1->SetText("прежний");
  Form1->Memo1->SetText("прежний");
  Form1->Memo2->SetText("прежний");

  row.run(fixture);
  ASSERT_TRUE(fixture.script.Messages.empty()) << row.handler;

  for (size_t c = 0; c < Columns().size(); ++c) {
    const Column& column = Columns()[c];
    const Expected expected = Apply(row.cells[c], {startVisible, "прежний"}, title);
    for (TControl* control : column.members())
      EXPECT_EQ(control->Visible(), expected.visible) << row.handler << " / " << column.name;
    if (column.text) EXPECT_EQ(column.text(), expected.text) << row.handler << " / " << column.name;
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
