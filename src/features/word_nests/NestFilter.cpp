// The word-nest filter: a click on a nest head narrows the selection to the entries of the
// nest's member words and shows the first of them; "Сброс" switches the filter off again.
#include "data/WordNests.h"
#include "main_window/MainWindow.h"

// The last item is empty and names no nest: the filter in force and the entry stay, and so does
// the nest that shows it (none without a nest filter).
void TForm1::ListBox2Click(TObject* Sender) {
  const auto filter = ShippedWordNests().FilterAt(ListBox2->ItemIndex());
  if (!filter) {
    ListBox2->SetItemIndex(NestInForce());
    return;
  }
  if (!LeaveEntry(Rows::ListBox2Click)) return;
  {
    TCursorGuard hourglass(crHourGlass);
    // A nest never combines with the filter that was in force.
    NarrowSelection(FilterSign::WordNest, *filter);
  }
  ShowEntry();
}

// "Сброс": every record of the query in force back, the nest no longer chosen, and the counts
// list emptied. With no nest chosen the selection is whole already: the entry and every view
// stay as they are.
void TForm1::Button22Click(TObject* Sender) {
  if (!ADODataSet1->Filtered()) return;
  if (!LeaveEntry(Rows::Button22Click)) return;
  ListBox3->Items()->Clear();
  ShowEntry();
}
