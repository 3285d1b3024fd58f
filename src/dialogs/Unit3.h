// The reference-lists window: the usage-mark abbreviations and the headwords of every genre.
#pragma once

#include "platform/vcl/Vcl.h"

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* Owner);
};

extern TForm3* Form3;
