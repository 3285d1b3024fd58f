// The state table against the handlers: each handler changes the window's groups exactly as its
// row says, from a window with every group shown and from one with every group hidden, and what
// the reader then sees holds together; and the window, control by control, against its designed
// state table (TheWindowKeepsTheDesignedTable).
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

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

void ChooseNest(int nest) {
  Form1->ListBox2->SetItemIndex(nest);
  Form1->ListBox2->UserSelected();
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"FormActivate", [](DictionaryFixture& f) { f.Activate(); }, &Rows::FormActivate},
      {"FormClick", [](DictionaryFixture& f) { f.ClickFreeArea(); }, &Rows::FormClick},
      {"DBNavigator1Click", [](DictionaryFixture& f) { f.PressNavigator(nbNext); },
       &Rows::DBNavigator1Click},
      {"SwitchGenre", [](DictionaryFixture& f) { f.ClickGenre(2); }, &Rows::SwitchGenre,
       ClickLetterB},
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
      // The letter in address order is no search result: the search mode goes.
      {"Button24ClickAfterASearch", [](DictionaryFixture&) { Form1->Button24->Pressed(); },
       &Rows::Button24Click, PromptOfLetterB},
      {"Button25Click", [](DictionaryFixture&) { Form1->Button25->Pressed(); },
       &Rows::Button25Click, ClickLetterB},
      {"Button27Click", [](DictionaryFixture&) { Form1->Button27->Pressed(); },
       &Rows::Button27Click, ClickLetterB},
      // "Отмена" drops the phraseology filter, and its option with it.
      {"Button27ClickAfterPhraseology", [](DictionaryFixture&) { Form1->Button27->Pressed(); },
       &Rows::Button27Click,
       [](DictionaryFixture& f) {
         ClickLetterB(f);
         CategoryOption(0);
       }},
      // No entry of the whole fiction table is phraseology: the filtered view is empty.
      {"Button23ClickPhraseology", [](DictionaryFixture&) { CategoryOption(0); },
       &Rows::Button23ClickPhraseology},
      {"Button23ClickProperNames", [](DictionaryFixture&) { CategoryOption(1); },
       &Rows::Button23ClickProperNames},
      {"Button23ClickWordNests", [](DictionaryFixture&) { CategoryOption(2); },
       &Rows::Button23ClickWordNests},
      {"Button23ClickOptionMissing", [](DictionaryFixture&) { CategoryOption(2); },
       &Rows::Button23ClickOptionMissing, [](DictionaryFixture& f) { f.ClickGenre(2); }},
      // On a letter's table the options narrow that table, whose letter stays chosen.
      {"Button23ClickPhraseologyOnALetter", [](DictionaryFixture&) { CategoryOption(0); },
       &Rows::Button23ClickPhraseology, ClickLetterB},
      {"Button23ClickProperNamesOnALetter", [](DictionaryFixture&) { CategoryOption(1); },
       &Rows::Button23ClickProperNames, ClickLetterB},
      {"Button23ClickWordNestsOnALetter", [](DictionaryFixture&) { CategoryOption(2); },
       &Rows::Button23ClickWordNests, ClickLetterB},
      {"Button23ClickOptionMissingOnALetter", [](DictionaryFixture&) { CategoryOption(2); },
       &Rows::Button23ClickOptionMissing,
       [](DictionaryFixture& f) {
         f.ClickGenre(2);
         f.ClickLetter(1);
       }},
      {"Button6ClickOnALetter", [](DictionaryFixture&) { Form1->Button6->Pressed(); },
       &Rows::Button6Click, ClickLetterB},
      {"Button23ClickNoOption", [](DictionaryFixture&) { CategoryOption(-1); }, nullptr},
      {"Button6Click", [](DictionaryFixture&) { Form1->Button6->Pressed(); }, &Rows::Button6Click},
      // Nor is the corpus in address order, after phraseology narrowed a search result.
      {"Button6ClickAfterASearch", [](DictionaryFixture&) { Form1->Button6->Pressed(); },
       &Rows::Button6Click,
       [](DictionaryFixture& f) {
         ClickLetterB(f);
         SearchInMode(f, 0, "б");
         CategoryOption(0);
       }},
      // The nest of a word of the selection.
      {"ListBox2Click", [](DictionaryFixture&) { ChooseNest(0); }, &Rows::ListBox2Click,
       [](DictionaryFixture&) { CategoryOption(2); }},
      {"Button22Click", [](DictionaryFixture&) { Form1->Button22->Pressed(); },
       &Rows::Button22Click,
       [](DictionaryFixture&) {
         CategoryOption(2);
         ChooseNest(0);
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

// The windows a handler is driven from. With every group hidden; with every group shown over the
// expanded entry (the search result's "Расширить" and return in place of the letter browse's);
// and, so that every control the designed table looks at stands before the handler in one of
// them, with every group but the search result's shown, over the entry and over its expanded view.
enum class StartWindow { Hidden, Shown, Browse, Expanded };

const char* StartName(StartWindow start) {
  switch (start) {
    case StartWindow::Hidden:
      return "FromHidden";
    case StartWindow::Shown:
      return "FromShown";
    case StartWindow::Browse:
      return "FromBrowse";
    case StartWindow::Expanded:
      return "FromExpanded";
  }
  return "";
}

// A row that shows, or hides, every group but the browse panel; the expanded view, which only an
// expansion can show (its contexts are those of the entry it was made for), is kept or hidden.
StateRow EveryGroup(StartWindow start) {
  const Change change = start == StartWindow::Hidden ? Change::Hide : Change::Show;
  const Change search = start == StartWindow::Shown ? Change::Show : Change::Hide;
  const Change expanded =
      start == StartWindow::Shown || start == StartWindow::Expanded ? Change::Keep : Change::Hide;
  return StateRow("every group", {{Group::Expand, change},
                                  {Group::Reset, change},
                                  {Group::LetterAddressOrder, change},
                                  {Group::SearchButtons, search},
                                  {Group::MeaningNumberPrompt, change},
                                  {Group::CategoryOrderButtons, change},
                                  {Group::WordNestControls, change},
                                  {Group::HeadwordCounts, change},
                                  {Group::ExpandedView, expanded},
                                  {Group::WorkText, change}});
}

class HandlerGroupsTest : public ::testing::TestWithParam<std::tuple<size_t, StartWindow>> {
 protected:
  // The window of the case before its handler runs: after its own steps, in the start window of
  // the parameter.
  const Case& Start() {
    const Case& c = Cases()[std::get<0>(GetParam())];
    const StartWindow start = std::get<1>(GetParam());
    // Every record of the fixture lies in the first title range.
    // БАВ1 is a word of the first nest, БОР a phraseologism.
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}, {"БУКИ", 3, "*буки", 1}, {"БАВ1", 5, "*бав", 1}});
    fixture.AddTable("blb", {{"БАЛ", 4, "*бал", 1}, {"БОР", 5, "*бор", 50}});
    // The rest of the fiction letter tables, empty, for the corpus queries.
    for (int letter = 2; letter < kLetterCount; ++letter)
      fixture.AddTable(*LetterTable(Genre::Fiction, letter), {});
    fixture.AddTable("blea", {});
    fixture.AddTable("pisbaz", {{"БРАТ", 12, "*брат", 2}});
    fixture.AddTable("pib", {{"БРАТ", 12, "*брат", 2}});
    fixture.AddTable("belzarv", {{"В", 3, "*в", 1}, {"Г", 4, "*г", 1}, {"Д", 5, "*д", 1}});
    fixture.AddTable("piszarv2", {{"А", 11, "*а", 1}, {"Е", 13, "*е", 1}});
    fixture.CreateWindows();
    if (c.row != &Rows::FormActivate) fixture.Activate();
    // The free-area click reveals the browse panel, except before the click under test from the
    // hidden start.
    const bool panelHidden = c.row == &Rows::FormClick && start == StartWindow::Hidden;
    if (c.row != &Rows::FormActivate && !panelHidden) fixture.ClickFreeArea();
    if (c.before) c.before(fixture);
    const bool expand = start == StartWindow::Shown || start == StartWindow::Expanded;
    if (expand && Form1->ADODataSet1->Active()) Form1->Button4Click(nullptr);
    // The window as a handler leaves it: the state entered and the entry shown.
    Form1->EnterState(EveryGroup(start));
    Form1->ShowEntry();
    fixture.script.Messages.clear();
    return c;
  }

  DictionaryFixture fixture;
};

TEST_P(HandlerGroupsTest, TheHandlerAppliesItsRow) {
  const bool startShown = std::get<1>(GetParam()) != StartWindow::Hidden;
  const Case& c = Start();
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
  // With every group hidden a handler may run whose control the reader could not reach (the
  // prompt's "ОК", a nest): the signs are checked from the other start.
  if (startShown) {
    EXPECT_EQ(SignFaults(), QStringList()) << c.name;
  }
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

INSTANTIATE_TEST_SUITE_P(
    Cases, HandlerGroupsTest,
    ::testing::Combine(::testing::Range<size_t>(0, Cases().size()),
                       ::testing::Values(StartWindow::Hidden, StartWindow::Shown,
                                         StartWindow::Browse, StartWindow::Expanded)),
    [](const auto& info) {
      return std::string(Cases()[std::get<0>(info.param)].name) + "_" +
             StartName(std::get<1>(info.param));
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

// Whatever view hid "Расширить" (the corpus, the categories, the nest view with or without a nest
// chosen, a search result), the click on the free area brings it back beside the entry; beside a
// search result it is the search group's own.
TEST(StateTable, TheFreeAreaClickBringsExpandBackInEveryView) {
  const struct {
    const char* view;
    std::function<void(DictionaryFixture&)> enter;
    bool search;
  } views[] = {
      {"corpus", [](DictionaryFixture&) { Form1->Button25->Pressed(); }, false},
      {"phraseology", [](DictionaryFixture&) { CategoryOption(0); }, false},
      {"proper names", [](DictionaryFixture&) { CategoryOption(1); }, false},
      {"nest view", [](DictionaryFixture&) { CategoryOption(2); }, false},
      {"nest chosen",
       [](DictionaryFixture&) {
         CategoryOption(2);
         ChooseNest(0);
       },
       false},
      {"search result", [](DictionaryFixture& f) { SearchInMode(f, 0, "б"); }, true},
  };
  for (const auto& v : views) {
    SCOPED_TRACE(v.view);
    DictionaryFixture fixture;
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 57}, {"БАЛ", 3, "*бал", 50}});
    fixture.AddTable("blb", {{"БАЛ", 3, "*бал", 50}});
    for (int letter = 2; letter < kLetterCount; ++letter)
      fixture.AddTable(*LetterTable(Genre::Fiction, letter), {});
    fixture.AddTable("blea", {});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    fixture.ClickLetter(1);
    v.enter(fixture);
    ASSERT_FALSE(Form1->Button4->Visible());
    fixture.ClickFreeArea();
    EXPECT_TRUE((v.search ? Form1->Button14 : Form1->Button4)->Visible());
    EXPECT_EQ(CaptionFaults(), QStringList());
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

// The window against its designed state table, cell by cell over all its columns, for every
// handler: the handler runs from each start window of its case, and each column's control is
// looked at before and after. A cell reads: S shown, H hidden, '.' as before, F shown for fiction
// and hidden otherwise, N hidden for the other genres and as before for fiction, E emptied (a
// list's items, a memo's text; with S the view is filled anew), T the title of the current
// entry's work (fiction), shown exactly while there is one; in the letter column, S a letter
// chosen, H none. The search column reads "x/y" where the search group's "Расширить" (x) and its
// returns (y) differ. "x|y" gives the window from every group hidden, then from the other starts;
// "h|s|b|e" from each start in the order of StartWindow.
// A cell that begins with '!' departs from the designed table on purpose, for the reason its
// number gives (Departures).
enum Column {
  kNavigator,
  kExpand,
  kTitle,
  kReturn,
  kReset,
  kAddressOrder,
  kSearch,
  kPrompt,
  kCategoryOrders,
  kNests,
  kCounts,
  kContexts,
  kWorkText,
  kLetter,  // a letter chosen in the letter list
  kColumns
};

// The columns' heads as the table below writes them, in the order of Column.
const char* const kColumnHeads[kColumns] = {"Nav",  "Exp",  "Title", "Ret",  "Reset",
                                            "Adr",  "Srch", "Prmt",  "CatO", "Nests",
                                            "Cnts", "Ctx",  "Text",  "Let"};

// The reasons of the departures, by the number a cell gives after its '!'.
const std::map<int, const char*>& Departures() {
  static const std::map<int, const char*> reasons = {
      {1,
       "a handler that brings another entry or selection leaves the expanded view and the "
       "work text of the entry left (the table kept them, or only emptied the contexts); the "
       "navigator and \"Сбросить\" stand beside the entry, the letter browse's return only in "
       "the expanded view, so they follow it"},
      {2,
       "the work title always names the current entry's work: shown exactly while there is "
       "one (the table left it as it was without a title, or emptied or hid it)"},
      {3,
       "the search group's \"Расширить\" stands beside a search result in place of the letter "
       "browse's, and its one return shows only in the expanded view"},
      {4,
       "the return from the expanded view keeps the meaning-number prompt, which still shows "
       "the filter in force; the nest filter's click keeps the category orders the nest view "
       "showed"},
      {5,
       "the category orders are fiction's: the phraseology option hides them for another "
       "genre"},
      {6,
       "the letter stays chosen while the selection is its table, narrowed or not: the "
       "category options keep it, and the fiction corpus in address order (\"Сорт/адр\") is no "
       "letter's"},
      {7, "the exports read each entry's title without showing it"},
      {8,
       "the free-area click shows the navigator with the browse panel, but not over the "
       "expanded view, whose return stands in its place: the navigator steps only from the "
       "entry itself (the table shows it always)"},
  };
  return reasons;
}

struct Look {
  bool visible;
  bool empty;
};

Look LookAt(Column column) {
  switch (column) {
    case kNavigator:
      return {Form1->DBNavigator1->Visible(), false};
    case kExpand:
      return {Form1->Button4->Visible(), false};
    case kTitle:
      return {Form1->Edit1->Visible(), Form1->Edit1->Text().isEmpty()};
    case kReturn:
      return {Form1->Button1->Visible(), false};
    case kReset:
      return {Form1->Button3->Visible(), false};
    case kAddressOrder:
      return {Form1->Button24->Visible(), false};
    case kSearch:
      return {Form1->Button14->Visible(), false};
    case kPrompt:
      return {Form1->Edit7->Visible(), Form1->Edit7->Text().isEmpty()};
    case kCategoryOrders:
      return {Form1->Button6->Visible(), false};
    case kNests:
      return {Form1->ListBox2->Visible(), false};
    case kCounts:
      return {Form1->ListBox3->Visible(), Form1->ListBox3->Items()->Count() == 0};
    case kContexts:
      return {Form1->Memo1->Visible(), Form1->Memo1->Text().isEmpty()};
    case kWorkText:
      return {Form1->Memo2->Visible(), Form1->Memo2->Text().isEmpty()};
    case kLetter:
      return {Form1->ListBox1->ItemIndex() >= 0, false};
    case kColumns:
      break;
  }
  return {};
}

// The search group's returns ("Вернуться к записи" of a search result).
Look LookAtSearchReturns() {
  return {Form1->Button15->Visible() || Form1->Button16->Visible(), false};
}

// What is wrong with a look after the handler: `cell` for this start, `before` the look before
// the handler ran.
QString LookFault(Look after, const QString& cell, Look before, bool fiction) {
  bool visible = before.visible;
  for (const QChar code : cell) {
    if (code == u'S') visible = true;
    if (code == u'H') visible = false;
    if (code == u'F') visible = fiction;
    if (code == u'N' && !fiction) visible = false;
  }
  if (after.visible != visible) return visible ? "hidden" : "shown";
  if (cell.contains(u'E') && !cell.contains(u'S') && !after.empty) return "not emptied";
  return {};
}

QString CellFault(Column column, const QString& cell, Look before, Look returnsBefore,
                  bool fiction) {
  if (cell.contains(u'T')) {
    const QString title = CurrentWorkTitle();
    if (Form1->Edit1->Text() != title || LookAt(kTitle).visible != !title.isEmpty())
      return "shows '" + Form1->Edit1->Text() + "' for the title '" + title + "'";
    return {};
  }
  if (column == kSearch && cell.contains(u'/')) {
    const QStringList parts = cell.split(u'/');
    QString fault = LookFault(LookAt(kSearch), parts[0], before, fiction);
    if (fault.isEmpty())
      if (const QString returns =
              LookFault(LookAtSearchReturns(), parts[1], returnsBefore, fiction);
          !returns.isEmpty())
        fault = "its return " + returns;
    return fault;
  }
  return LookFault(LookAt(column), cell, before, fiction);
}

// The designed table's row of each case, with the departures: the first line gives the columns.
// clang-format off
const std::vector<std::pair<std::string, const char*>>& DesignedRows() {
  static const std::vector<std::pair<std::string, const char*>> rows = {
      {"",                           "Nav       Exp       Title Ret       Reset Adr Srch  Prmt CatO Nests Cnts Ctx Text Let"},
      {"FormActivate",               ".         .         .     .         .     .   .     .    .    .     .    .   .    ."},
      {"FormClick",                  "!8S|H|S|H !3S|H|S|S !2T   .         .     .   .     .    .    .     .    .   .    ."},
      {"DBNavigator1Click",          "!1.|S     .         !2T   H         !1.|S .   .     .    .    .     .    !1H H    ."},
      {"SwitchGenre",                "!1.|S     !3.|S     !2T   !1H       !1.|S H   H     H    H    H     H    !1H EH   H"},
      {"ListBox1Click",              "!1.|S     S         !2T   !1H       !1.|S S   H     H    H    H     H    !1H EH   S"},
      {"Button2ClickAnyPart",        "S         H         !2T   H         S     .   S     H    .    H     H    !1H !1H  ."},
      {"Button2ClickWholeWord",      "S         H         !2T   H         S     .   S     S    .    H     H    !1H !1H  ."},
      {"SpeedButton1Click",          "!1.|S     .         !2T   !1H       !1.|S .   .     .    .    .     .    !1H !1H  ."},
      {"Button13Click",              "!1.|S     .         !2T   !1H       S     S   .     H    .    .     .    !1H !1H  ."},
      {"Button4Click",               "H         .         !2T   !3S|H|S|S H     .   .     .    .    .     .    ES  .    ."},
      {"Button14Click",              "H         .         !2T   !3S|H|S|S H     .   .     .    .    .     .    ES  .    ."},
      {"Button1Click",               "S         .         !2T   !1H       !1.|S .   .     !4.  .    N     .    H   .    ."},
      {"Button15Click",              "S         .         !2T   H         S     .   ./H   .    .    .     .    H   .    ."},
      {"Button16Click",              "S         .         !2T   H         S     .   !3./H .    .    .     .    H   .    ."},
      {"Button3Click",               "!1.|S     S         !2T   H         !1.|S H   H     H    .    N     H    !1H !1H  ."},
      {"Button24Click",              "S         .         !2T   !1H       !1.|S .   .     H    .    N     .    H   !1H  ."},
      {"Button24ClickAfterASearch",  "S         .         !2T   !1H       !1.|S .   .     H    .    N     .    H   !1H  ."},
      {"Button25Click",              "!1.|S     H         !2T   !1H       !1.|S H   H     H    .    N     .    !1H !1H  H"},
      {"Button27Click",              "!1.|S     H         !2T   !1H       !1.|S H   .     H    .    N     .    !1H !1H  H"},
      {"Button27ClickAfterPhraseology",
                                     "!1.|S     H         !2T   !1H       !1.|S H   .     H    .    N     .    !1H !1H  H"},
      {"Button23ClickPhraseology",   "S         H         !2T   H         S     H   .     H    !5F  H     .    !1H !1H  !6."},
      {"Button23ClickProperNames",   "S         H         !2T   H         S     H   .     H    .    H     .    !1H !1H  !6."},
      {"Button23ClickWordNests",     "!1.|S     H         !2T   !1H       S     H   .     H    S    S     .    !1H !1H  !6."},
      {"Button23ClickOptionMissing", "!1.|S     .         !2T   !1H       !1.|S .   .     .    H    .     .    !1H !1H  !6."},
      {"Button23ClickPhraseologyOnALetter",
                                     "S         H         !2T   H         S     H   .     H    !5F  H     .    !1H !1H  !6."},
      {"Button23ClickProperNamesOnALetter",
                                     "S         H         !2T   H         S     H   .     H    .    H     .    !1H !1H  !6."},
      {"Button23ClickWordNestsOnALetter",
                                     "!1.|S     H         !2T   !1H       S     H   .     H    S    S     .    !1H !1H  !6."},
      {"Button23ClickOptionMissingOnALetter",
                                     "!1.|S     .         !2T   !1H       !1.|S .   .     .    H    .     .    !1H !1H  !6."},
      {"Button6ClickOnALetter",      "!1.|S     .         !2T   !1H       !1.|S .   .     .    .    .     .    !1H !1H  !6H"},
      {"Button23ClickNoOption",      ".         .         !2T   .         .     .   .     .    .    .     .    .   .    ."},
      {"Button6Click",               "!1.|S     .         !2T   !1H       !1.|S .   .     .    .    .     .    !1H !1H  !6H"},
      {"Button6ClickAfterASearch",   "!1.|S     .         !2T   !1H       !1.|S .   .     .    .    .     .    !1H !1H  !6H"},
      {"ListBox2Click",              "!1.|S     H         !2T   !1H       !1.|S .   .     .    !4S  .     .    !1H EH   ."},
      {"Button22Click",              "!1.|S     .         !2T   !1H       !1.|S .   .     .    .    .     E    !1H !1H  ."},
      {"Button22ClickNoFilter",      ".         .         .     .         .     .   .     .    .    .     .    .   .    ."},
      {"Button17Click",              ".         .         .     .         .     .   .     .    .    .     .    .   .    ."},
      {"Button18Click",              ".         .         .     .         .     .   .     .    .    .     S    .   .    ."},
      {"Button5Click",               ".         .         !7.   .         .     .   .     .    .    .     .    .   .    ."},
      {"Button21Click",              ".         .         .     .         .     .   .     .    .    .     .    .   .    ."},
      {"Button26Click",              ".         .         .     .         .     .   .     .    .    .     .    .   .    ."},
      {"Edit1Click",                 ".         .         .     .         .     .   .     .    .    .     .    .   S    ."},
      {"Edit1DblClick",              ".         .         .     .         .     .   .     .    .    .     .    .   E    ."},
      {"N1Click",                    ".         .         .     .         .     .   .     .    .    .     .    .   .    ."},
      {"N2Click",                    ".         .         .     .         .     .   .     .    .    .     .    .   .    ."},
  };
  return rows;
}
// clang-format on

QStringList Cells(const char* row) {
  return QString::fromUtf8(row).split(u' ', Qt::SkipEmptyParts);
}

// The table reads as it is written: its first line names the columns in their order, every other
// line has a cell for each, and every departure gives a reason that is listed.
TEST(StateTable, TheDesignedTableIsWellFormed) {
  const auto& rows = DesignedRows();
  ASSERT_FALSE(rows.empty());
  QStringList heads;
  for (const char* head : kColumnHeads) heads << head;
  EXPECT_EQ(rows.front().first, "");
  EXPECT_EQ(Cells(rows.front().second), heads);
  for (size_t i = 1; i < rows.size(); ++i) {
    const QStringList cells = Cells(rows[i].second);
    EXPECT_EQ(cells.size(), kColumns) << rows[i].first;
    for (const QString& cell : cells) {
      if (!cell.startsWith(u'!')) continue;
      EXPECT_TRUE(cell.size() > 1 && Departures().count(cell[1].digitValue()))
          << rows[i].first << ": " << cell.toStdString() << " gives no listed reason";
    }
  }
}

TEST_P(HandlerGroupsTest, TheWindowKeepsTheDesignedTable) {
  const StartWindow start = std::get<1>(GetParam());
  const bool startHidden = start == StartWindow::Hidden;
  const Case& c = Start();
  const auto& rows = DesignedRows();
  const auto row =
      std::find_if(rows.begin() + 1, rows.end(), [&](const auto& r) { return r.first == c.name; });
  ASSERT_NE(row, rows.end()) << c.name << " has no row of the designed table";
  const QStringList cells = Cells(row->second);
  ASSERT_EQ(cells.size(), kColumns) << c.name;
  const bool fiction = Form1->RadioButton1->Checked();
  std::array<Look, kColumns> before;
  for (int column = 0; column < kColumns; ++column)
    before[column] = LookAt(static_cast<Column>(column));
  const Look returnsBefore = LookAtSearchReturns();

  c.run(fixture);

  for (int column = 0; column < kColumns; ++column) {
    QString cell = cells[column];
    if (cell.startsWith(u'!')) cell.remove(0, 2);
    const QStringList starts = cell.split(u'|');
    if (starts.size() == 2) cell = starts[startHidden ? 0 : 1];
    if (starts.size() == 4) cell = starts[static_cast<int>(start)];
    const QString fault =
        CellFault(static_cast<Column>(column), cell, before[column], returnsBefore, fiction);
    EXPECT_TRUE(fault.isEmpty()) << c.name << " / " << kColumnHeads[column] << " ("
                                 << cells[column].toStdString() << "): " << fault.toStdString();
  }
}

}  // namespace
