// The meaning search: the fiction letter table of the selected letter searched for entries whose
// Meaning contains the typed text, whatever genre is checked. The window never shows Button10.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "tables/LexemeQuery.h"

// Searches the meanings of the selected letter's fiction entries for the typed text; the result
// stands as a headword search result does.
void TForm1::Button10Click(TObject* Sender) {
  if (RadioGroup1->ItemIndex() != 0) return;
  if (!OpenSearchResult(LetterTable(Genre::Fiction, ListBox1->ItemIndex()), &MeaningQuery)) return;
  ShowEntry();
  if (ADODataSet1->IsEmpty()) ShowMessage(kNoRecordsText);
}
