// A multi-line plain-text field.
#pragma once

#include <memory>

#include "platform/vcl/TControl.h"
#include "platform/vcl/TextLines.h"

class TMemo : public TControl {
 public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  // The memo's lines; a data-aware subclass may give its display lines instead.
  virtual TStrings* Lines() { return lines_.get(); }

  // The text with CR LF between lines.
  virtual QString Text() const;
  // Line breaks of any kind become the memo's; an equal text changes nothing (caret and scroll
  // position stay), another one is shown from its beginning.
  virtual void SetText(const QString& text);
  void Clear() { SetText(QString()); }

  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  // A horizontal scroll bar turns wrapping off, so the lines are those of the text.
  void SetScrollBars(TScrollStyle style);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  bool ReadOnly() const;
  virtual void SetReadOnly(bool readOnly);

  TNotifyEvent OnChange;

  // Used by the widget.
  void TextEdited();

 protected:
  // A text the user changed; a data-aware subclass takes it to its field.
  virtual void UserChangedText() {}

 private:
  void UpdateWrap();

  std::unique_ptr<TTextLines> lines_;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  TBorderStyle borderStyle_ = bsSingle;
};
