// The progress bar and the timer, as far as the main window's definition holds them: the window
// creates both and never uses either.
#pragma once

#include "platform/vcl/TControl.h"

class TProgressBar : public TControl {
 public:
  explicit TProgressBar(TComponent* owner);
};

// A timer that is never started: only its enabled flag is kept.
class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner) : TComponent(owner) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};
