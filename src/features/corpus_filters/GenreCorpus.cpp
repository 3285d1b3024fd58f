// "Поиск по корпусу": the whole corpus of the checked genre, every letter table in one selection
// in headword order, unfiltered, with its first entry shown.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/TScreen.h"
#include "tables/CorpusQueries.h"

// Loads the checked genre's corpus and shows its first entry.
void TForm1::Button25Click(TObject* Sender) {
  const TCursorGuard cursor;  // the default cursor comes back on every path, errors included
  if (!SaveBeforeStep()) return;
  const Genre genre = CheckedGenre();
  // The two large corpora take long enough to say so first, while the entry left is on screen.
  if (genre == Genre::Fiction || genre == Genre::Letters) ShowMessage(kCorpusLoadTakesMinutesText);
  EnterState(Rows::Button25Click);
  Screen->SetCursor(crHourGlass);
  OpenSelection(BoundQuery{GenreCorpusQuery(genre), {}});
  ShowEntry();
  if (ADODataSet1->IsEmpty()) ShowMessage(kNoRecordsInCorpusText);
}
