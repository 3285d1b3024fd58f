// The two orders of a filtered fiction selection: "Сорт/адр" reloads the whole fiction corpus in
// address order under the filter in force, "Отмена" reloads it in headword order unfiltered.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/TScreen.h"
#include "tables/CorpusQueries.h"

// Puts the fiction corpus, narrowed by the filter in force, into address order.
void TForm1::Button6Click(TObject* Sender) {
  const TCursorGuard cursor;
  // The load takes long enough to say so first, while the entry left is on screen.
  if (!SaveBeforeStep()) return;
  ShowMessage(kAddressOrderTakesMinutesText);
  EnterState(Rows::Button6Click);
  Screen->SetCursor(crHourGlass);
  OpenSelection(BoundQuery{CorpusAddressOrderQuery(), {}});
  ShowEntry();
}

// Back to the fiction corpus in headword order, without a filter.
void TForm1::Button27Click(TObject* Sender) {
  const TCursorGuard cursor;
  if (!LeaveEntry(Rows::Button27Click)) return;
  Screen->SetCursor(crHourGlass);
  OpenSelection(BoundQuery{GenreCorpusQuery(Genre::Fiction), {}});
  ShowEntry();
  if (ADODataSet1->IsEmpty()) ShowMessage(kNoRecordsText);
}
