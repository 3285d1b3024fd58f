/*
 * Builds a menu bar whose items are actions placed straight on it, each running its item's OnClick
 * through the guarded handler path.
 */
#include "platform/vcl/Menus.h"

#include <QAction>
#include <QMenuBar>

#include "platform/vcl/EventGuard.h"

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner), bar_(new QMenuBar) {}

TMainMenu::~TMainMenu() {
  // Items go first, each deleting its action while the bar still exists; the bar is deleted last,
  // and a QPointer already cleared makes that delete do nothing.
  DestroyComponents();
  delete bar_.data();
}

TMenuItem::TMenuItem(TMainMenu* menu) : TComponent(menu), action_(new QAction(menu->MenuBar())) {
  menu->MenuBar()->addAction(action_);
  QObject::connect(action_, &QAction::triggered, action_,
                   [this] { RunGuarded([this] { Click(); }); });
}

TMenuItem::~TMenuItem() {
  delete action_.data();
}

QString TMenuItem::Caption() const {
  return action_->text();
}
void TMenuItem::SetCaption(const QString& caption) {
  action_->setText(caption);
}
bool TMenuItem::Enabled() const {
  return action_->isEnabled();
}
void TMenuItem::SetEnabled(bool enabled) {
  action_->setEnabled(enabled);
}
bool TMenuItem::Visible() const {
  return action_->isVisible();
}
void TMenuItem::SetVisible(bool visible) {
  action_->setVisible(visible);
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}
