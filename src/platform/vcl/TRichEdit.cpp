/*
 * Shows a QTextEdit whose whole text, once set, waits in pendingText_ until ApplyPendingText
 * writes it into the document. That happens before the document is read or written through
 * Document, Lines, SelStart, BeginUpdate or SetSelText, and before each paint of the view.
 * SetSelText writes at the caret in the format that TTextAttributes keeps. Between BeginUpdate and
 * EndUpdate it writes through a held cursor inside one edit block. Writes from code run with the
 * widget's signals blocked, apart from SetSelText during an update.
 */
#include "platform/vcl/TRichEdit.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <utility>

#include "platform/vcl/LongRunWrap.h"

namespace {

QTextEdit* Edit(QWidget* widget) {
  return static_cast<QTextEdit*>(widget);
}

// Runs `painting` before the view's area is painted.
class PaintWatcher : public QObject {
 public:
  PaintWatcher(QWidget* viewport, std::function<void()> painting)
      : QObject(viewport), painting_(std::move(painting)) {
    // The watcher is a child of the viewport, so it lives as long as the viewport does.
    viewport->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painting_();
    // The paint goes on after `painting_`, so a text applied there is drawn in the same pass.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> painting_;
};

}  // namespace

void TTextAttributes::Reset() {
  color_ = clBlack;
  // A fresh format drops size, family and style, so Height and Name fall back to the view's font
  // again.
  format_ = QTextCharFormat();
  format_.setForeground(QColor(0, 0, 0));
}

void TTextAttributes::SetColor(TColor color) {
  color_ = color;
  // color_ keeps clDefault as given, while the text is drawn in clWindowText.
  format_.setForeground(ColorToQColor(color == clDefault ? clWindowText : color));
}

TFontStyles TTextAttributes::Style() const {
  TFontStyles style = 0;
  // Any weight at or above Bold reads as fsBold, ExtraBold included.
  if (format_.fontWeight() >= QFont::Bold) style |= fsBold;
  if (format_.fontItalic()) style |= fsItalic;
  if (format_.fontUnderline()) style |= fsUnderline;
  if (format_.fontStrikeOut()) style |= fsStrikeOut;
  return style;
}

void TTextAttributes::SetStyle(TFontStyles style) {
  format_.setFontWeight(style & fsBold ? QFont::Bold : QFont::Normal);
  format_.setFontItalic(style & fsItalic);
  format_.setFontUnderline(style & fsUnderline);
  format_.setFontStrikeOut(style & fsStrikeOut);
}

int TTextAttributes::Height() const {
  // The size only counts once SetHeight has set it; until then this is the view's font height.
  return format_.hasProperty(QTextFormat::FontPixelSize) ? format_.font().pixelSize()
                                                         : edit_->Font()->Height();
}

void TTextAttributes::SetHeight(int pixels) {
  format_.setProperty(QTextFormat::FontPixelSize, pixels);
}

QString TTextAttributes::Name() const {
  return format_.hasProperty(QTextFormat::FontFamilies)
             ? format_.fontFamilies().toStringList().value(0)
             : edit_->Font()->Name();
}

void TTextAttributes::SetName(const QString& name) {
  format_.setFontFamilies({name});
}

TRichEdit::TRichEdit(TComponent* owner) : TControl(owner, new QTextEdit), attributes_(this) {
  auto* edit = Edit(Widget());
  // Pasted or dropped text comes in plain. Undo is off, so text written from code keeps no
  // history.
  edit->setAcceptRichText(false);
  edit->setTabChangesFocus(true);
  edit->setFocusPolicy(Qt::StrongFocus);
  edit->document()->setUndoRedoEnabled(false);
  // The view is white with black text whatever the desktop's theme.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  edit->setPalette(palette);
  // Whole-text writes through Lines go through SetText and so through the pending text.
  lines_ = std::make_unique<TTextLines>(edit->document(), edit,
                                        [this](const QString& text) { SetText(text); });
  new LongRunWrap(edit->document(), edit,
                  [edit](QTextOption::WrapMode mode) { edit->setWordWrapMode(mode); });
  // The member starts with an empty format; Reset gives it the black foreground.
  attributes_.Reset();
  // A text set and never read still reaches the screen, at the view's next paint.
  new PaintWatcher(edit->viewport(), [this] { ApplyPendingText(); });
}

void TRichEdit::ApplyPendingText() const {
  if (!pendingText_) return;
  // The pending text is emptied before the widget is written, so a nested call during setPlainText
  // finds nothing pending and returns.
  const QString text = *std::exchange(pendingText_, std::nullopt);
  const QSignalBlocker blocker(Widget());
  Edit(Widget())->setPlainText(text);
}

TRichEdit::~TRichEdit() = default;

QTextDocument* TRichEdit::Document() const {
  ApplyPendingText();
  return Edit(Widget())->document();
}

QString TRichEdit::Text() const {
  // A pending text is given without laying it out, with CR LF like DocumentText: "a\nb" gives
  // "a\r\nb".
  if (pendingText_) return QString(*pendingText_).replace(u'\n', QStringLiteral("\r\n"));
  return DocumentText(*Document());
}

void TRichEdit::SetText(const QString& text) {
  const QString normal = NormalizeLineBreaks(text);
  // An equal text, pending or shown, changes nothing. A different one replaces any pending text,
  // which is then never laid out.
  if (normal == NormalizeLineBreaks(Text())) return;
  pendingText_ = normal;
}

void TRichEdit::Clear() {
  // A pending text is dropped unseen. moveCursor runs after the blocker's scope, so its signals
  // are not blocked.
  pendingText_.reset();
  auto* edit = Edit(Widget());
  {
    const QSignalBlocker blocker(edit);
    edit->clear();
  }
  attributes_.Reset();
  edit->moveCursor(QTextCursor::Start);
}

void TRichEdit::BeginUpdate() {
  ApplyPendingText();
  // A nested BeginUpdate keeps the first cursor, and the first EndUpdate ends the block; calls are
  // not counted.
  if (updateCursor_) return;
  // This is a copy: inserts through it leave the view's caret where it is until EndUpdate.
  updateCursor_ = Edit(Widget())->textCursor();
  updateCursor_->beginEditBlock();
}

void TRichEdit::EndUpdate() {
  if (!updateCursor_) return;
  auto* edit = Edit(Widget());
  const QSignalBlocker blocker(edit);
  updateCursor_->endEditBlock();
  // The view's caret moves to the end of what was written.
  edit->setTextCursor(*updateCursor_);
  updateCursor_.reset();
}

void TRichEdit::SetSelText(const QString& text) {
  ApplyPendingText();
  if (updateCursor_) {
    // Line breaks become LF, so "a\r\nb" starts a new paragraph at b.
    updateCursor_->insertText(NormalizeLineBreaks(text), attributes_.Format());
    return;
  }
  auto* edit = Edit(Widget());
  QTextCursor cursor = edit->textCursor();
  const QSignalBlocker blocker(edit);
  cursor.insertText(NormalizeLineBreaks(text), attributes_.Format());
  // The inserted copy is handed back, so the view's caret ends after the new text.
  edit->setTextCursor(cursor);
}

int TRichEdit::SelStart() const {
  ApplyPendingText();
  // With no selection this is the caret position.
  return Edit(Widget())->textCursor().selectionStart();
}

bool TRichEdit::WordWrap() const {
  return Edit(Widget())->lineWrapMode() != QTextEdit::NoWrap;
}

void TRichEdit::SetWordWrap(bool wrap) {
  Edit(Widget())->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TRichEdit::SetScrollBars(TScrollStyle style) {
  auto* edit = Edit(Widget());
  const bool horizontal = style == ssHorizontal || style == ssBoth;
  const bool vertical = style == ssVertical || style == ssBoth;
  // Allowed bars appear only while the text overflows.
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

bool TRichEdit::ReadOnly() const {
  return Edit(Widget())->isReadOnly();
}

void TRichEdit::SetReadOnly(bool readOnly) {
  Edit(Widget())->setReadOnly(readOnly);
}

void TRichEdit::SetBorderStyle(TBorderStyle style) {
  Edit(Widget())->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}
