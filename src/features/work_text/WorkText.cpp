// The work-title link: a click shows the whole text of the entry's work beside the entry, a
// double click empties the view.
#include "data/WorkTextFiles.h"
#include "main_window/MainWindow.h"

// Loads the file that the title-to-file table names for the link's text into Memo2 and shows it.
// The path comes from the table only, resolved against the working folder. A text that names
// no work empties the view, so no other work's text stands beside the current entry.
void TForm1::Edit1Click(TObject* Sender) {
  const std::optional<QString> path = ShippedWorkTextFiles().PathForTitle(Edit1->Text());
  if (path) {
    Memo2->Lines()->LoadFromFile(*path);
  } else {
    Memo2->Clear();
  }
  EnterState(Rows::Edit1Click);
}

// Empties the work text; the view keeps its visibility.
void TForm1::Edit1DblClick(TObject* Sender) {
  Memo2->Clear();
}
