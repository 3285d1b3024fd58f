// The progress bar and the timer.
#pragma once

#include <QPointer>

#include "platform/vcl/TControl.h"

class QTimer;

class TProgressBar : public TControl {
 public:
  explicit TProgressBar(TComponent* owner);
  int Min() const;
  void SetMin(int min);
  int Max() const;
  void SetMax(int max);
  int Position() const;
  void SetPosition(int position);
};

// Raises OnTimer every Interval milliseconds while it is enabled and has a handler.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

 private:
  void Update();

  QPointer<QTimer> timer_;
  bool enabled_ = true;
  int interval_ = 1000;
};
