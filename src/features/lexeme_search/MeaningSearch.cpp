// The meaning search: the fiction letter table of the selected letter searched for entries whose
// Meaning contains the typed text, whatever genre is checked. The window never shows Button10.
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/ModalSeam.h"
#include "tables/LexemeQuery.h"

// Searches the meanings of the selected letter's fiction entries for the typed text.
void TForm1::Button10Click(TObject* Sender) {
  RichEdit1->Clear();
  Edit2->Clear();
  ADODataSet1->SetFiltered(false);
  RadioGroup1->SetVisible(true);
  Button1->SetVisible(false);
  Button4->SetVisible(false);
  Button14->SetVisible(true);
  Button15->SetVisible(true);
  Button16->SetVisible(true);
  Button22->SetVisible(false);
  ListBox3->SetVisible(false);

  if (RadioGroup1->ItemIndex() == 0) {
    RichEdit1->Lines()->SetText(DBMemo1->Lines()->Text());
    Button3->SetVisible(true);
    Label8->SetVisible(false);
    Button1->SetVisible(false);
    DBNavigator1->SetVisible(true);
    Button13->SetVisible(false);
    ListBox2->SetVisible(false);
    const int result = Form2->ShowModal();
    SpeedButton1->SetVisible(false);
    Label10->SetVisible(false);
    Edit7->SetVisible(false);
    UsageMarkLabels();
    if (result == mrOk) {
      ADODataSet1->Close();
      Edit1->Clear();
      Edit2->Clear();
      Edit1->SetVisible(true);
      if (const auto table = LetterTable(Genre::Fiction, ListBox1->ItemIndex())) {
        const BoundQuery query = MeaningQuery(*table, Form2->Edit1->Text());
        ADODataSet1->SetCommandText(query.text);
        ADODataSet1->SetParameters(query.parameters);
      }
      ADODataSet1->Open();
    }
  }

  if (ADODataSet1->RecordCount() == 0) ShowMessage(kNoRecordsText);
  RichEdit1->Clear();
  UsageMarkLabels();
  RenderContextFull(false);
}
