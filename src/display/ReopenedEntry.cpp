// The entry display after a handler has reopened or refiltered the selection: every field of the
// entry shown belongs to the new current record, or the display is empty when there is none.
#include "main_window/MainWindow.h"

void TForm1::ShowReopenedEntry() {
  Edit2->Clear();
  DBEdit3->SetVisible(true);
  Edit2->SetVisible(false);
  RichEdit1->Clear();
  if (ADODataSet1->IsEmpty()) {
    // An open that finds no record moves to none, so the status bar is told here.
    if (ADODataSet1->Active()) ADODataSet1AfterScroll(ADODataSet1.get());
    Edit1->Clear();
    return;
  }
  UsageMarkLabels();
  if (RadioButton1->Checked()) WorkTitleByAddress();
  RenderContextBasic();
}
