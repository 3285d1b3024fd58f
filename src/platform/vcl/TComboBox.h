// A drop-down list.
#pragma once

#include <memory>

#include "platform/rtl/TStrings.h"
#include "platform/vcl/TControl.h"

class TComboBox : public TControl {
 public:
  explicit TComboBox(TComponent* owner);
  ~TComboBox() override;

  TStrings* Items() { return items_.get(); }
  int ItemIndex() const;
  // From code: raises no event; -1 or an index outside the items selects nothing.
  void SetItemIndex(int index);
  QString Text() const;

  // After the user picks an item.
  TNotifyEvent OnChange;
  void UserPicked();

 private:
  std::unique_ptr<TStrings> items_;
};
