/*
 * Reads and edits a QTextDocument as numbered lines, one per text block. Edits run with the owning
 * widget's signals blocked, so they raise none of its text events. An index outside the blocks
 * reads as an empty string and changes nothing. Line breaks written in come in as LF, and the
 * whole text reads out with CR LF.
 */
#include "platform/vcl/TextLines.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>

QString DocumentText(const QTextDocument& document) {
  QString text = document.toRawText();
  // Paragraph and line separators both end a line in the text read out.
  text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
  text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
  return text;
}

QString NormalizeLineBreaks(const QString& text) {
  QString normal = text;
  // CR LF goes first: "a\r\nb\rc" becomes "a\nb\nc", not two breaks after a.
  normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  normal.replace(u'\r', u'\n');
  return normal;
}

TTextLines::TTextLines(QTextDocument* document, QObject* widget,
                       std::function<void(const QString&)> setText)
    : document_(document), widget_(widget), setText_(std::move(setText)) {}

int TTextLines::Count() const {
  const int blocks = document_->blockCount();
  // A document always has one block. An empty last block only ends the line before it, so "a\nb\n"
  // is 2 lines and an empty document is 0.
  return document_->lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

QString TTextLines::Strings(int index) const {
  const QTextBlock block = document_->findBlockByNumber(index);
  return index >= 0 && block.isValid() ? block.text() : QString();
}

void TTextLines::SetStrings(int index, const QString& text) {
  const QTextBlock block = document_->findBlockByNumber(index);
  if (index < 0 || !block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  const QSignalBlocker blocker(widget_);
  // A text holding line breaks splits this line into several.
  cursor.insertText(NormalizeLineBreaks(text));
}

void TTextLines::Insert(int index, const QString& text) {
  if (index < 0) return;
  const QString line = NormalizeLineBreaks(text);
  const QSignalBlocker blocker(widget_);
  const QTextBlock block = document_->findBlockByNumber(index);
  if (block.isValid()) {
    QTextCursor cursor(block);
    // The new line goes before the block at `index`, which moves down one.
    cursor.insertText(line + u'\n');
    return;
  }
  const QTextBlock previous = document_->findBlockByNumber(index - 1);
  // Past the end, a line is added only after a non-empty last block. An empty one is the block the
  // first branch found.
  if (!previous.isValid() || previous.length() <= 1) return;
  QTextCursor cursor(previous);
  cursor.movePosition(QTextCursor::EndOfBlock);
  cursor.insertText(u'\n' + line);
}

void TTextLines::Delete(int index) {
  const QTextBlock block = document_->findBlockByNumber(index);
  if (index < 0 || !block.isValid()) return;
  const QSignalBlocker blocker(widget_);
  QTextCursor cursor(block);
  const QTextBlock next = block.next();
  if (next.isValid()) {
    // The line goes with its break, and the next line moves up.
    cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
  } else {
    // The last line leaves the break before it, so an empty last block is left, which Count does
    // not count.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

QString TTextLines::Text() const {
  return DocumentText(*document_);
}
