// The "OK" beside the category group: the loaded selection narrowed to phraseology or to proper
// names by usage-mark code, or, in fiction, the word-nest view opened on it. No query runs: the
// filter works on the rows already loaded and replaces any filter in force.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/TScreen.h"
#include "tables/CorpusQueries.h"

namespace {

enum CategoryOption { kPhraseology = 0, kProperNames = 1, kWordNests = 2 };

}  // namespace

// Applies the option chosen in RadioGroup2; with none chosen nothing happens.
void TForm1::Button23Click(TObject* Sender) {
  const TCursorGuard cursor;
  const int option = RadioGroup2->ItemIndex();
  if (option < kPhraseology || option > kWordNests) return;
  // The options narrow or open the selection loaded: without one there is nothing to narrow.
  if (!SelectionOpen()) return;
  if (option == kPhraseology || option == kProperNames) {
    if (!LeaveEntry(option == kPhraseology ? Rows::Button23ClickPhraseology
                                           : Rows::Button23ClickProperNames))
      return;
    ADODataSet1->SetFiltered(false);
    ADODataSet1->SetFilter(
        QString::fromLatin1(option == kPhraseology ? kPhraseologyFilter : kProperNameFilter));
    ADODataSet1->SetFiltered(true);
    ShowEntry();
  } else if (option == kWordNests) {
    // The nests are fiction's: another genre is told so, and its selection is shown whole.
    const bool fiction = CheckedGenre() == Genre::Fiction;
    if (!LeaveEntry(fiction ? Rows::Button23ClickWordNests : Rows::Button23ClickOptionMissing))
      return;
    ADODataSet1->SetFiltered(false);
    ShowEntry();
    if (!fiction) ShowMessage(kOptionMissingText);
  }
}
