// The reference-lists window: the usage-mark abbreviations and the headwords of every genre in
// one list of two columns. It only shows; nothing in it reaches the main window.
#pragma once

#include "platform/vcl/Vcl.h"

class TForm3 : public TForm {
 public:
  explicit TForm3(TComponent* Owner);

  TMemo* Memo1;
  TListBox* ListBox1;

  void FormActivate(TObject* Sender);
};

extern TForm3* Form3;
