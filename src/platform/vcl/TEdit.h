// A single-line text field.
#pragma once

#include "platform/vcl/TControl.h"

class TEdit : public TControl {
 public:
  explicit TEdit(TComponent* owner);

  QString Text() const;
  // Raises OnChange when the text differs from the present one.
  virtual void SetText(const QString& text);
  void Clear() { SetText(QString()); }
  bool ReadOnly() const;
  virtual void SetReadOnly(bool readOnly);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  // Whether reaching the edit with the keyboard selects its whole text (the default).
  bool AutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

  // After every change of the text, typed or set by code.
  TNotifyEvent OnChange;
  // Each typed character before it is inserted; setting Key to 0 swallows it, another value
  // replaces it. Enter arrives as 13, Backspace as 8, Escape as 27.
  TKeyPressEvent OnKeyPress;

  // Used by the widget.
  void TextEdited();
  bool KeyPressed(QChar& key);
  void MouseClicked() { UserClick(); }
  void MouseDoubleClicked() { UserDblClick(); }

 protected:
  // A text the user changed; a data-aware subclass takes it to its field.
  virtual void UserChangedText() {}
  // Whether a text set from code is shown from its beginning (the caret put before it); a
  // data-aware edit, whose text comes back from its field while the reader types, keeps the caret.
  bool showFromStart_ = true;

 private:
  TBorderStyle borderStyle_ = bsSingle;
  bool autoSelect_ = true;
};
