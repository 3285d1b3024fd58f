/*
 * Wraps Qt radio buttons and group boxes as controls, all sharing one proxy style that fixes the
 * indicator's size. A lone button raises UserClick only when the user checks it; a group rebuilds
 * its buttons from its item list on every change, each button's id being its item index, and keeps
 * the chosen index across rebuilds.
 */
#include "platform/vcl/Radio.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QProxyStyle>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The radio buttons' indicator and its spacing as the designed windows have them: a 13-pixel
// circle and 4 pixels before the caption, so that a caption fits the width it was designed for.
class RadioMetricsStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    switch (metric) {
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return 13;
      case PM_RadioButtonLabelSpacing:
        return 4;
      default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
  }
};

QStyle* RadioStyle() {
  // Made once and parented to the application, so it is deleted with it; every radio button uses
  // this one instance.
  static QStyle* style = [] {
    auto* created = new RadioMetricsStyle;
    created->setParent(qApp);
    return created;
  }();
  return style;
}

QRadioButton* MakeRadio(const QString& caption = QString(), QWidget* parent = nullptr) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setStyle(RadioStyle());
  radio->setFocusPolicy(Qt::StrongFocus);
  return radio;
}

QRadioButton* Radio(QWidget* widget) {
  return static_cast<QRadioButton*>(widget);
}
QGroupBox* Group(QWidget* widget) {
  return static_cast<QGroupBox*>(widget);
}
}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TControl(owner, MakeRadio()) {
  auto* radio = Radio(Widget());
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
  // Marks the toggle as coming from code, so that UserToggled raises no click.
  settingFromCode_ = true;
  // An exclusive button cannot be unchecked directly.
  if (!checked) radio->setAutoExclusive(false);
  radio->setChecked(checked);
  radio->setAutoExclusive(true);
  settingFromCode_ = false;
}

void TRadioButton::UserToggled(bool checked) {
  // A click that moves the choice also unchecks a sibling; only the button turned on raises
  // UserClick, so each click gives one event.
  if (checked && !settingFromCode_) UserClick();
}

TRadioGroup::TRadioGroup(TComponent* owner) : TControl(owner, new QGroupBox) {
  group_ = new QButtonGroup(Widget());
  group_->setExclusive(true);
  new QVBoxLayout(Widget());
  Widget()->layout()->setContentsMargins(8, 2, 4, 2);
  Widget()->layout()->setSpacing(0);
  // idClicked comes only from a click, not from setChecked, so SetItemIndex raises no UserClick.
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
  // An id with no button, -1 included, clears the choice: the group is made non-exclusive for a
  // moment, as an exclusive group keeps its checked button checked.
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
  // Example: with B of A, B, C chosen, a new list of two items checks id 1 again; a list of one
  // item leaves none checked, as button(1) is then null.
  const int chosen = ItemIndex();
  for (QAbstractButton* button : group_->buttons()) {
    group_->removeButton(button);
    delete button;
  }
  for (int i = 0; i < items_.Count(); ++i) {
    auto* button = MakeRadio(items_.Strings(i), Widget());
    group_->addButton(button, i);
    Widget()->layout()->addWidget(button);
  }
  SetItemIndex(chosen);
}
