// The contexts around the current one, and the returns to the entry, the search result and the
// plain letter browse.
#include "main_window/Tavrine_unit1.h"

void TForm1::Button4Click(TObject* Sender) {}
void TForm1::Button14Click(TObject* Sender) {}
void TForm1::Button1Click(TObject* Sender) {}
void TForm1::Button15Click(TObject* Sender) {}
void TForm1::Button16Click(TObject* Sender) {}
void TForm1::Button3Click(TObject* Sender) {}
