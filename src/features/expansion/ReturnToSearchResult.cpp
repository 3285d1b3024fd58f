// The returns of the search group: from the expanded contexts back to a headword search run
// again with the find dialog's last text, at the record the expansion saved.
#include "dialogs/FindDialog.h"
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/ModalSeam.h"

namespace {

// The search of the selected letter's table for the find dialog's last text; with no letter
// selected the data set keeps the query it holds.
void SetLetterSearch(TForm1& form, LexemeForm lexemeForm) {
  if (const auto table = LetterTable(form.CheckedGenre(), form.ListBox1->ItemIndex()))
    SetQuery(*form.ADODataSet1, LexemeQuery(*table, Form2->Edit1->Text(), lexemeForm));
}

// The search run again may find nothing (another form of the headword than the search had): the
// reader is told so, as by the search itself.
void ReportEmptySearch(TForm1& form) {
  if (form.ADODataSet1->RecordCount() == 0) ShowMessage(kNoRecordsPressResetText);
}

}  // namespace

// "Вернуться к записи": the headwords that begin with the last search text, at the saved record.
void TForm1::Button16Click(TObject* Sender) {
  RichEdit1->Clear();
  Button15->SetVisible(false);
  Edit1->Clear();
  NormalContextLayout(*this);
  Memo1->SetVisible(false);
  Button3->SetVisible(true);
  Button1->SetVisible(false);
  DBNavigator1->SetVisible(true);
  Edit1->SetVisible(true);
  ADODataSet1->Close();
  SetLetterSearch(*this, LexemeForm::Prefix);
  ADODataSet1->Open();
  GoToSavedRecord(*ADODataSet1);
  RenderContextFull(false);
  ReportEmptySearch(*this);
}

// "Вернуться к записи " (under Button16, reached by Tab): the headwords equal to the last search
// text, at the saved record.
void TForm1::Button15Click(TObject* Sender) {
  RichEdit1->Clear();
  Button16->SetVisible(false);
  NormalContextLayout(*this);
  Memo1->SetVisible(false);
  Button3->SetVisible(true);
  Button1->SetVisible(false);
  DBNavigator1->SetVisible(true);
  Edit1->SetVisible(true);
  ADODataSet1->Close();
  if (!RadioButton1->Checked()) {
    Edit1->SetVisible(false);
    Edit2->Clear();
  }
  SetLetterSearch(*this, LexemeForm::WholeWord);
  ADODataSet1->Open();
  GoToSavedRecord(*ADODataSet1);
  RenderContextFull(false);
  ReportEmptySearch(*this);
}
