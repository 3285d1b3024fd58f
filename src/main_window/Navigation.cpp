// The status bar that follows the current record, the navigator step and the click on the free
// area of the window that reveals the browse controls.
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"

void TForm1::ADODataSet1AfterScroll(TDataSet* DataSet) {
  if (ADODataSet1->RecNo() == -1) {
    StatusBar1->Panels()[0].SetText(QStringLiteral(" Новая запись"));
    return;
  }
  StatusBar1->Panels()[0].SetText(QStringLiteral(" Запись: ") +
                                  QString::number(ADODataSet1->RecNo()));
  StatusBar1->Panels()[1].SetText(QString());
}

// Data controls that a failed open disabled serve again. An open that leaves no record is told
// to the status bar by ShowEntry, which follows every open.
void TForm1::ADODataSet1AfterOpen(TDataSet* DataSet) {
  for (TControl* control : DataControls()) control->SetEnabled(true);
}

// Runs before a navigator button moves the data set. The move would post a pending edit and, when
// the database refuses it, stay where it is with the error; the edit is saved here first instead,
// so that a refusal asks the reader as before any other step: the move goes on without the edit,
// or does not happen.
bool TForm1::DBNavigator1BeforeAction(TObject* Sender, TNavigateBtn Button) {
  return SavePendingEdit(EditQuestion::Step);
}

// Runs after the navigator has moved the data set (and saved a pending edit on the way): shows
// the new current record whole. From the first step on the entry's fields are read-only.
void TForm1::DBNavigator1Click(TObject* Sender, TNavigateBtn Button) {
  if (!LeaveEntry(Rows::DBNavigator1Click)) return;
  for (TDBEdit* edit : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6})
    edit->SetReadOnly(true);
  DBMemo1->SetReadOnly(true);
  ShowEntry(true);
}

// Reveals the browse controls and shows the current entry.
void TForm1::FormClick(TObject* Sender) {
  EnterState(Rows::FormClick);
  ShowEntry();
}
