// The state table against the handlers: each handler changes the window's groups exactly as its
// row says, from a window with every group shown and from one with every group hidden, and what
// the reader then sees holds together. The rows themselves live in the product
// (main_window/WindowStates.h); this test does not restate them.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <algorithm>
#include <functional>

#include "DictionaryFixture.h"
#include "ScreenChecks.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/DesktopWindows.h"

namespace {

// One handler as the reader runs it, the row it must apply (none: it changes no group), and the
// window it starts from.
struct Case {
  const char* name;
  std::function<void(DictionaryFixture&)> run;
  const StateRow* row;
  std::function<void(DictionaryFixture&)> before = {};
};

void ClickLetterB(DictionaryFixture& f) {
  f.ClickLetter(1);
}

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

void ExpandLetterB(DictionaryFixture& f) {
  f.ClickLetter(1);
  Form1->Button4->Pressed();
}

void ExpandSearchResult(DictionaryFixture& f) {
  PromptOfLetterB(f);
  Form1->Button14->Pressed();
}

void CategoryOption(int option) {
  Form1->RadioGroup2->SetItemIndex(option);
  Form1->Button23->Pressed();
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"FormActivate", [](DictionaryFixture& f) { f.Activate(); }, &Rows::FormActivate},
      {"FormClick", [](DictionaryFixture& f) { f.ClickFreeArea(); }, &Rows::FormClick},
      {"DBNavigator1Click", [](DictionaryFixture& f) { f.PressNavigator(nbNext); },
       &Rows::DBNavigator1Click},
      {"SwitchGenre", [](DictionaryFixture& f) { f.ClickGenre(2); }, &Rows::SwitchGenre},
      {"ListBox1Click", [](DictionaryFixture& f) { f.ClickLetter(1); }, &Rows::ListBox1Click},
      {"Button2ClickAnyPart", [](DictionaryFixture& f) { SearchInMode(f, 0, "б"); },
       &Rows::Button2Click, ClickLetterB},
      // The first entry found carries meaning number 1: the prompt is offered.
      {"Button2ClickWholeWord", [](DictionaryFixture& f) { SearchInMode(f, 1, "бал"); },
       &Rows::Button2ClickMeaningPrompt, ClickLetterB},
      {"SpeedButton1Click",
       [](DictionaryFixture&) {
         Form1->Edit7->SetText("1");
         static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
       },
       &Rows::SpeedButton1Click, PromptOfLetterB},
      {"Button13Click", [](DictionaryFixture&) { Form1->Button13->Pressed(); },
       &Rows::Button13Click, PromptOfLetterB},
      {"Button4Click", [](DictionaryFixture&) { Form1->Button4->Pressed(); }, &Rows::Button4Click,
       ClickLetterB},
      {"Button14Click", [](DictionaryFixture&) { Form1->Button14->Pressed(); },
       &Rows::Button14Click, PromptOfLetterB},
      {"Button1Click", [](DictionaryFixture&) { Form1->Button1->Pressed(); }, &Rows::Button1Click,
       ExpandLetterB},
      {"Button15Click", [](DictionaryFixture&) { Form1->Button15->Pressed(); },
       &Rows::Button15Click, ExpandSearchResult},
      {"Button16Click", [](DictionaryFixture&) { Form1->Button16->Pressed(); },
       &Rows::Button16Click, ExpandSearchResult},
      {"Button3Click", [](DictionaryFixture&) { Form1->Button3->Pressed(); }, &Rows::Button3Click,
       PromptOfLetterB},
      {"Button24Click", [](DictionaryFixture&) { Form1->Button24->Pressed(); },
       &Rows::Button24Click, ClickLetterB},
      {"Button25Click", [](DictionaryFixture&) { Form1->Button25->Pressed(); },
       &Rows::Button25Click},
      {"Button27Click", [](DictionaryFixture&) { Form1->Button27->Pressed(); },
       &Rows::Button27Click},
      // No entry of the fixture is phraseology: the filtered view is empty.
      {"Button23ClickPhraseology", [](DictionaryFixture&) { CategoryOption(0); },
       &Rows::Button23ClickPhraseology},
      {"Button23ClickProperNames", [](DictionaryFixture&) { CategoryOption(1); },
       &Rows::Button23ClickProperNames},
      {"Button23ClickWordNests", [](DictionaryFixture&) { CategoryOption(2); },
       &Rows::Button23ClickWordNests},
      {"Button23ClickOptionMissing", [](DictionaryFixture&) { CategoryOption(2); },
       &Rows::Button23ClickOptionMissing, [](DictionaryFixture& f) { f.ClickGenre(2); }},
      {"Button23ClickNoOption", [](DictionaryFixture&) { CategoryOption(-1); }, nullptr},
      {"Button6Click", [](DictionaryFixture&) { Form1->Button6->Pressed(); }, &Rows::Button6Click},
      // A nest none of whose words is in the selection: the display is empty.
      {"ListBox2Click",
       [](DictionaryFixture&) {
         Form1->ListBox2->SetItemIndex(0);
         Form1->ListBox2->UserSelected();
       },
       &Rows::ListBox2Click},
      {"Button22Click", [](DictionaryFixture&) { Form1->Button22->Pressed(); },
       &Rows::Button22Click,
       [](DictionaryFixture&) {
         Form1->ListBox2->SetItemIndex(0);
         Form1->ListBox2->UserSelected();
       }},
      // With no nest chosen there is nothing to reset.
      {"Button22ClickNoFilter", [](DictionaryFixture&) { Form1->Button22->Pressed(); }, nullptr},
      {"Button17Click", [](DictionaryFixture&) { Form1->Button17->Pressed(); }, nullptr},
      {"Button18Click", [](DictionaryFixture&) { Form1->Button18->Pressed(); },
       &Rows::Button18Click, [](DictionaryFixture&) { Form1->Button17->Pressed(); }},
      // The exports change no group (the save dialog is cancelled).
      {"Button5Click", [](DictionaryFixture&) { Form1->Button5->Pressed(); }, nullptr,
       ClickLetterB},
      {"Button21Click", [](DictionaryFixture&) { Form1->Button21->Pressed(); }, nullptr,
       ClickLetterB},
      {"Button26Click", [](DictionaryFixture&) { Form1->Button26->Pressed(); }, nullptr,
       ClickLetterB},
      // The reader has typed into the link a title that names no work: the view shows empty.
      {"Edit1Click",
       [](DictionaryFixture&) {
         Form1->Edit1->SetText("прежний");
         Form1->Edit1->MouseClicked();
       },
       &Rows::Edit1Click},
      {"Edit1DblClick", [](DictionaryFixture&) { Form1->Edit1->MouseDoubleClicked(); }, nullptr},
      {"N1Click", [](DictionaryFixture&) { Form1->N1->Action()->trigger(); }, nullptr},
      // The viewer's start is only recorded.
      {"N2Click",
       [](DictionaryFixture&) {
         TProgramStartLog log(TProgramStartLog::Mode::Succeed);
         Form1->N2->Action()->trigger();
       },
       nullptr},
  };
  return cases;
}

// A row that shows, or hides, every group but the browse panel (and the expanded view, which
// only an expansion can show: its contexts are those of the entry it was made for).
StateRow EveryGroup(bool shown) {
  const Change change = shown ? Change::Show : Change::Hide;
  return StateRow("every group", {{Group::Expand, change},
                                  {Group::Reset, change},
                                  {Group::LetterAddressOrder, change},
                                  {Group::SearchButtons, change},
                                  {Group::MeaningNumberPrompt, change},
                                  {Group::CategoryOrderButtons, change},
                                  {Group::WordNestControls, change},
                                  {Group::HeadwordCounts, change},
                                  {Group::ExpandedView, shown ? Change::Keep : change},
                                  {Group::WorkText, change}});
}

class HandlerGroupsTest : public ::testing::TestWithParam<std::tuple<size_t, bool>> {};

TEST_P(HandlerGroupsTest, TheHandlerAppliesItsRow) {
  const auto [index, startShown] = GetParam();
  const Case& c = Cases()[index];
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
  if (c.row != &Rows::FormActivate) {
    fixture.Activate();
    fixture.ClickFreeArea();
  }
  if (c.before) c.before(fixture);
  // The window as a handler leaves it: the state entered and the entry shown.
  Form1->EnterState(EveryGroup(startShown));
  Form1->ShowEntry();
  fixture.script.Messages.clear();
  const bool fiction = Form1->RadioButton1->Checked();
  GroupState expected = Form1->Groups;
  if (c.row) expected.Apply(*c.row, fiction);

  c.run(fixture);

  for (int g = 0; g < kGroupCount; ++g)
    EXPECT_EQ(Form1->Groups[static_cast<Group>(g)], expected[static_cast<Group>(g)])
        << c.name << " / " << GroupName(static_cast<Group>(g));
  // The controls follow the groups.
  const auto onScreen = [&](Group group) { return expected[group]; };
  EXPECT_EQ(Form1->Memo1->Visible(), onScreen(Group::ExpandedView));
  EXPECT_EQ(Form1->Memo2->Visible(), onScreen(Group::WorkText));
  EXPECT_EQ(Form1->ListBox3->Visible(), onScreen(Group::HeadwordCounts));
  EXPECT_EQ(Form1->ListBox2->Visible(), onScreen(Group::WordNestControls));
  EXPECT_EQ(Form1->Edit7->Visible(), onScreen(Group::MeaningNumberPrompt));
  EXPECT_EQ(Form1->Button6->Visible(), onScreen(Group::CategoryOrderButtons));
  EXPECT_EQ(Form1->Button24->Visible(), onScreen(Group::LetterAddressOrder));
  EXPECT_EQ(Form1->Button14->Visible(), onScreen(Group::SearchButtons));
  EXPECT_EQ(MessageFaults(fixture.script.Messages), QStringList()) << c.name;
  // Every group shown at once is no state a reader meets (the prompt's "Сброс" beside the nest
  // view's): the captions are checked from the other start.
  if (!startShown) {
    EXPECT_EQ(CaptionFaults(), QStringList()) << c.name;
  }
  // Whatever the groups, the entry itself holds together (but for the title the reader typed).
  if (c.row != &Rows::Edit1Click) {
    EXPECT_EQ(EntryFaults(), QStringList()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerGroupsTest,
                         ::testing::Combine(::testing::Range<size_t>(0, Cases().size()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           return std::string(Cases()[std::get<0>(info.param)].name) +
                                  (std::get<1>(info.param) ? "_FromShown" : "_FromHidden");
                         });

// Every row is driven above, and every row that brings another entry takes the expanded view and
// the work text of the entry left with it.
TEST(StateTable, EveryRowIsCoveredAndLeavingRowsLeaveTheEntry) {
  for (const StateRow* row : Rows::All()) {
    const bool driven =
        std::any_of(Cases().begin(), Cases().end(), [&](const Case& c) { return c.row == row; });
    EXPECT_TRUE(driven) << row->Handler();
    const bool leaves = row->Of(Group::ExpandedView) == Change::Hide;
    const bool staysOnEntry =
        row == &Rows::Button1Click || row == &Rows::Button15Click || row == &Rows::Button16Click;
    if (leaves && !staysOnEntry) {
      EXPECT_EQ(row->Of(Group::WorkText), Change::Hide) << row->Handler();
    }
  }
}

// Where the groups overlap on screen, the window shows one of them: the expanded view has its own
// return in place of the navigator and "Сбросить", a search result its own "Расширить" and
// return.
TEST(StateTable, OverlappingGroupsShowOneCaptionEach) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  for (const bool search : {false, true}) {
    for (const bool expanded : {false, true}) {
      const Change s = search ? Change::Show : Change::Hide;
      const Change e = expanded ? Change::Show : Change::Hide;
      Form1->EnterState(StateRow("mix", {{Group::Expand, Change::Show},
                                         {Group::Reset, Change::Show},
                                         {Group::SearchButtons, s},
                                         {Group::ExpandedView, e}}));
      SCOPED_TRACE(QString("search %1, expanded %2").arg(search).arg(expanded).toStdString());
      EXPECT_EQ(CaptionFaults(), QStringList());
      EXPECT_EQ(Form1->DBNavigator1->Visible(), !expanded);
      EXPECT_EQ(Form1->Button3->Visible(), !expanded);
      EXPECT_EQ(Form1->Button4->Visible(), !search);
      EXPECT_EQ(Form1->Button1->Visible(), expanded && !search);
      EXPECT_EQ(Form1->Button16->Visible(), expanded && search);
      EXPECT_EQ(Form1->RichEdit1->Top(), expanded ? 200 : 115);
    }
  }
}

// Before the reader reveals the browse panel a letter shows only its entry's mark and title,
// "Расширить" and "Сорт/адрес"; a genre then takes the mark, the title and "Сорт/адрес" away.
TEST(StateTable, BeforeTheFreeAreaClickALetterShowsItsHeadingAndTwoButtons) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 2, "*аз", 57}});
  fixture.AddTable("blb", {{"БАЛ", 4, "*бал", 50}});
  fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат", 57}});
  fixture.CreateWindows();
  fixture.Activate();
  const auto shownBesideTheAlwaysVisible = [] {
    std::vector<TControl*> shown;
    for (int i = 0; i < Form1->ComponentCount(); ++i) {
      auto* control = dynamic_cast<TControl*>(Form1->Components(i));
      if (!control || !control->Visible()) continue;
      if (control == Form1->ListBox1 || control == Form1->StatusBar1 ||
          dynamic_cast<TRadioButton*>(control) != nullptr)
        continue;
      shown.push_back(control);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
  };
  const auto sorted = [](std::vector<TControl*> controls) {
    std::sort(controls.begin(), controls.end());
    return controls;
  };
  EXPECT_EQ(shownBesideTheAlwaysVisible(), std::vector<TControl*>{});
  fixture.ClickLetter(1);
  EXPECT_EQ(shownBesideTheAlwaysVisible(),
            sorted({Form1->Edit1, Form1->Edit2, Form1->Button4, Form1->Button24}));
  EXPECT_EQ(Form1->Edit2->Text(), "фраз.");
  EXPECT_EQ(EntryFaults(), QStringList());
  fixture.ClickGenre(2);
  EXPECT_EQ(shownBesideTheAlwaysVisible(), std::vector<TControl*>{Form1->Button4});
  EXPECT_EQ(EntryFaults(), QStringList());
  fixture.ClickFreeArea();
  EXPECT_TRUE(Form1->Button4->Visible());
  EXPECT_EQ(Form1->Edit2->Text(), "имя собст.");
  EXPECT_EQ(EntryFaults(), QStringList());
}

// The rows against the window's designed state table, cell by cell, over the groups that stand
// for its columns: "Расширить", "Сбросить", "Сорт/адрес", the search group, the meaning-number
// prompt, the category orders, the nest view, the counts list, the expanded contexts and the work
// text. S shows, H hides, F shows for fiction and hides otherwise, '.' keeps. A '?' marks a cell
// the window departs from on purpose:
// - every handler that brings another entry or selection leaves the expanded view and the work
//   text of the entry left (the table kept them, or only emptied the contexts);
// - "Сбросить" and the search group's return are hidden while the expanded view stands and come
//   back with the return, by derivation rather than by the rows (Reset, Search);
// - the return from the expanded view keeps the meaning-number prompt, which still shows the
//   filter in force; the nest filter's click keeps the category orders the nest view showed.
// The nest view stands only while fiction is checked, so "hidden for the other genres" keeps it.
TEST(StateTable, TheRowsKeepTheDesignedTable) {
  const Group columns[] = {Group::Expand,
                           Group::Reset,
                           Group::LetterAddressOrder,
                           Group::SearchButtons,
                           Group::MeaningNumberPrompt,
                           Group::CategoryOrderButtons,
                           Group::WordNestControls,
                           Group::HeadwordCounts,
                           Group::ExpandedView,
                           Group::WorkText};
  const std::pair<const StateRow*, const char*> table[] = {
      {&Rows::FormActivate, ".........."},
      {&Rows::FormClick, "S........."},
      {&Rows::DBNavigator1Click, "........?H"},
      {&Rows::SwitchGenre, "..HHHHHH?H"},
      {&Rows::ListBox1Click, "S.SHHHHH?H"},
      {&Rows::Button2Click, "HS.SH.HH??"},
      {&Rows::Button2ClickMeaningPrompt, "HS.SS.HH??"},
      {&Rows::SpeedButton1Click, "........??"},
      {&Rows::Button13Click, ".SS.H...??"},
      {&Rows::Button4Click, ".?......S."},
      {&Rows::Button14Click, ".?......S."},
      {&Rows::Button1Click, "....?...H."},
      {&Rows::Button15Click, ".??.....H."},
      {&Rows::Button16Click, ".??.....H."},
      {&Rows::Button3Click, "S.HHH..H??"},
      {&Rows::Button24Click, "....H...H?"},
      {&Rows::Button25Click, "H.HHH...??"},
      {&Rows::Button27Click, "H.H.H...??"},
      {&Rows::Button23ClickPhraseology, "HSH.HFH.??"},
      {&Rows::Button23ClickProperNames, "HSH.H.H.??"},
      {&Rows::Button23ClickWordNests, "HSH.HSS.??"},
      {&Rows::Button23ClickOptionMissing, ".....H..??"},
      {&Rows::Button6Click, "........??"},
      {&Rows::ListBox2Click, "H....?..?H"},
      {&Rows::Button22Click, "........??"},
      {&Rows::Button18Click, ".......S.."},
      {&Rows::Edit1Click, ".........S"},
  };
  for (const StateRow* row : Rows::All()) {
    const auto entry = std::find_if(std::begin(table), std::end(table),
                                    [&](const auto& e) { return e.first == row; });
    ASSERT_NE(entry, std::end(table)) << row->Handler();
    for (size_t c = 0; c < std::size(columns); ++c) {
      const char cell = entry->second[c];
      if (cell == '?') continue;
      const Change expected = cell == 'S'   ? Change::Show
                              : cell == 'H' ? Change::Hide
                              : cell == 'F' ? Change::ShowForFiction
                                            : Change::Keep;
      EXPECT_EQ(row->Of(columns[c]), expected) << row->Handler() << " / " << GroupName(columns[c]);
    }
  }
}

}  // namespace
