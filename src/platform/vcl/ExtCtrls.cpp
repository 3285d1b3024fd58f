#include "platform/vcl/ExtCtrls.h"

#include <QProgressBar>
#include <QTimer>

#include "platform/vcl/EventGuard.h"

namespace {
QProgressBar* Bar(QWidget* widget) {
  return static_cast<QProgressBar*>(widget);
}
}  // namespace

TProgressBar::TProgressBar(TComponent* owner) : TControl(owner, new QProgressBar) {
  Bar(Widget())->setRange(0, 100);
  Bar(Widget())->setValue(0);
  Bar(Widget())->setTextVisible(false);
}

int TProgressBar::Min() const {
  return Bar(Widget())->minimum();
}
void TProgressBar::SetMin(int min) {
  Bar(Widget())->setMinimum(min);
}
int TProgressBar::Max() const {
  return Bar(Widget())->maximum();
}
void TProgressBar::SetMax(int max) {
  Bar(Widget())->setMaximum(max);
}
int TProgressBar::Position() const {
  return Bar(Widget())->value();
}
void TProgressBar::SetPosition(int position) {
  Bar(Widget())->setValue(position);
}

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(new QTimer) {
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
    RunGuarded([this] {
      if (OnTimer) OnTimer(this);
    });
  });
}

TTimer::~TTimer() {
  delete timer_.data();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds;
  Update();
}

void TTimer::Update() {
  if (enabled_ && interval_ > 0 && OnTimer) {
    timer_->start(interval_);
  } else {
    timer_->stop();
  }
}
