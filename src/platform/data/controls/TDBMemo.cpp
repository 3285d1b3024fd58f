#include "platform/data/controls/TDBMemo.h"

#include <QEvent>
#include <QPlainTextEdit>
#include <functional>
#include <utility>

#include "platform/data/controls/DisplayLines.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/rtl/TStrings.h"
#include "platform/vcl/TextLines.h"

// The memo's display lines: its text as it shows it (the field's text, unless cleared since).
// They are laid out again whenever the text, font or width changed since the last layout, so a
// caller reading them line by line pays for one layout, and a read costs no more than a lookup.
class TDBMemo::DisplayLineList : public TStrings {
 public:
  explicit DisplayLineList(TDBMemo* memo) : memo_(memo) {
    const auto* edit = static_cast<const QPlainTextEdit*>(memo->Widget());
    QObject::connect(edit->document(), &QTextDocument::contentsChanged, &textChanged_,
                     [this] { laidOut_ = false; });
  }

  int Count() const override { return static_cast<int>(Lines().size()); }
  QString Strings(int index) const override {
    CheckIndex(index);
    return Lines().at(index);
  }
  void SetStrings(int, const QString&) override { ReadOnlyList(); }
  void Insert(int, const QString&) override { ReadOnlyList(); }
  void Delete(int) override { ReadOnlyList(); }
  void Clear() override { ReadOnlyList(); }

 private:
  const QStringList& Lines() const {
    const QFont& font = memo_->Widget()->font();
    const bool wraps =
        memo_->WordWrap() && memo_->ScrollBars() != ssHorizontal && memo_->ScrollBars() != ssBoth;
    const int width = wraps ? memo_->TextWidth() : -1;
    if (!laidOut_ || font != font_ || width != width_) {
      const QString text = memo_->Text();
      lines_ = wraps ? DisplayLines(text, font, width) : SplitLines(text);
      font_ = font;
      width_ = width;
      laidOut_ = true;
    }
    return lines_;
  }
  [[noreturn]] static void ReadOnlyList() {
    throw EDatabaseError(QStringLiteral("The lines of a data-aware memo follow its field"));
  }

  TDBMemo* memo_;
  // Receives the document's change notices for as long as the list lives.
  QObject textChanged_;

 public:
  mutable bool laidOut_ = false;

 private:
  mutable QFont font_;
  mutable int width_ = 0;
  mutable QStringList lines_;
};

namespace {

// Runs `shown` when the widget is about to be shown.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(QWidget* widget, std::function<void()> shown)
      : QObject(widget), shown_(std::move(shown)) {
    widget->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> shown_;
};

}  // namespace

TDBMemo::TDBMemo(TComponent* owner)
    : TMemo(owner), lines_(std::make_unique<DisplayLineList>(this)), link_([this] { Refresh(); }) {
  new ShowWatcher(Widget(), [this] {
    if (!hiddenText_) return;
    SetWidgetText(*std::exchange(hiddenText_, std::nullopt));
  });
}

QString TDBMemo::Text() const {
  if (!hiddenText_) return TMemo::Text();
  QString text = *hiddenText_;
  text.replace(u'\n', QStringLiteral("\r\n"));
  return text;
}

void TDBMemo::SetText(const QString& text) {
  if (Visible() && !hiddenText_) {
    TMemo::SetText(text);
    return;
  }
  const QString normal = NormalizeLineBreaks(text);
  if (normal == NormalizeLineBreaks(Text())) return;
  hiddenText_ = normal;
  lines_->laidOut_ = false;
  if (OnChange) OnChange(this);
}

TDBMemo::~TDBMemo() = default;

TStrings* TDBMemo::Lines() {
  return lines_.get();
}

void TDBMemo::SetReadOnly(bool readOnly) {
  readOnly_ = readOnly;
  Refresh();
}

void TDBMemo::Refresh() {
  TMemo::SetReadOnly(readOnly_ || !link_.CanEdit());
  if (!writing_) SetText(link_.DisplayText());
}

void TDBMemo::UserChangedText() {
  writing_ = true;
  if (link_.BeginEdit()) link_.Field()->SetAsString(Text());
  writing_ = false;
  Refresh();
}
