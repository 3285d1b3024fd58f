#include "platform/vcl/TMemo.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QtMath>

#include "platform/vcl/LongRunWrap.h"

namespace {

class MemoWidget : public QPlainTextEdit {
 public:
  explicit MemoWidget(TMemo* memo) {
    document()->setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    // textChanged also fires for changes from code, which run with the signals blocked.
    connect(this, &QPlainTextEdit::textChanged, this, [memo] { memo->TextEdited(); });
  }
};

QPlainTextEdit* Edit(QWidget* widget) {
  return static_cast<QPlainTextEdit*>(widget);
}

}  // namespace

TMemo::TMemo(TComponent* owner) : TControl(owner, new MemoWidget(this)) {
  Widget()->setFocusPolicy(Qt::StrongFocus);
  auto* edit = Edit(Widget());
  lines_ = std::make_unique<TTextLines>(edit->document(), edit,
                                        [this](const QString& text) { SetText(text); });
  // No scroll bars unless asked for: a text longer than the memo is cut at its bottom.
  SetScrollBars(scrollBars_);
  wrap_ = new LongRunWrap(edit->document(), edit,
                          [edit](QTextOption::WrapMode mode) { edit->setWordWrapMode(mode); });
}

TMemo::~TMemo() = default;

QString TMemo::Text() const {
  return DocumentText(*Edit(Widget())->document());
}

void TMemo::SetText(const QString& text) {
  const QString normal = NormalizeLineBreaks(text);
  if (normal == NormalizeLineBreaks(Text())) return;
  SetWidgetText(normal);
  if (OnChange) OnChange(this);
}

void TMemo::SetWidgetText(const QString& text) {
  auto* edit = Edit(Widget());
  const QSignalBlocker blocker(edit);
  wrap_->Replace(text, [&] { edit->setPlainText(text); });
}

int TMemo::TextWidth() const {
  const auto* edit = Edit(Widget());
  return Width() - 2 * edit->frameWidth() -
         2 * static_cast<int>(edit->document()->documentMargin());
}

TMemo::LinesAfter::LinesAfter(QStringView text) : holdsLongRun_(HoldsLongRun(text)) {}

// Lays out `text` as the memo's plain-text document lays out its own once it holds `text` and
// `after`: each paragraph in the document's font and text option at the text width (all on one
// line without wrap), with the wrap mode the memo takes for all that text whatever it holds now,
// every line with its leading, a negative leading drawing the lines of a paragraph closer, each
// paragraph starting at the bottom of the one before. Gives each line's text and the bottom of the
// last, from the top of the first.
struct TMemo::Layout {
  QStringList lines;
  qreal bottom = 0;
};

TMemo::Layout TMemo::LayOut(const QString& text, LinesAfter after) const {
  const auto* edit = Edit(Widget());
  static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
  const bool wraps = edit->lineWrapMode() != QPlainTextEdit::NoWrap;
  QTextOption option = edit->document()->defaultTextOption();
  option.setWrapMode(wraps ? WrapModeFor(after.holdsLongRun_ || HoldsLongRun(text))
                           : QTextOption::NoWrap);
  Layout result;
  for (const QString& paragraph : text.split(lineBreak)) {
    QTextLayout layout(paragraph, edit->document()->defaultFont());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(wraps ? TextWidth() : qreal(INT_MAX));
      line.setPosition(QPointF(0, y));
      y += line.height() + (line.leading() < 0 ? qCeil(line.leading()) : 0);
      result.lines.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    result.bottom += layout.boundingRect().height();
  }
  return result;
}

QStringList TMemo::DisplayLinesOf(const QString& text, LinesAfter after) const {
  return LayOut(text, after).lines;
}

int TMemo::TextBottom(const QString& text, LinesAfter after) const {
  const auto* edit = Edit(Widget());
  return qCeil(edit->frameWidth() + edit->document()->documentMargin() +
               LayOut(text, after).bottom);
}

void TMemo::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  UpdateWrap();
}

void TMemo::SetScrollBars(TScrollStyle style) {
  scrollBars_ = style;
  auto* edit = Edit(Widget());
  const bool horizontal = style == ssHorizontal || style == ssBoth;
  const bool vertical = style == ssVertical || style == ssBoth;
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  UpdateWrap();
}

void TMemo::UpdateWrap() {
  const bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
  Edit(Widget())->setLineWrapMode(wordWrap_ && !horizontal ? QPlainTextEdit::WidgetWidth
                                                           : QPlainTextEdit::NoWrap);
}

void TMemo::SetBorderStyle(TBorderStyle style) {
  borderStyle_ = style;
  Edit(Widget())->setFrameShape(style == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

bool TMemo::ReadOnly() const {
  return Edit(Widget())->isReadOnly();
}

void TMemo::SetReadOnly(bool readOnly) {
  Edit(Widget())->setReadOnly(readOnly);
}

void TMemo::TextEdited() {
  UserEvent([this] {
    UserChangedText();
    if (OnChange) OnChange(this);
  });
}
