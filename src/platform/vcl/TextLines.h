// The lines of a multi-line edit control, read and changed in place in its document.
#pragma once

#include <QPointer>
#include <QTextDocument>
#include <functional>

#include "platform/rtl/TStrings.h"

// Lines are the paragraphs of the text; the empty line after a final line break is not counted.
// Inserting and deleting follow the edit control: Add to a text without a final break starts a
// new line, deleting the last line leaves the break before it.
class TTextLines : public TStrings {
 public:
  // setText replaces the whole text (the control's own SetText, which ignores an equal text);
  // the widget's signals stay silent while a line is changed from code.
  TTextLines(QTextDocument* document, QObject* widget, std::function<void(const QString&)> setText);

  int Count() const override;
  QString Strings(int index) const override;
  void SetStrings(int index, const QString& text) override;
  void Insert(int index, const QString& text) override;
  void Delete(int index) override;
  void Clear() override { setText_(QString()); }
  QString Text() const override;
  void SetText(const QString& text) override { setText_(text); }

 private:
  QPointer<QTextDocument> document_;
  QPointer<QObject> widget_;
  std::function<void(const QString&)> setText_;
};

// The document's text with CR LF between lines.
QString DocumentText(const QTextDocument& document);

// A text with its CR LF, lone CR and lone LF made into the document's line breaks.
QString NormalizeLineBreaks(const QString& text);
