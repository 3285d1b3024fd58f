// "Сорт/адрес": the selected letter's table of the checked genre in the order of the contexts'
// addresses in the corpus, back in the plain browse layout, with its first entry shown.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "tables/LetterAddressOrderQuery.h"

// Reopens the letter table ordered by address, then headword, and shows its first entry.
void TForm1::Button24Click(TObject* Sender) {
  // The reordered table starts on another entry: the work text of the entry left goes.
  LeaveWorkText();
  Edit2->Clear();
  ProgressBar1->SetVisible(false);
  RichEdit1->Clear();
  NormalContextLayout(*this);
  Memo1->SetVisible(false);
  DBNavigator1->SetVisible(true);
  Edit1->SetVisible(false);
  ADODataSet1->Close();
  for (TControl* control : std::initializer_list<TControl*>{SpeedButton1, Label10, Edit7, Button13})
    control->SetVisible(false);
  Edit7->Clear();

  const std::pair<TRadioButton*, Genre> genres[] = {
      {RadioButton1, Genre::Fiction},        {RadioButton2, Genre::Letters},
      {RadioButton3, Genre::TravelSketches}, {RadioButton4, Genre::Articles},
      {RadioButton5, Genre::Notebooks},
  };
  for (const auto& [button, genre] : genres) {
    if (!button->Checked()) continue;
    Edit2->Clear();
    if (genre == Genre::Fiction) {
      Edit1->SetVisible(true);
    } else {
      for (TControl* control :
           std::initializer_list<TControl*>{Edit1, Label8, ListBox2, Button17, Button18, Button22})
        control->SetVisible(false);
    }
    // With no letter selected no text is set: the selection held is reopened.
    if (const auto query = LetterAddressOrderQuery(genre, ListBox1->ItemIndex()))
      ADODataSet1->SetCommandText(*query);
  }
  ADODataSet1->Open();
  ShowReopenedEntry();
}
