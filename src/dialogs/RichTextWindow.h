// A window holding one rich-text view that fills it; created with the others and never shown.
#pragma once

#include "platform/vcl/Vcl.h"

class TForm4 : public TForm {
 public:
  explicit TForm4(TComponent* Owner);

  TRichEdit* RichEdit1;
};

extern TForm4* Form4;
