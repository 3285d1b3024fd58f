// The meaning-number prompt of a whole-word search result: the rows of one meaning number, and
// the way back to the whole result. Edit7's text reaches only the data set's filter engine.
#include "main_window/MainWindow.h"
#include "platform/rtl/Exceptions.h"

// Narrows the result to the rows whose Number is the one typed in Edit7.
void TForm1::SpeedButton1Click(TObject* Sender) {
  if (!LeaveEntry(Rows::SpeedButton1Click)) return;
  try {
    NarrowSelection(FilterSign::MeaningNumber, QStringLiteral("Number = ") + Edit7->Text());
  } catch (const Exception&) {
    // A text the filter engine cannot read leaves the result unfiltered; the reader simply
    // types another number.
  }
  ShowEntry();
}

// Drops the meaning-number filter and hides the prompt.
void TForm1::Button13Click(TObject* Sender) {
  if (!LeaveEntry(Rows::Button13Click)) return;
  ShowEntry();
}
