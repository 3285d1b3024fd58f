// The find dialog "Найти": one text field and an OK button enabled only while the field holds
// text. Callers show it modally and read Edit1's text when it returns modal result 1.
#pragma once

#include "platform/vcl/Vcl.h"

class TForm2 : public TForm {
 public:
  explicit TForm2(TComponent* Owner);

  TEdit* Edit1;
  TButton* Button1;

  void FormActivate(TObject* Sender);
  void Edit1Change(TObject* Sender);
  void Edit1KeyPress(TObject* Sender, QChar& Key);
};

extern TForm2* Form2;
