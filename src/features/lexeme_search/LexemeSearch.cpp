// The headword search: the letter table of the checked genre searched for the text typed in the
// find dialog, by any part of the headword or as the whole headword, with the first entry found
// shown. A whole-word result whose first entry carries a meaning number offers the
// meaning-number prompt.
#include "dialogs/FindDialog.h"
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/TScreen.h"

namespace {

// The meaning numbers "1".."24" as the Number field shows them: no leading zero, no blank.
bool IsMeaningNumber(const QString& number) {
  for (int n = 1; n <= 24; ++n)
    if (number == QString::number(n)) return true;
  return false;
}

}  // namespace

// Searches the selected letter's headwords for the text typed in the find dialog.
void TForm1::Button2Click(TObject* Sender) {
  // The search runs in the selected letter's table: without a letter there is none to search,
  // and the window stays as it was.
  const bool searching = RadioGroup1->ItemIndex() == 0 || RadioGroup1->ItemIndex() == 1;
  if (searching && !LetterTable(CheckedGenre(), ListBox1->ItemIndex())) {
    ShowMessage(kChooseLetterFirstText);
    return;
  }
  LeaveExpandedView(*this);
  // Start: the previous state's controls go and any filter is dropped, whatever the mode.
  RichEdit1->Clear();
  Edit2->Clear();
  ADODataSet1->SetFiltered(false);
  RadioGroup1->SetVisible(true);
  Button1->SetVisible(false);
  Button4->SetVisible(false);
  Button14->SetVisible(true);
  Button15->SetVisible(true);
  Button16->SetVisible(true);
  for (TControl* control :
       std::initializer_list<TControl*>{Button22, Button17, Button18, ListBox2, ListBox3})
    control->SetVisible(false);

  const int mode = RadioGroup1->ItemIndex();
  if (mode == 0) {
    // Any part. While the dialog is open the view shows the current context as stored.
    RichEdit1->Lines()->SetText(DBMemo1->Lines()->Text());
    Button3->SetVisible(true);
    Label8->SetVisible(false);
    DBNavigator1->SetVisible(true);
    Button13->SetVisible(false);
    const int result = Form2->ShowModal();
    SpeedButton1->SetVisible(false);
    Label10->SetVisible(false);
    Edit7->SetVisible(false);
    if (result == mrOk) {
      AnyPartQuerySelection();
      LeaveWorkText();  // the result is another selection
      ADODataSet1->Open();
    }
  } else if (mode == 1) {
    // Whole word. The number shown is emptied so that a cancelled dialog offers no prompt.
    Edit2->Clear();
    DBEdit3->Clear();
    Label8->SetVisible(false);
    RichEdit1->Lines()->SetText(DBMemo1->Lines()->Text());
    Edit1->Clear();
    Edit1->SetVisible(true);
    Edit7->Clear();
    for (TControl* control :
         std::initializer_list<TControl*>{SpeedButton1, Label10, Edit7, Button13})
      control->SetVisible(false);
    DBNavigator1->SetVisible(true);
    Button3->SetVisible(true);
    if (Form2->ShowModal() == mrOk) {
      WholeWordQuerySelection();
      LeaveWorkText();
      ADODataSet1->Open();
    }
    // Only the first entry of the result decides whether the prompt is offered.
    if (IsMeaningNumber(DBEdit3->Text())) {
      SpeedButton1->SetVisible(true);
      Label10->SetVisible(true);
      Edit7->SetVisible(true);
      Edit7->Clear();
      Button13->SetVisible(true);
    }
  }

  if (mode == 0 || mode == 1) {
    // Result test, then the current entry with its work title in number form.
    if (ADODataSet1->RecordCount() == 0) {
      ShowMessage(kNoRecordsPressResetText);
      RichEdit1->Clear();
      Screen->SetCursor(crDefault);
      return;
    }
    if (RadioButton1->Checked()) WorkTitleByAddress();
    DBEdit3->SetVisible(true);
    Edit2->SetVisible(false);
  }
  Button3->SetVisible(true);
  RichEdit1->Clear();
  UsageMarkLabels();
  RenderContextFull(false);
  Screen->SetCursor(crDefault);
}
