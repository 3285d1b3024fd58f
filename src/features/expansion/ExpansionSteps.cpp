/*
 * Moves the context view between its normal and expanded bands and restores the letter browse
 * after an expansion. Memo1's visibility alone marks the expanded state.
 */
#include "features/expansion/ExpansionSteps.h"

#include "main_window/MainWindow.h"

void ExpandedContextLayout(TForm1& form) {
  form.RichEdit1->SetTop(200);
  form.RichEdit1->SetHeight(95);
}

void NormalContextLayout(TForm1& form) {
  form.RichEdit1->SetTop(115);
  form.RichEdit1->SetHeight(175);
}

bool InExpandedView(const TForm1& form) {
  return form.Memo1->Visible();
}

void LeaveExpandedView(TForm1& form) {
  // Returning early keeps a second call from changing anything.
  if (!InExpandedView(form)) return;
  NormalContextLayout(form);
  form.Memo1->SetVisible(false);
  form.DBNavigator1->SetVisible(true);
  form.Button1->SetVisible(false);
}

void SetQuery(TADODataSet& dataSet, const BoundQuery& query) {
  dataSet.SetCommandText(query.text);
  dataSet.SetParameters(query.parameters);
}

void GoToSavedRecord(TADODataSet& dataSet) {
  // A saved number outside 1..RecordCount leaves the current record where it is.
  if (ExpandSavedRecNo >= 1 && ExpandSavedRecNo <= dataSet.RecordCount())
    dataSet.SetRecNo(ExpandSavedRecNo);
}
