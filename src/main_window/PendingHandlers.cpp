// Handlers of the window's functions that are not built yet: bound to their controls so the
// window is complete, doing nothing until their function comes.
#include "main_window/Tavrine_unit1.h"

void TForm1::Edit1Click(TObject* Sender) {}
void TForm1::Edit1DblClick(TObject* Sender) {}
void TForm1::N2Click(TObject* Sender) {}
void TForm1::N1Click(TObject* Sender) {}
