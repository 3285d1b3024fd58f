// The headword search: the letter table of the checked genre searched for the text typed in the
// find dialog, by any part of the headword or as the whole headword, with the first entry found
// shown. A whole-word result whose first entry carries a meaning number offers the
// meaning-number prompt.
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/TScreen.h"

namespace {

// The meaning numbers "1".."24" as the Number field shows them: no leading zero, no blank.
bool IsMeaningNumber(const QString& number) {
  for (int n = 1; n <= 24; ++n)
    if (number == QString::number(n)) return true;
  return false;
}

}  // namespace

// Searches the selected letter's headwords for the text typed in the find dialog. Without a
// search form chosen there is nothing to search by; a cancelled dialog leaves the window as it
// was. Any filter in force is dropped: the result is searched whole.
void TForm1::Button2Click(TObject* Sender) {
  const int form = RadioGroup1->ItemIndex();
  if (form != 0 && form != 1) return;
  const auto table = LetterTable(CheckedGenre(), ListBox1->ItemIndex());
  if (!table) {
    ShowMessage(kChooseLetterFirstText);
    return;
  }
  if (Form2->ShowModal() != mrOk) return;
  const TCursorGuard cursor;
  const bool wholeWord = form == 1;
  if (!LeaveEntry(Rows::Button2Click)) return;
  ADODataSet1->SetFiltered(false);
  OpenSelection(LexemeQuery(*table, Form2->Edit1->Text(),
                            wholeWord ? LexemeForm::WholeWord : LexemeForm::AnyPart));
  // Only the first entry of a whole-word result decides whether the prompt is offered.
  if (wholeWord && IsMeaningNumber(DBEdit3->Text())) EnterState(Rows::Button2ClickMeaningPrompt);
  ShowEntry();
  if (ADODataSet1->IsEmpty()) ShowMessage(kNoRecordsPressResetText);
}
