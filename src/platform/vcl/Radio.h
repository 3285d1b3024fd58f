// Radio buttons: single ones grouped by their common parent, and a captioned group of items.
#pragma once

#include <memory>

#include "platform/rtl/TStringList.h"
#include "platform/vcl/TControl.h"

class QButtonGroup;

class TRadioButton : public TControl {
 public:
  explicit TRadioButton(TComponent* owner);

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Checked() const;
  // From code: raises no event. Checking one unchecks the others of the same parent.
  void SetChecked(bool checked);

  // OnClick runs only when the user makes the button checked.
  void UserToggled(bool checked);

 private:
  bool settingFromCode_ = false;
};

class TRadioGroup : public TControl {
 public:
  explicit TRadioGroup(TComponent* owner);

  QString Caption() const;
  void SetCaption(const QString& caption);
  TStrings* Items() { return &items_; }
  // -1 when no item is chosen; setting it from code raises no event.
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  void RebuildButtons();

  TStringList items_;
  QButtonGroup* group_;
};
