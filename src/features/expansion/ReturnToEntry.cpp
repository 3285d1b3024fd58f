// "Вернуться к записи": from the expanded contexts back to the entry. The expansion never moved
// the selection, so the entry it started from is still the current one; the return puts the
// context view back in its place and shows the entry.
#include "main_window/MainWindow.h"

void TForm1::ReturnToEntry(const StateRow& row) {
  EnterState(row);
  ShowEntry();
}

// The return of the letter browse.
void TForm1::Button1Click(TObject* Sender) {
  ReturnToEntry(Rows::Button1Click);
}

// The returns of the search group; "Вернуться к записи " lies under "Вернуться к записи".
void TForm1::Button15Click(TObject* Sender) {
  ReturnToEntry(Rows::Button15Click);
}

void TForm1::Button16Click(TObject* Sender) {
  ReturnToEntry(Rows::Button16Click);
}
