// "Вернуться к записи" of the letter browse: from the expanded contexts back to the entry in its
// letter table.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"

// Reopens the selected letter's table at the record the expansion saved and shows that entry.
void TForm1::Button1Click(TObject* Sender) {
  Edit1->Clear();
  RichEdit1->Clear();
  NormalContextLayout(*this);
  Memo1->SetVisible(false);
  DBNavigator1->SetVisible(true);
  Edit1->SetVisible(false);
  ADODataSet1->Close();
  for (TControl* control : std::initializer_list<TControl*>{SpeedButton1, Label10, Edit7, Button13})
    control->SetVisible(false);
  Edit7->Clear();
  Edit2->Clear();
  if (RadioButton1->Checked()) {
    Edit1->SetVisible(true);
  } else {
    Edit1->SetVisible(false);
    for (TControl* control :
         std::initializer_list<TControl*>{Label8, ListBox2, Button17, Button18, Button22})
      control->SetVisible(false);
  }
  LetterTableSwitch(&LetterBrowseQuery, ListBox1->ItemIndex());
  ADODataSet1->Open();
  GoToSavedRecord(*ADODataSet1);
  if (RadioButton1->Checked()) WorkTitleByAddress();
  RenderContextBasic();
}
