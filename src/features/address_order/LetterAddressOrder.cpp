// "Сорт/адрес": the selected letter's table of the checked genre in the order of the contexts'
// addresses in the corpus, with its first entry shown.
#include "main_window/MainWindow.h"
#include "tables/LetterAddressOrderQuery.h"

// Reopens the letter table ordered by address, then headword (with no letter selected, the
// selection held); the meaning-number prompt goes, and its filter with it, and so does the search
// mode, since the table is no longer a search result.
void TForm1::Button24Click(TObject* Sender) {
  std::optional<BoundQuery> query;
  if (const auto text = LetterAddressOrderQuery(CheckedGenre(), ListBox1->ItemIndex()))
    query = BoundQuery{*text, {}};
  if (!query && !SelectionOpen()) return;
  if (!LeaveEntry(Rows::Button24Click)) return;
  OpenSelection(query);
  ShowEntry();
}
