// "Поиск по корпусу": the whole corpus of the checked genre, every letter table in one selection
// in headword order, unfiltered, with its first entry shown.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/TScreen.h"
#include "tables/CorpusQueries.h"

// Loads the checked genre's corpus and shows its first entry.
void TForm1::Button25Click(TObject* Sender) {
  const TCursorGuard cursor;  // the default cursor comes back on every path, errors included
  // Another entry comes: the expanded contexts and the work text of the entry left go.
  LeaveExpandedView(*this);
  LeaveWorkText();
  for (TControl* control : std::initializer_list<TControl*>{
           Button24, Button4, SpeedButton1, Label10, Edit7, Button13, Button14, Button15, Button16})
    control->SetVisible(false);
  RadioGroup1->SetItemIndex(-1);
  ListBox1->SetItemIndex(-1);

  if (RadioButton1->Checked()) {
    RichEdit1->Clear();
    Edit2->Clear();
    ADODataSet1->SetFiltered(false);
    ADODataSet1->Close();
    Edit1->Clear();
    Edit1->SetVisible(true);
    ShowMessage(kCorpusLoadTakesMinutesText);
    Screen->SetCursor(crHourGlass);
    ADODataSet1->SetCommandText(GenreCorpusQuery(Genre::Fiction));
  }
  if (RadioButton2->Checked()) {
    Edit2->Clear();
    RichEdit1->Clear();
    ADODataSet1->SetFiltered(false);
    ADODataSet1->Close();
    for (TControl* control :
         std::initializer_list<TControl*>{ListBox2, Label8, Button17, Button18, Button22, Edit1})
      control->SetVisible(false);
    ShowMessage(kCorpusLoadTakesMinutesText);
    Screen->SetCursor(crHourGlass);
    ADODataSet1->SetCommandText(GenreCorpusQuery(Genre::Letters));
  }
  const std::pair<TRadioButton*, Genre> quietGenres[] = {
      {RadioButton3, Genre::TravelSketches},
      {RadioButton4, Genre::Articles},
      {RadioButton5, Genre::Notebooks},
  };
  for (const auto& [button, genre] : quietGenres) {
    if (!button->Checked()) continue;
    Edit2->Clear();
    RichEdit1->Clear();
    ADODataSet1->SetFiltered(false);
    ADODataSet1->Close();
    for (TControl* control :
         std::initializer_list<TControl*>{Edit1, Label8, ListBox2, Button17, Button18, Button22})
      control->SetVisible(false);
    Screen->SetCursor(crHourGlass);
    ADODataSet1->SetCommandText(GenreCorpusQuery(genre));
  }

  ADODataSet1->Open();
  DBEdit3->SetVisible(true);
  Edit2->SetVisible(false);
  if (ADODataSet1->RecordCount() == 0) ShowMessage(kNoRecordsInCorpusText);
  RichEdit1->Clear();
  UsageMarkLabels();
  if (RadioButton1->Checked()) WorkTitleByAddress();
  RenderContextBasic();
}
