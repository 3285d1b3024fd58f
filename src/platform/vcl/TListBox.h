// A list of items from which the user picks one.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/rtl/TStrings.h"
#include "platform/vcl/TControl.h"

class TListBox : public TControl {
 public:
  explicit TListBox(TComponent* owner);
  ~TListBox() override;

  TStrings* Items() { return items_.get(); }
  // -1 when no item is selected. Setting it from code raises no event; an index outside the
  // items selects nothing.
  int ItemIndex() const;
  void SetItemIndex(int index);
  // Columns > 0 lays the items out top to bottom in columns of the client width / Columns.
  int Columns() const { return columns_; }
  void SetColumns(int columns);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);

  // OnClick runs on every selection the user makes with the mouse or the keyboard, also when the
  // item clicked is already the selected one; never for a change from code. The mouse selects with
  // a left press on an item alone: another button, a drag or a release moves nothing, so the
  // selection never changes without the event. The user chooses an item, never none: Control
  // held on the chosen item keeps it chosen. Any other way to the selection (a screen reader's,
  // say) keeps the same rule: a move to another item raises OnClick once, and a change that
  // would leave no item chosen is undone.
  void UserSelected() { UserClick(); }

  // Type-ahead: a typed character extends a search text that starts afresh when 500 ms or more
  // have passed since the previous key; Backspace takes its last character off. The first item
  // that begins with the search text (letter case aside, Cyrillic included) is selected and
  // raises OnClick, also when it was selected already; no match changes nothing. An empty search
  // text selects item 0 and raises OnClick.
  static constexpr std::int64_t kTypeAheadGapMs = 500;
  static constexpr QChar kBackspace = QChar(u'\b');
  void TypeAhead(QChar key);
  // The milliseconds clock the type-ahead measures its gaps with; tests put in their own.
  using TickSource = std::function<std::int64_t()>;
  void SetTickSource(TickSource ticks) { ticks_ = std::move(ticks); }

 private:
  QString search_;
  std::int64_t lastKeyTick_ = 0;
  bool typedBefore_ = false;
  TickSource ticks_;
  std::unique_ptr<TStrings> items_;
  int columns_ = 0;
  int itemHeight_ = 13;
  TBorderStyle borderStyle_ = bsSingle;
};
