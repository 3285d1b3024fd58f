#include "platform/vcl/TLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <cmath>

namespace {

// A label sized to its caption, as a label is by default: a one-line caption never runs past
// the label's right edge, whatever its font. The label only grows, so a designed width that
// already holds the caption stays.
class LabelWidget : public QLabel {
 protected:
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) FitCaption();
  }

 public:
  void FitCaption() {
    if (wordWrap()) return;
    const int needed = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text())));
    if (needed > width()) resize(needed, height());
  }
};

LabelWidget* Label(QWidget* widget) {
  return static_cast<LabelWidget*>(widget);
}

}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, new LabelWidget) {
  Label(Widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TLabel::Caption() const {
  return Label(Widget())->text();
}

void TLabel::SetCaption(const QString& caption) {
  Label(Widget())->setTextFormat(Qt::PlainText);
  Label(Widget())->setText(caption);
  Label(Widget())->FitCaption();
}

bool TLabel::WordWrap() const {
  return Label(Widget())->wordWrap();
}

void TLabel::SetWordWrap(bool wrap) {
  Label(Widget())->setWordWrap(wrap);
}
