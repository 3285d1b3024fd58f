// A list of items from which the user picks one.
#pragma once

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
  // item clicked is already the selected one; never for a change from code.
  void UserSelected() { UserClick(); }

 private:
  std::unique_ptr<TStrings> items_;
  int columns_ = 0;
  int itemHeight_ = 13;
  TBorderStyle borderStyle_ = bsSingle;
};
