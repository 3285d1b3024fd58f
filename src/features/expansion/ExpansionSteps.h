// Steps shared by the context expansions and the returns from them.
#pragma once

#include "tables/LexemeQuery.h"

class TForm1;
class TADODataSet;

// The context view shortened to the middle band of the expanded contexts in Memo1.
void ExpandedContextLayout(TForm1& form);
// The context view at its place outside the expanded views.
void NormalContextLayout(TForm1& form);

// Back from the expanded contexts to the normal layout (Memo1 hidden, the navigator shown, the
// return button hidden), for a step that leaves them for another entry. Outside the expanded view
// it changes nothing.
void LeaveExpandedView(TForm1& form);

// Whether the expanded contexts are on screen.
bool InExpandedView(const TForm1& form);

// Sets a query and its bound values on the closed data set.
void SetQuery(TADODataSet& dataSet, const BoundQuery& query);

// Moves the reopened selection to the record the last expansion saved. The selection may no
// longer hold that number (no expansion yet, an empty selection at the expansion, a shorter
// selection now): the first record then stays current, so the entry shown is one of the selection.
void GoToSavedRecord(TADODataSet& dataSet);
