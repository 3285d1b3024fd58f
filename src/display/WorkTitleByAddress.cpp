// The work title of a fiction entry, found from its address in the embedded title table.
#include "data/WorkTitles.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/SysUtils.h"

// Shows Edit1 with the title of the range that holds the current address. Without a current
// record, with a null address or with an address outside every range no title belongs to the
// entry, and Edit1 is emptied so that no earlier work's title stays beside it. Any other text
// that is not a number raises.
void TForm1::WorkTitleByAddress() {
  const QString address = DBEdit2->Text();
  const auto title = address.isEmpty() ? std::nullopt : WorkTitleForAddress(StrToInt(address));
  if (!title) {
    Edit1->Clear();
    return;
  }
  Edit1->SetVisible(true);
  Edit1->SetText(*title);
}
