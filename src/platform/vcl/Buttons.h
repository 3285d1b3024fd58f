// Push buttons: TButton (takes the focus; Enter and Space press it) and TSpeedButton (never
// takes the focus).
#pragma once

#include "platform/vcl/TControl.h"

class TButton : public TControl {
 public:
  explicit TButton(TComponent* owner);

  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  // A result other than mrNone is given to the form when the button is pressed.
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int result) { modalResult_ = result; }

  // Sets the form's modal result (when the button has one), then raises OnClick.
  void Click() override;

  // Called by the widget when the user presses the button.
  void Pressed() { UserClick(); }
  void UpdateText();

 private:
  QString caption_;
  bool wordWrap_ = false;
  int modalResult_ = mrNone;
};

class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TComponent* owner);

  QString Caption() const;
  void SetCaption(const QString& caption);
};
