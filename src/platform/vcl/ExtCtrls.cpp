/*
 * Creates the bar with range 0 to 100, empty, its text hidden.
 */
#include "platform/vcl/ExtCtrls.h"

#include <QProgressBar>

TProgressBar::TProgressBar(TComponent* owner) : TControl(owner, new QProgressBar) {
  auto* bar = static_cast<QProgressBar*>(Widget());
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
}
