// The form's menu bar and its items; a top-level item without sub-items acts as a command.
#pragma once

#include <QPointer>

#include "platform/vcl/TControl.h"

#include <QAction>
#include <QMenuBar>

class TMainMenu : public TComponent {
 public:
  explicit TMainMenu(TComponent* owner);
  ~TMainMenu() override;
  QMenuBar* MenuBar() const { return bar_; }

 private:
  QPointer<QMenuBar> bar_;
};

// An item of a main menu, placed on its bar in creation order.
class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TMainMenu* menu);
  ~TMenuItem() override;

  QString Caption() const;
  void SetCaption(const QString& caption);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  QAction* Action() const { return action_; }

  TNotifyEvent OnClick;
  // Raises OnClick as code does.
  void Click();

 private:
  QPointer<QAction> action_;
};
