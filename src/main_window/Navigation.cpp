// The status bar that follows the current record, the navigator step and the click on the free
// area of the window that reveals the browse controls.
#include "main_window/MainWindow.h"

void TForm1::ADODataSet1AfterScroll(TDataSet* DataSet) {
  if (ADODataSet1->RecNo() == -1) {
    StatusBar1->Panels()[0].SetText(QStringLiteral(" Новая запись"));
    return;
  }
  StatusBar1->Panels()[0].SetText(QStringLiteral(" Запись: ") +
                                  QString::number(ADODataSet1->RecNo()));
  StatusBar1->Panels()[1].SetText(QString());
}

// An open that leaves no record says so; an open with records is shown by the scroll that
// follows it. Data controls that a failed open disabled serve again.
void TForm1::ADODataSet1AfterOpen(TDataSet* DataSet) {
  for (TControl* control : DataControls()) control->SetEnabled(true);
  if (ADODataSet1->RecNo() == -1) ADODataSet1AfterScroll(DataSet);
}

// Runs after the navigator has moved the data set: redisplays the new current record.
void TForm1::DBNavigator1Click(TObject* Sender, TNavigateBtn Button) {
  Edit2->SetVisible(false);
  for (TControl* edit : {DBEdit1, DBEdit3, DBEdit4, DBEdit5, DBEdit6}) edit->SetVisible(true);
  RichEdit1->SetText(DBMemo1->Text());
  Memo2->SetVisible(false);
  RichEdit3->SetVisible(false);
  Edit6->SetVisible(false);
  Button1->SetVisible(false);
  ProgressBar1->SetVisible(false);
  Memo1->Clear();
  Edit1->Clear();
  for (TDBEdit* edit : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6})
    edit->SetReadOnly(true);
  DBMemo1->SetReadOnly(true);
  RichEdit1->SetVisible(true);
  UsageMarkLabels();
  if (RadioButton1->Checked()) WorkTitleByAddress();
  StatusBar1->Panels()[1].SetText(QString());
  RichEdit1->Clear();
  RenderContextFull(true);
}

// Reveals the browse controls and shows the current entry again.
void TForm1::FormClick(TObject* Sender) {
  for (TControl* control : std::initializer_list<TControl*>{
           Label1, Label2, Label3, Button4, DBEdit1, DBEdit3, DBEdit4, DBEdit5, DBEdit6, Button5,
           Button26, Button21, RadioGroup1, RadioGroup2, RichEdit1, DBNavigator1, Button2, Button23,
           Button25})
    control->SetVisible(true);
  UsageMarkLabels();
  RichEdit1->Clear();
  RenderContextBasic();
}
