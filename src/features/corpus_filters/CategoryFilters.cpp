// The "OK" beside the category group: the loaded selection narrowed to phraseology or to proper
// names by usage-mark code, or, in fiction, the word-nest view opened on it. No query runs: the
// filter works on the rows already loaded and replaces any filter in force.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/TScreen.h"
#include "tables/CorpusQueries.h"

// Applies the option chosen in RadioGroup2; with none chosen nothing happens.
void TForm1::Button23Click(TObject* Sender) {
  const TCursorGuard cursor;
  const int option = RadioGroup2->ItemIndex();
  if (option < kPhraseology || option > kWordNests) return;
  // The nests are fiction's: another genre is told so, whether or not a selection is open, and
  // its selection is shown whole.
  if (option == kWordNests && CheckedGenre() != Genre::Fiction) {
    if (!LeaveEntry(Rows::Button23ClickOptionMissing)) return;
    ShowEntry();
    ShowMessage(kOptionMissingText);
    return;
  }
  // The options narrow or open the selection loaded: without one there is nothing to narrow.
  if (!SelectionOpen()) return;
  if (option == kWordNests) {
    if (!LeaveEntry(Rows::Button23ClickWordNests)) return;
    ShowEntry();
    return;
  }
  if (!LeaveEntry(option == kPhraseology ? Rows::Button23ClickPhraseology
                                         : Rows::Button23ClickProperNames))
    return;
  NarrowSelection(
      FilterSign::Category,
      QString::fromLatin1(option == kPhraseology ? kPhraseologyFilter : kProperNameFilter));
  ShowEntry();
}
