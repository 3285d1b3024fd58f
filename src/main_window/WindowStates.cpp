#include "main_window/WindowStates.h"

namespace {

constexpr Change S = Change::Show;
constexpr Change H = Change::Hide;
constexpr Change F = Change::ShowForFiction;

}  // namespace

const char* GroupName(Group group) {
  static const char* const names[kGroupCount] = {
      "BrowsePanel",
      "EntryHeading",
      "Expand",
      "Reset",
      "LetterAddressOrder",
      "SearchButtons",
      "MeaningNumberPrompt",
      "CategoryOrderButtons",
      "WordNestControls",
      "HeadwordCounts",
      "ExpandedView",
      "WorkText",
  };
  return names[static_cast<int>(group)];
}

StateRow::StateRow(const char* handler, std::initializer_list<std::pair<Group, Change>> changes,
                   std::initializer_list<Choice> cleared, FilterChange filter)
    : handler_(handler), filter_(filter) {
  for (const auto& [group, change] : changes) changes_[static_cast<int>(group)] = change;
  for (const Choice choice : cleared) cleared_[static_cast<int>(choice)] = true;
}

void GroupState::Apply(const StateRow& row, bool fiction) {
  for (int g = 0; g < kGroupCount; ++g) {
    switch (row.Of(static_cast<Group>(g))) {
      case Change::Keep:
        break;
      case Change::Show:
        shown_[g] = true;
        break;
      case Change::Hide:
        shown_[g] = false;
        break;
      case Change::ShowForFiction:
        shown_[g] = fiction;
        break;
    }
  }
}

namespace Rows {

using enum Group;
using enum Choice;
constexpr FilterChange Drop = FilterChange::Drop;

// A handler that brings another entry leaves the expanded view and the work text of the entry
// left; the rows below say so in their last two cells. A filter goes with its sign: a row that
// takes the sign away (hides the prompt, clears the category option, hides the nest list) drops
// the filter, and the rows that open or narrow a selection afresh drop it outright. The letter
// stays chosen while the selection is that letter's table, narrowed or not.

const StateRow FormActivate("FormActivate", {});
// The free-area click shows the whole browse panel again, "Расширить" among it, whatever the
// state had hidden.
const StateRow FormClick("FormClick", {{BrowsePanel, S}, {Expand, S}});
const StateRow DBNavigator1Click("DBNavigator1Click", {{ExpandedView, H}, {WorkText, H}});
const StateRow SwitchGenre("SwitchGenre",
                           {{EntryHeading, H},
                            {LetterAddressOrder, H},
                            {SearchButtons, H},
                            {MeaningNumberPrompt, H},
                            {CategoryOrderButtons, H},
                            {WordNestControls, H},
                            {HeadwordCounts, H},
                            {ExpandedView, H},
                            {WorkText, H}},
                           {Letter, SearchForm, Category});
// A letter shows its entry's mark and title, "Расширить" and "Сорт/адрес" also before the
// browse panel is revealed.
const StateRow ListBox1Click("ListBox1Click",
                             {{EntryHeading, S},
                              {Expand, S},
                              {LetterAddressOrder, S},
                              {SearchButtons, H},
                              {MeaningNumberPrompt, H},
                              {CategoryOrderButtons, H},
                              {WordNestControls, H},
                              {HeadwordCounts, H},
                              {ExpandedView, H},
                              {WorkText, H}},
                             {SearchForm, Category}, Drop);
const StateRow Button2Click("Button2Click",
                            {{Expand, H},
                             {Reset, S},
                             {SearchButtons, S},
                             {MeaningNumberPrompt, H},
                             {WordNestControls, H},
                             {HeadwordCounts, H},
                             {ExpandedView, H},
                             {WorkText, H}},
                            {}, Drop);
const StateRow Button2ClickMeaningPrompt("Button2Click, meaning number found",
                                         {{Expand, H},
                                          {Reset, S},
                                          {SearchButtons, S},
                                          {MeaningNumberPrompt, S},
                                          {WordNestControls, H},
                                          {HeadwordCounts, H},
                                          {ExpandedView, H},
                                          {WorkText, H}},
                                         {}, Drop);
const StateRow SpeedButton1Click("SpeedButton1Click", {{ExpandedView, H}, {WorkText, H}});
const StateRow Button13Click("Button13Click",
                             {{Reset, S},
                              {LetterAddressOrder, S},
                              {MeaningNumberPrompt, H},
                              {ExpandedView, H},
                              {WorkText, H}},
                             {Category}, Drop);
// The expanded view lays the rendered context over the middle of the contexts, so the browse
// panel comes with it also when a letter was chosen before the panel was revealed.
const StateRow Button4Click("Button4Click", {{BrowsePanel, S}, {ExpandedView, S}});
const StateRow Button14Click("Button14Click", {{ExpandedView, S}});
const StateRow Button1Click("Button1Click", {{ExpandedView, H}});
const StateRow Button15Click("Button15Click", {{Reset, S}, {ExpandedView, H}});
const StateRow Button16Click("Button16Click", {{Reset, S}, {ExpandedView, H}});
const StateRow Button3Click("Button3Click",
                            {{Expand, S},
                             {LetterAddressOrder, H},
                             {SearchButtons, H},
                             {MeaningNumberPrompt, H},
                             {HeadwordCounts, H},
                             {ExpandedView, H},
                             {WorkText, H}},
                            {SearchForm, Category});
// The letter's table in address order is no search result: the search mode goes.
const StateRow Button24Click("Button24Click",
                             {{MeaningNumberPrompt, H}, {ExpandedView, H}, {WorkText, H}},
                             {SearchForm});
const StateRow Button25Click("Button25Click",
                             {{Expand, H},
                              {LetterAddressOrder, H},
                              {SearchButtons, H},
                              {MeaningNumberPrompt, H},
                              {ExpandedView, H},
                              {WorkText, H}},
                             {Letter, SearchForm}, Drop);
const StateRow Button27Click("Button27Click",
                             {{Expand, H},
                              {LetterAddressOrder, H},
                              {MeaningNumberPrompt, H},
                              {ExpandedView, H},
                              {WorkText, H}},
                             {Letter, SearchForm}, Drop);
const StateRow Button23ClickPhraseology("Button23Click, phraseology", {{Expand, H},
                                                                       {Reset, S},
                                                                       {LetterAddressOrder, H},
                                                                       {MeaningNumberPrompt, H},
                                                                       {CategoryOrderButtons, F},
                                                                       {WordNestControls, H},
                                                                       {ExpandedView, H},
                                                                       {WorkText, H}});
const StateRow Button23ClickProperNames("Button23Click, proper names", {{Expand, H},
                                                                        {Reset, S},
                                                                        {LetterAddressOrder, H},
                                                                        {MeaningNumberPrompt, H},
                                                                        {WordNestControls, H},
                                                                        {ExpandedView, H},
                                                                        {WorkText, H}});
const StateRow Button23ClickWordNests("Button23Click, word nests",
                                      {{Expand, H},
                                       {Reset, S},
                                       {LetterAddressOrder, H},
                                       {MeaningNumberPrompt, H},
                                       {CategoryOrderButtons, S},
                                       {WordNestControls, S},
                                       {ExpandedView, H},
                                       {WorkText, H}},
                                      {}, Drop);
// The option names a view that another genre lacks: it does not stay chosen.
const StateRow Button23ClickOptionMissing(
    "Button23Click, word nests outside fiction",
    {{CategoryOrderButtons, H}, {ExpandedView, H}, {WorkText, H}}, {Category}, Drop);
// The fiction corpus in address order is no letter's table, nor a search result.
const StateRow Button6Click("Button6Click", {{ExpandedView, H}, {WorkText, H}},
                            {Letter, SearchForm});
const StateRow ListBox2Click(
    "ListBox2Click", {{Expand, H}, {CategoryOrderButtons, S}, {ExpandedView, H}, {WorkText, H}});
const StateRow Button22Click("Button22Click", {{ExpandedView, H}, {WorkText, H}}, {}, Drop);
const StateRow Button18Click("Button18Click", {{HeadwordCounts, S}});
const StateRow Edit1Click("Edit1Click", {{WorkText, S}});

const std::vector<const StateRow*>& All() {
  static const std::vector<const StateRow*> rows = {
      &FormActivate,
      &FormClick,
      &DBNavigator1Click,
      &SwitchGenre,
      &ListBox1Click,
      &Button2Click,
      &Button2ClickMeaningPrompt,
      &SpeedButton1Click,
      &Button13Click,
      &Button4Click,
      &Button14Click,
      &Button1Click,
      &Button15Click,
      &Button16Click,
      &Button3Click,
      &Button24Click,
      &Button25Click,
      &Button27Click,
      &Button23ClickPhraseology,
      &Button23ClickProperNames,
      &Button23ClickWordNests,
      &Button23ClickOptionMissing,
      &Button6Click,
      &ListBox2Click,
      &Button22Click,
      &Button18Click,
      &Edit1Click,
  };
  return rows;
}

}  // namespace Rows
