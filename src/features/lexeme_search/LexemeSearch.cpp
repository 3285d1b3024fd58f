// The headword search of the checked genre's letter table and the meaning-number prompt.
#include "main_window/Tavrine_unit1.h"

void TForm1::Button2Click(TObject* Sender) {}
void TForm1::SpeedButton1Click(TObject* Sender) {}
void TForm1::Button13Click(TObject* Sender) {}
