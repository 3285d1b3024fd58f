// The work title of a fiction entry, found from its address in the embedded title table.
#include "data/WorkTitles.h"
#include "main_window/Tavrine_unit1.h"
#include "platform/rtl/SysUtils.h"

// Shows Edit1 with the title of the range that holds the current address; an address outside
// every range leaves Edit1 as it is. Without a current record (or with a null address) there is
// no address to look up and nothing happens; any other text that is not a number raises.
void TForm1::WorkTitleByAddress() {
  const QString address = DBEdit2->Text();
  if (address.isEmpty()) return;
  if (const auto title = WorkTitleForAddress(StrToInt(address))) {
    Edit1->SetVisible(true);
    Edit1->SetText(*title);
  }
}
