// "Сбросить": from a search result, a meaning-number prompt or filter, a category or a nest view
// back to the plain browse of the selected letter.
#include "main_window/MainWindow.h"

// Reopens the selected letter's table at its first entry (with no letter selected, the selection
// held). The meaning number and the category go with their signs; a nest chosen in the list that
// stays on screen keeps its filter.
void TForm1::Button3Click(TObject* Sender) {
  const auto query = LetterTableSwitch(&LetterBrowseQuery, ListBox1->ItemIndex());
  if (!query && !SelectionOpen()) return;
  if (!LeaveEntry(Rows::Button3Click)) return;
  OpenSelection(query);
  ShowEntry();
}
