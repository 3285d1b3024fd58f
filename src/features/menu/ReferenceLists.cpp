// "Справочные материалы": the reference lists in their own modal window.
#include "dialogs/ReferenceWindow.h"
#include "main_window/MainWindow.h"

// Shows the reference window; how it was closed does not matter.
void TForm1::N1Click(TObject* Sender) {
  Form3->ShowModal();
}
