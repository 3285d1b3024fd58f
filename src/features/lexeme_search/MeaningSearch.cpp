// The meaning search: the fiction letter table of the selected letter searched for entries whose
// Meaning contains the typed text, whatever genre is checked. The window never shows Button10.
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "tables/LexemeQuery.h"

// Searches the meanings of the selected letter's fiction entries for the typed text; the result
// stands as a headword search result does.
void TForm1::Button10Click(TObject* Sender) {
  if (RadioGroup1->ItemIndex() != 0) return;
  const auto table = LetterTable(Genre::Fiction, ListBox1->ItemIndex());
  if (!table) {
    ShowMessage(kChooseLetterFirstText);
    return;
  }
  if (Form2->ShowModal() != mrOk) return;
  if (!LeaveEntry(Rows::Button2Click)) return;
  ADODataSet1->SetFiltered(false);
  OpenSelection(MeaningQuery(*table, Form2->Edit1->Text()));
  ShowEntry();
  if (ADODataSet1->IsEmpty()) ShowMessage(kNoRecordsText);
}
