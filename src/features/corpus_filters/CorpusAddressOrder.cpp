// The two orders of a filtered fiction selection: "Сорт/адр" reloads the whole fiction corpus in
// address order under the filter in force, "Отмена" reloads it in headword order unfiltered.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/TScreen.h"
#include "tables/CorpusQueries.h"

// Puts the fiction corpus, narrowed by the filter in force, into address order.
void TForm1::Button6Click(TObject* Sender) {
  const TCursorGuard cursor;
  LeaveExpandedView(*this);
  LeaveWorkText();
  Edit1->Clear();
  ShowMessage(kAddressOrderTakesMinutesText);
  Screen->SetCursor(crHourGlass);
  ADODataSet1->Close();
  ADODataSet1->SetCommandText(CorpusAddressOrderQuery());
  ADODataSet1->Open();
  ShowReopenedEntry();
}

// Back to the fiction corpus in headword order, without a filter.
void TForm1::Button27Click(TObject* Sender) {
  const TCursorGuard cursor;
  LeaveExpandedView(*this);
  LeaveWorkText();
  for (TControl* control :
       std::initializer_list<TControl*>{Button24, Button4, SpeedButton1, Label10, Edit7, Button13})
    control->SetVisible(false);
  RadioGroup1->SetItemIndex(-1);
  ListBox1->SetItemIndex(-1);
  RichEdit1->Clear();
  Edit2->Clear();
  ADODataSet1->SetFiltered(false);
  ADODataSet1->Close();
  Edit1->Clear();
  Edit1->SetVisible(true);
  RichEdit1->Clear();
  Screen->SetCursor(crHourGlass);
  ADODataSet1->SetCommandText(GenreCorpusQuery(Genre::Fiction));
  ADODataSet1->Open();
  DBEdit3->SetVisible(true);
  Edit2->SetVisible(false);
  if (ADODataSet1->RecordCount() == 0) ShowMessage(kNoRecordsText);
  RichEdit1->Clear();
  UsageMarkLabels();
  RenderContextBasic();
}
