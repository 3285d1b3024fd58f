// The main window's states as data. The controls that stand or fall together are named once, as
// groups; every handler has one row that says, per group, whether it shows it, hides it or keeps
// it, and which choices (letter, search form, category) it clears. The window applies a row in
// one call and derives every control's visibility from the groups in one place.
//
// Adding a handler touches:
// - MainWindow.h, its declaration; its feature's folder, its definition; MainWindowComponents.cpp
//   (BindEvents), its binding to the control's event.
// - This file and WindowStates.cpp: its row in Rows and in Rows::All(), one row for each outcome,
//   unless it changes no group. The handler applies its row with LeaveEntry when it brings
//   another entry (a pending edit is saved first, and the handler stops when the reader keeps
//   it), otherwise with EnterState, and then shows the entry with ShowEntry.
// - A new control: its group here and its visibility in TForm1::ApplyGroups (EntrySteps.cpp),
//   the one place that derives it.
// - The tests: its case in HandlerGroupsTest's Cases(), driven from every start window, and its
//   line of the designed table in DesignedRows(), each departure's reason in Departures();
//   StateTable.EveryRowIsCoveredAndLeavingRowsLeaveTheEntry fails for a row no case drives. The
//   random walk (RandomWalkTest) offers only the controls it names: a new button is added there,
//   and its sign checks then hold for it. A handler that brings another entry, or writes the
//   selection, also gets its case in PendingEditTest's Handlers(), which checks that a pending
//   edit is saved before it acts, or stops it when the database refuses the edit and the reader
//   keeps it; no table there is derived from the rows, so nothing fails for a handler left out.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

enum class Group : int {
  BrowsePanel,           // the entry, its context and the actions of every state
  EntryHeading,          // the usage-mark label and the work title before the browse panel
  Expand,                // "Расширить" of the letter browse
  Reset,                 // "Сбросить"
  LetterAddressOrder,    // "Сорт/адрес"
  SearchButtons,         // "Расширить" of a search result, with its return
  MeaningNumberPrompt,   // the meaning number to narrow a whole-word result by
  CategoryOrderButtons,  // "Сорт/адр" and "Отмена"
  WordNestControls,      // the nest heads and their buttons
  HeadwordCounts,        // the list of headword counts
  ExpandedView,          // the contexts around the entry's own, with the return to the entry
  WorkText,              // the text of the entry's work
};
inline constexpr int kGroupCount = 12;

const char* GroupName(Group group);

enum class Change : char {
  Keep,
  Show,
  Hide,
  ShowForFiction,  // shown while fiction is the checked genre, hidden otherwise
};

// The choices a row can clear: the letter (the selection is no longer a letter's table), the
// search form, the category option.
enum class Choice : int { Letter, SearchForm, Category };
inline constexpr int kChoiceCount = 3;

// Whether a row drops the filter in force (with its sign) whatever signs stay on screen. A row
// that keeps it still drops it when it takes the filter's sign away.
enum class FilterChange : char { Keep, Drop };

// One handler's row: every group not named is kept, every choice not named stays.
class StateRow {
 public:
  StateRow(const char* handler, std::initializer_list<std::pair<Group, Change>> changes,
           std::initializer_list<Choice> cleared = {}, FilterChange filter = FilterChange::Keep);

  const char* Handler() const { return handler_; }
  Change Of(Group group) const { return changes_[static_cast<int>(group)]; }
  bool Clears(Choice choice) const { return cleared_[static_cast<int>(choice)]; }
  bool DropsFilter() const { return filter_ == FilterChange::Drop; }

 private:
  const char* handler_;
  std::array<Change, kGroupCount> changes_{};
  std::array<bool, kChoiceCount> cleared_{};
  FilterChange filter_ = FilterChange::Keep;
};

// Which groups stand: the window's state apart from its selection and its choices.
class GroupState {
 public:
  // The state at start-up: only the genre buttons, the letters, the status bar and the menu are
  // on screen until the reader reveals the browse panel or chooses a letter.
  GroupState() = default;

  bool operator[](Group group) const { return shown_[static_cast<int>(group)]; }
  void Apply(const StateRow& row, bool fiction);
  bool operator==(const GroupState&) const = default;

 private:
  std::array<bool, kGroupCount> shown_{};
};

// The rows, named after their handlers; a handler with several outcomes has a row for each.
namespace Rows {
extern const StateRow FormActivate;
extern const StateRow FormClick;
extern const StateRow DBNavigator1Click;
extern const StateRow SwitchGenre;
extern const StateRow ListBox1Click;
extern const StateRow Button2Click;
extern const StateRow Button2ClickMeaningPrompt;
extern const StateRow SpeedButton1Click;
extern const StateRow Button13Click;
extern const StateRow Button4Click;
extern const StateRow Button14Click;
extern const StateRow Button1Click;
extern const StateRow Button15Click;
extern const StateRow Button16Click;
extern const StateRow Button3Click;
extern const StateRow Button24Click;
extern const StateRow Button25Click;
extern const StateRow Button27Click;
extern const StateRow Button23ClickPhraseology;
extern const StateRow Button23ClickProperNames;
extern const StateRow Button23ClickWordNests;
extern const StateRow Button23ClickOptionMissing;
extern const StateRow Button6Click;
extern const StateRow ListBox2Click;
extern const StateRow Button22Click;
extern const StateRow Button18Click;
extern const StateRow Edit1Click;

// Every row, for the reader of the table and its tests.
const std::vector<const StateRow*>& All();
}  // namespace Rows
