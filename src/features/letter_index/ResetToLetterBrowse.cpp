// "Сбросить": from a search result, a meaning-number prompt or filter, a category or a nest view
// back to the plain browse of the selected letter.
#include "main_window/MainWindow.h"

// Hides the other views' controls and reopens the selected letter's table at its first entry;
// a filter in force stays on.
void TForm1::Button3Click(TObject* Sender) {
  Edit2->Clear();
  Button24->SetVisible(false);
  Button1->SetVisible(false);
  ListBox3->SetVisible(false);
  Button4->SetVisible(true);
  Memo1->Clear();
  Edit1->Clear();
  LeaveWorkText();  // the letter's table starts on its own first entry
  Button14->SetVisible(false);
  Button15->SetVisible(false);
  Button16->SetVisible(false);
  RadioGroup1->SetItemIndex(-1);
  RadioGroup2->SetItemIndex(-1);
  for (TControl* control : std::initializer_list<TControl*>{Label10, Edit7, SpeedButton1, Button13})
    control->SetVisible(false);
  RichEdit1->SetText(DBMemo1->Text());
  ADODataSet1->Close();
  Edit2->Clear();
  if (RadioButton1->Checked()) {
    Edit1->SetVisible(true);
  } else {
    for (TControl* control :
         std::initializer_list<TControl*>{Edit1, ListBox2, Button17, Button18, Button22, Label8})
      control->SetVisible(false);
  }
  LetterTableSwitch(&LetterBrowseQuery, ListBox1->ItemIndex());
  ADODataSet1->Open();
  RichEdit1->Clear();
  DBEdit3->SetVisible(true);
  Edit2->SetVisible(false);
  UsageMarkLabels();
  RenderContextBasic();
}
