#include "platform/vcl/TLabel.h"

#include <QLabel>

namespace {
QLabel* Label(QWidget* widget) {
  return static_cast<QLabel*>(widget);
}
}  // namespace

TLabel::TLabel(TComponent* owner) : TControl(owner, new QLabel) {
  Label(Widget())->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

QString TLabel::Caption() const {
  return Label(Widget())->text();
}

void TLabel::SetCaption(const QString& caption) {
  Label(Widget())->setTextFormat(Qt::PlainText);
  Label(Widget())->setText(caption);
}

bool TLabel::WordWrap() const {
  return Label(Widget())->wordWrap();
}

void TLabel::SetWordWrap(bool wrap) {
  Label(Widget())->setWordWrap(wrap);
}
