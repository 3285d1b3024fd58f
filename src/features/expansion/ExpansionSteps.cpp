#include "features/expansion/ExpansionSteps.h"

#include "main_window/Tavrine_unit1.h"

void ExpandedContextLayout(TForm1& form) {
  form.RichEdit1->SetTop(200);
  form.RichEdit1->SetHeight(95);
}

void NormalContextLayout(TForm1& form) {
  form.RichEdit1->SetTop(115);
  form.RichEdit1->SetHeight(175);
}

void SetQuery(TADODataSet& dataSet, const BoundQuery& query) {
  dataSet.SetCommandText(query.text);
  dataSet.SetParameters(query.parameters);
}

void GoToSavedRecord(TADODataSet& dataSet) {
  if (ExpandSavedRecNo >= 1 && ExpandSavedRecNo <= dataSet.RecordCount())
    dataSet.SetRecNo(ExpandSavedRecNo);
}
