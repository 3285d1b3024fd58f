// The meaning-number prompt of a whole-word search result: the rows of one meaning number, and
// the way back to the whole result. Edit7's text reaches only the data set's filter engine.
#include "main_window/MainWindow.h"
#include "platform/rtl/Exceptions.h"

// Narrows the result to the rows whose Number is the one typed in Edit7.
void TForm1::SpeedButton1Click(TObject* Sender) {
  Edit1->Clear();
  LeaveWorkText();  // the filtered result starts on its own first entry
  try {
    ADODataSet1->SetFiltered(false);
    ADODataSet1->SetFilter(QStringLiteral("Number = ") + Edit7->Text());
    ADODataSet1->SetFiltered(true);
  } catch (const Exception&) {
    // A text the filter engine cannot read leaves the result unfiltered; the reader simply
    // types another number.
  }
  RichEdit1->Clear();
  RenderContextFull(false);
}

// Drops the meaning-number filter and hides the prompt.
void TForm1::Button13Click(TObject* Sender) {
  RadioGroup2->SetItemIndex(-1);
  LeaveWorkText();  // the whole result starts on its own first entry
  RichEdit1->Clear();
  ADODataSet1->SetFiltered(false);
  Button3->SetVisible(true);
  Button24->SetVisible(true);
  SpeedButton1->SetVisible(false);
  Edit7->SetVisible(false);
  Edit1->Clear();
  Label10->SetVisible(false);
  Button13->SetVisible(false);
  RenderContextFull(false);
}
