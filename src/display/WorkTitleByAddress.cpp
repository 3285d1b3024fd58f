// The work title of a fiction entry, found from its address in the embedded title table.
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"

// Edit1 holds the title of the range that holds the current address; the link shows while it
// holds one (the window's ApplyGroups). Outside fiction, without a current record, with a null
// address, an address that is no number or one outside every range no title belongs to the
// entry, and Edit1 is emptied so that no earlier work's title stays beside it.
void TForm1::WorkTitleByAddress() {
  bool isNumber = false;
  const int address = DBEdit2->Text().toInt(&isNumber);
  const auto title =
      CheckedGenre() == Genre::Fiction && isNumber ? WorkTitleForAddress(address) : std::nullopt;
  if (title)
    Edit1->SetText(*title);
  else
    Edit1->Clear();
}
