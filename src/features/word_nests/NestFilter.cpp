// The word-nest filter: a click on a nest head narrows the selection to the entries of the
// nest's member words and shows the first of them; "Сброс" switches the filter off again.
#include "data/WordNests.h"
#include "main_window/MainWindow.h"

void TForm1::ListBox2Click(TObject* Sender) {
  RichEdit1->Clear();
  Edit2->Clear();
  Edit1->SetVisible(false);
  Button4->SetVisible(false);
  Memo2->SetVisible(false);
  Button6->SetVisible(true);
  Memo2->Clear();
  // The raw context of the record current before the filter changes stands in the view while
  // the filter is applied.
  RichEdit1->SetText(DBMemo1->Text());
  Button23->SetVisible(true);
  {
    TCursorGuard hourglass(crHourGlass);
    // The last item is empty and names no nest, as does no selection: the filter stays.
    if (const auto filter = ShippedWordNests().FilterAt(ListBox2->ItemIndex())) {
      // Off first, so a nest never combines with the filter that was in force.
      ADODataSet1->SetFiltered(false);
      ADODataSet1->SetFilter(*filter);
      ADODataSet1->SetFiltered(true);
      // A nest none of whose words is in the selection (or a closed data set) leaves no record
      // and no address to look a title up by; the work title stays hidden. A closed data set
      // made no move that would have told the status bar so.
      if (ADODataSet1->Active() && !ADODataSet1->IsEmpty())
        WorkTitleByAddress();
      else if (!ADODataSet1->Active())
        StatusBar1->Panels()[0].SetText(QStringLiteral(" Новая запись"));
    }
  }
  RichEdit1->Clear();
  // A plain meaning number must not stay hidden behind the emptied label of the previous entry.
  Edit2->SetVisible(false);
  DBEdit3->SetVisible(true);
  UsageMarkLabels();
  RenderContextFull(false);
}

// "Сброс": every record of the query in force back, the context and the title emptied.
void TForm1::Button22Click(TObject* Sender) {
  // Switching a filter off moves to the first record, another entry than the one on view.
  const bool recordMoves = ADODataSet1->Active() && ADODataSet1->Filtered();
  ADODataSet1->SetFiltered(false);
  ListBox3->Items()->Clear();
  RichEdit1->Clear();
  Edit1->Clear();
  if (recordMoves) {
    // The mark beside the fields and the work text are those of the record now current, not of
    // the filtered entry left.
    LeaveWorkText();
    Edit2->Clear();
    Edit2->SetVisible(false);
    DBEdit3->SetVisible(true);
    UsageMarkLabels();
  }
}
