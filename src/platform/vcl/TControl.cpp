/*
 * Binds a component to a Qt widget. The constructor reparents the widget under its owner's client
 * area or owning control and registers the control with the nearest form; the destructor undoes
 * both and deletes the widget. Events the user raises run through UserEvent inside RunGuarded,
 * while Click called from code lets an exception reach the caller.
 */
#include "platform/vcl/TControl.h"

#include "platform/vcl/EventGuard.h"
#include "platform/vcl/TForm.h"

namespace {

QWidget* ParentWidgetOf(TComponent* owner) {
  if (auto* form = dynamic_cast<TForm*>(owner)) return form->ClientArea();
  if (auto* control = dynamic_cast<TControl*>(owner)) return control->Widget();
  return nullptr;
}

}  // namespace

TControl::TControl(TComponent* owner, QWidget* widget)
    : TComponent(owner), widget_(widget), font_(widget) {
  if (QWidget* parent = ParentWidgetOf(owner)) {
    widget->setParent(parent);
    widget->show();
  }
  if (TForm* form = ParentForm()) form->RegisterControl(this);
}

TControl::~TControl() {
  // Owned components go first, while this control's widget, the parent of their widgets, still
  // exists.
  DestroyComponents();
  if (TForm* form = ParentForm(); form && form != this) form->UnregisterControl(this);
  // widget_ is a QPointer, so if the widget was already deleted elsewhere, data() is null and
  // nothing is deleted.
  delete widget_.data();
}

TForm* TControl::ParentForm() const {
  for (TComponent* owner = Owner(); owner; owner = owner->Owner()) {
    if (auto* form = dynamic_cast<TForm*>(owner)) return form;
  }
  return nullptr;
}

bool TControl::Visible() const {
  return widget_ && !widget_->isHidden();
}

void TControl::SetVisible(bool visible) {
  if (Visible() != visible) widget_->setVisible(visible);
}

bool TControl::Enabled() const {
  // Tests only the widget's own disabled flag, so a control inside a disabled parent still reports
  // Enabled as true.
  return !widget_->testAttribute(Qt::WA_ForceDisabled);
}

void TControl::SetEnabled(bool enabled) {
  widget_->setEnabled(enabled);
}

int TControl::Left() const {
  return widget_->x();
}
int TControl::Top() const {
  return widget_->y();
}
int TControl::Width() const {
  return widget_->width();
}
int TControl::Height() const {
  return widget_->height();
}
void TControl::SetLeft(int left) {
  widget_->move(left, widget_->y());
}
void TControl::SetTop(int top) {
  widget_->move(widget_->x(), top);
}
void TControl::SetWidth(int width) {
  widget_->resize(width, widget_->height());
}
void TControl::SetHeight(int height) {
  widget_->resize(widget_->width(), height);
}

// Goes through the four virtual setters, so a subclass that overrides any of them sees each part.
void TControl::SetBounds(int left, int top, int width, int height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}

void TControl::SetHint(const QString& hint) {
  hint_ = hint;
  // The hint is kept while it is hidden, so turning ShowHint on later shows it.
  widget_->setToolTip(showHint_ ? hint_ : QString());
}

void TControl::SetShowHint(bool show) {
  showHint_ = show;
  widget_->setToolTip(showHint_ ? hint_ : QString());
}

void TControl::SetColor(TColor color) {
  color_ = color;
  ApplyColor(ColorToQColor(color));
}

void TControl::ApplyColor(const QColor& color) {
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Base, color);
  palette.setColor(QPalette::Button, color);
  widget_->setPalette(palette);
  // Without auto-fill a child widget does not paint its Window role, so the color would not show.
  widget_->setAutoFillBackground(true);
}

void TControl::SetTabOrder(int order) {
  tabOrder_ = order;
  // Without a form the order is only stored.
  if (TForm* form = ParentForm()) form->UpdateTabChain();
}

bool TControl::Focused() const {
  return widget_->hasFocus();
}

void TControl::SetFocus() {
  widget_->setFocus(Qt::OtherFocusReason);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::UserEvent(const std::function<void()>& handler) {
  RunGuarded(handler);
}

void TControl::UserClick() {
  UserEvent([this] { Click(); });
}

void TControl::UserDblClick() {
  UserEvent([this] {
    if (OnDblClick) OnDblClick(this);
  });
}

TCustomControl::TCustomControl(TComponent* owner, QWidget* widget)
    : TControl(owner, widget ? widget : new QWidget) {}
