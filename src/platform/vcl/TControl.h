// A control: a component shown as a Qt widget on its form, placed by absolute geometry.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/vcl/Graphics.h"
#include "platform/vcl/TComponent.h"

class TForm;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;

class TControl : public TComponent {
 public:
  ~TControl() override;

  QWidget* Widget() const { return widget_; }
  // The form the control lies on (its owner, or its owner's form), or nullptr.
  TForm* ParentForm() const;

  bool Visible() const;
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const;
  void SetEnabled(bool enabled);

  virtual int Left() const;
  virtual int Top() const;
  virtual int Width() const;
  virtual int Height() const;
  virtual void SetLeft(int left);
  virtual void SetTop(int top);
  virtual void SetWidth(int width);
  virtual void SetHeight(int height);
  void SetBounds(int left, int top, int width, int height);

  void SetHint(const QString& hint);
  void SetShowHint(bool show);

  TFont* Font() { return &font_; }
  TColor Color() const { return color_; }
  virtual void SetColor(TColor color);

  // Keyboard order among the form's controls; a control covered by another keeps its place.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order);

  bool Focused() const;
  void SetFocus();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

  // Raises OnClick as code does: an exception goes to the caller.
  virtual void Click();

 protected:
  // widget becomes a child of the owner's form (or of the owning control).
  TControl(TComponent* owner, QWidget* widget);

  // Runs a handler for an event the user raised, inside the application's guard.
  static void UserEvent(const std::function<void()>& handler);
  void UserClick();
  void UserDblClick();

  // The background roles that Color paints.
  virtual void ApplyColor(const QColor& color);

 private:
  QPointer<QWidget> widget_;
  TFont font_;
  QString hint_;
  bool showHint_ = false;
  TColor color_ = clDefault;
  int tabOrder_ = -1;
};

// A control that draws itself: the base of composite widgets such as a data navigator. The
// subclass fills Widget() with its own children.
class TCustomControl : public TControl {
 public:
  explicit TCustomControl(TComponent* owner, QWidget* widget = nullptr);
};
