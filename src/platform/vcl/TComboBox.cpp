/*
 * Drop-down list over a combo box widget. Code sets the selection with signals blocked, so only a
 * user's pick (the activated signal) runs OnChange, and it runs inside the application's guard.
 */
#include "platform/vcl/TComboBox.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "platform/vcl/ItemLists.h"

namespace {
QComboBox* Box(QWidget* widget) {
  return static_cast<QComboBox*>(widget);
}
}  // namespace

TComboBox::TComboBox(TComponent* owner) : TControl(owner, new QComboBox) {
  auto* box = Box(Widget());
  box->setFocusPolicy(Qt::StrongFocus);
  items_ = std::make_unique<TComboBoxItems>(box);
  QObject::connect(box, &QComboBox::activated, box, [this] { UserPicked(); });
}

TComboBox::~TComboBox() = default;

int TComboBox::ItemIndex() const {
  return Box(Widget())->currentIndex();
}

void TComboBox::SetItemIndex(int index) {
  auto* box = Box(Widget());
  const QSignalBlocker blocker(box);
  // With 3 items, an index of 5 or -2 becomes -1, leaving nothing selected.
  box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

QString TComboBox::Text() const {
  return Box(Widget())->currentText();
}

void TComboBox::UserPicked() {
  UserEvent([this] {
    if (OnChange) OnChange(this);
  });
}
