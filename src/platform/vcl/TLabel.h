// A caption on the form.
#pragma once

#include "platform/vcl/TControl.h"

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);

  QString Caption() const;
  // Shows the caption as plain text and widens the label when a one-line caption would not fit.
  void SetCaption(const QString& caption);
  bool WordWrap() const;
  void SetWordWrap(bool wrap);
};
