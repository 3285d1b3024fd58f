// A multi-line plain-text field.
#pragma once

#include <QStringList>
#include <memory>

#include "platform/vcl/TControl.h"
#include "platform/vcl/TextLines.h"

class LongRunWrap;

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

  // The width the text is laid out in: the memo's width less its frame and margins.
  int TextWidth() const;
  // A text the memo is to hold on lines of its own after the text measured, looked at once and
  // never laid out: the memo wraps all it holds by one rule (see LongRunWrap), so a run of
  // letters too long to wrap at blanks in it cuts the lines of the measured text where they are
  // full too.
  class LinesAfter {
   public:
    LinesAfter() : holdsLongRun_(false) {}
    explicit LinesAfter(QStringView text);

   private:
    friend class TMemo;
    bool holdsLongRun_;
  };

  // The lines `text` takes in the memo, each as it shows there once it holds `text` (followed by
  // `after`), whatever it holds now: a stored line break ends a line and belongs to neither line;
  // with word wrap a longer line is cut where the memo cuts it at its width in its font, by the
  // wrap rule it takes for all it holds. A final line break starts one more, empty, line.
  QStringList DisplayLinesOf(const QString& text, LinesAfter after = {}) const;
  // The distance from the memo's top edge to the bottom of the last line of `text` in the memo
  // (followed by `after`), shown from its beginning.
  int TextBottom(const QString& text, LinesAfter after = {}) const;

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
  // Puts `text`, with the memo's line breaks, into the widget whole, the widget's signals silent.
  void SetWidgetText(const QString& text);

 private:
  void UpdateWrap();
  struct Layout;
  Layout LayOut(const QString& text, LinesAfter after) const;

  std::unique_ptr<TTextLines> lines_;
  LongRunWrap* wrap_;  // owned by the widget
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  TBorderStyle borderStyle_ = bsSingle;
};
