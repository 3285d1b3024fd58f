#include "platform/vcl/Radio.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QRadioButton* Radio(QWidget* widget) {
  return static_cast<QRadioButton*>(widget);
}
QGroupBox* Group(QWidget* widget) {
  return static_cast<QGroupBox*>(widget);
}
}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TControl(owner, new QRadioButton) {
  auto* radio = Radio(Widget());
  radio->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(radio, &QRadioButton::toggled, radio,
                   [this](bool checked) { UserToggled(checked); });
}

QString TRadioButton::Caption() const {
  return Radio(Widget())->text();
}

void TRadioButton::SetCaption(const QString& caption) {
  Radio(Widget())->setText(caption);
}

bool TRadioButton::Checked() const {
  return Radio(Widget())->isChecked();
}

void TRadioButton::SetChecked(bool checked) {
  auto* radio = Radio(Widget());
  if (checked == radio->isChecked()) return;
  settingFromCode_ = true;
  // An exclusive button cannot be unchecked directly.
  if (!checked) radio->setAutoExclusive(false);
  radio->setChecked(checked);
  radio->setAutoExclusive(true);
  settingFromCode_ = false;
}

void TRadioButton::UserToggled(bool checked) {
  if (checked && !settingFromCode_) UserClick();
}

TRadioGroup::TRadioGroup(TComponent* owner) : TControl(owner, new QGroupBox) {
  group_ = new QButtonGroup(Widget());
  group_->setExclusive(true);
  new QVBoxLayout(Widget());
  Widget()->layout()->setContentsMargins(8, 2, 4, 2);
  Widget()->layout()->setSpacing(0);
  QObject::connect(group_, &QButtonGroup::idClicked, Widget(), [this](int) { UserClick(); });
  items_.OnChange = [this](TStringList&) { RebuildButtons(); };
}

QString TRadioGroup::Caption() const {
  return Group(Widget())->title();
}

void TRadioGroup::SetCaption(const QString& caption) {
  Group(Widget())->setTitle(caption);
}

int TRadioGroup::ItemIndex() const {
  return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
  QAbstractButton* button = group_->button(index);
  if (!button) {
    if (QAbstractButton* checked = group_->checkedButton()) {
      group_->setExclusive(false);
      checked->setChecked(false);
      group_->setExclusive(true);
    }
    return;
  }
  button->setChecked(true);
}

void TRadioGroup::RebuildButtons() {
  const int chosen = ItemIndex();
  for (QAbstractButton* button : group_->buttons()) {
    group_->removeButton(button);
    delete button;
  }
  for (int i = 0; i < items_.Count(); ++i) {
    auto* button = new QRadioButton(items_.Strings(i), Widget());
    button->setFocusPolicy(Qt::StrongFocus);
    group_->addButton(button, i);
    Widget()->layout()->addWidget(button);
  }
  SetItemIndex(chosen);
}
