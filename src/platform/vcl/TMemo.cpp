#include "platform/vcl/TMemo.h"

#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "platform/vcl/LongRunWrap.h"

namespace {

// Tab stops of the memo, in pixels from the start of a line. A tab that passes the end of a
// wrapped line ends it, so a line of tabs wraps as a word would, three tabs a line at the
// width of the expanded-contexts memo: its separator lines then fill the band behind the
// context view.
constexpr int kTabStopPixels = 160;

class MemoWidget : public QPlainTextEdit {
 public:
  explicit MemoWidget(TMemo* memo) {
    document()->setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setTabStopDistance(kTabStopPixels);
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
  new LongRunWrap(edit->document(), edit,
                  [edit](QTextOption::WrapMode mode) { edit->setWordWrapMode(mode); });
  UpdateWrap();
}

TMemo::~TMemo() = default;

QString TMemo::Text() const {
  return DocumentText(*Edit(Widget())->document());
}

void TMemo::SetText(const QString& text) {
  const QString normal = NormalizeLineBreaks(text);
  auto* edit = Edit(Widget());
  if (normal == NormalizeLineBreaks(Text())) return;
  {
    const QSignalBlocker blocker(edit);
    edit->setPlainText(normal);
  }
  if (OnChange) OnChange(this);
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
