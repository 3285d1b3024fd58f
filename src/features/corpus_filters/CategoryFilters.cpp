// The "OK" beside the category group: the loaded selection narrowed to phraseology or to proper
// names by usage-mark code, or, in fiction, the word-nest view opened on it. No query runs: the
// filter works on the rows already loaded and replaces any filter in force.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/TScreen.h"
#include "tables/CorpusQueries.h"

namespace {

enum CategoryOption { kPhraseology = 0, kProperNames = 1, kWordNests = 2 };

}  // namespace

// Applies the option chosen in RadioGroup2.
void TForm1::Button23Click(TObject* Sender) {
  const TCursorGuard cursor;
  // Every option may bring another entry: the expanded contexts of the entry left go.
  if (RadioGroup2->ItemIndex() >= kPhraseology && RadioGroup2->ItemIndex() <= kWordNests)
    LeaveExpandedView(*this);
  for (const int option : {kPhraseology, kProperNames}) {
    if (RadioGroup2->ItemIndex() != option) continue;
    // The filtered selection starts on another entry, whose work is not the one on view.
    LeaveWorkText();
    ListBox1->SetItemIndex(-1);
    Edit2->Clear();
    ListBox2->SetVisible(false);
    Label8->SetVisible(false);
    Button3->SetVisible(true);
    Button24->SetVisible(false);
    Button4->SetVisible(false);
    DBNavigator1->SetVisible(true);
    Button1->SetVisible(false);
    Button13->SetVisible(false);
    // The address order serves fiction's phraseology; proper names leave the buttons as they are.
    if (option == kPhraseology && RadioButton1->Checked()) {
      Button6->SetVisible(true);
      Button27->SetVisible(true);
    }
    for (TControl* control : std::initializer_list<TControl*>{Button17, Button22, Button18,
                                                              SpeedButton1, Label10, Edit7})
      control->SetVisible(false);
    Edit7->Clear();
    ADODataSet1->SetFiltered(false);
    ADODataSet1->SetFilter(
        QString::fromLatin1(option == kPhraseology ? kPhraseologyFilter : kProperNameFilter));
    ADODataSet1->SetFiltered(true);
    RichEdit1->Clear();
    UsageMarkLabels();
    RenderContextBasic();
  }

  if (RadioGroup2->ItemIndex() == kWordNests) {
    ListBox1->SetItemIndex(-1);
    if (RadioButton1->Checked()) {
      Button6->SetVisible(true);
      Button27->SetVisible(true);
    }
    // Dropping a filter moves to the first record of the whole selection: show that entry, not
    // the one that was current under the filter.
    const bool recordMoved = ADODataSet1->Active() && ADODataSet1->Filtered();
    ADODataSet1->SetFiltered(false);
    Edit1->Clear();
    if (RadioButton1->Checked()) {
      Button3->SetVisible(true);
      Button24->SetVisible(false);
      Button4->SetVisible(false);
      Button13->SetVisible(false);
      for (TControl* control :
           std::initializer_list<TControl*>{Button18, Button17, Button22, Label8})
        control->SetVisible(true);
      for (TControl* control : std::initializer_list<TControl*>{SpeedButton1, Label10, Edit7})
        control->SetVisible(false);
      Edit7->Clear();
      ListBox2->SetVisible(true);
    } else {
      ShowMessage(kOptionMissingText);
      Button6->SetVisible(false);
      Button27->SetVisible(false);
    }
    if (recordMoved) {
      LeaveWorkText();
      ShowReopenedEntry();
    }
  }

  if (RadioButton1->Checked()) WorkTitleByAddress();
}
