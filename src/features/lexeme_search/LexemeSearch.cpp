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

bool TForm1::OpenSearchResult(
    const std::optional<QString>& table,
    const std::function<BoundQuery(const QString& table, const QString& text)>& query) {
  if (!table) {
    ShowMessage(kChooseLetterFirstText);
    return false;
  }
  if (Form2->ShowModal() != mrOk) return false;
  if (!LeaveEntry(Rows::Button2Click)) return false;
  OpenSelection(query(*table, Form2->Edit1->Text()));
  return true;
}

// Searches the selected letter's headwords for the text typed in the find dialog. Without a
// search form chosen there is nothing to search by.
void TForm1::Button2Click(TObject* Sender) {
  const int form = RadioGroup1->ItemIndex();
  if (form != 0 && form != 1) return;
  const TCursorGuard cursor;
  const bool wholeWord = form == 1;
  const auto lexemeQuery = [wholeWord](const QString& table, const QString& text) {
    return LexemeQuery(table, text, wholeWord ? LexemeForm::WholeWord : LexemeForm::AnyPart);
  };
  if (!OpenSearchResult(LetterTable(CheckedGenre(), ListBox1->ItemIndex()), lexemeQuery)) return;
  // Only the first entry of a whole-word result decides whether the prompt is offered.
  if (wholeWord && IsMeaningNumber(DBEdit3->Text())) EnterState(Rows::Button2ClickMeaningPrompt);
  ShowEntry();
  if (ADODataSet1->IsEmpty()) ShowMessage(kNoRecordsPressResetText);
}
