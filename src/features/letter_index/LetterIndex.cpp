// The letter index: a click on a letter opens that letter's table in the checked genre and
// shows its first entry.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"

void TForm1::LetterTableSwitch(QString (*query)(const QString& table), int letterIndex) {
  if (letterIndex < 0 || letterIndex >= kLetterCount) return;
  const std::pair<TRadioButton*, Genre> genres[] = {
      {RadioButton1, Genre::Fiction},        {RadioButton2, Genre::Letters},
      {RadioButton3, Genre::TravelSketches}, {RadioButton4, Genre::Articles},
      {RadioButton5, Genre::Notebooks},
  };
  for (const auto& [button, genre] : genres)
    if (button->Checked()) ADODataSet1->SetCommandText(query(*LetterTable(genre, letterIndex)));
}

void TForm1::ListBox1Click(TObject* Sender) {
  LeaveExpandedView(*this);
  // Reset the controls of the other states; the filter goes off before the new table opens.
  Edit2->Clear();
  RichEdit1->Clear();
  ADODataSet1->SetFiltered(false);
  RadioGroup1->SetItemIndex(-1);
  RadioGroup2->SetItemIndex(-1);
  ListBox2->SetVisible(false);
  Label8->SetVisible(false);
  Memo4->SetVisible(false);
  ProgressBar1->SetVisible(false);
  Edit2->SetVisible(false);
  Button24->SetVisible(true);
  Memo2->SetVisible(false);
  RichEdit3->SetVisible(false);
  Edit6->SetVisible(false);
  Button17->SetVisible(false);
  Memo2->Clear();
  Button6->SetVisible(false);
  Button27->SetVisible(false);
  Button18->SetVisible(false);
  Button22->SetVisible(false);
  Button11->SetVisible(false);
  Edit2->Clear();
  ListBox3->SetVisible(false);
  SpeedButton1->SetVisible(false);
  Label10->SetVisible(false);
  Edit7->SetVisible(false);
  Button13->SetVisible(false);
  Edit7->Clear();
  Button14->SetVisible(false);
  Button4->SetVisible(true);
  Button16->SetVisible(false);
  Button15->SetVisible(false);

  const int letter = ListBox1->ItemIndex();
  if (letter >= 0 && letter < kLetterCount) {
    ADODataSet1->Close();
    LetterTableSwitch(&LetterBrowseQuery, letter);
    ADODataSet1->Open();
    RichEdit1->Clear();
    // Once the browse controls are revealed, a plain meaning number must not stay hidden
    // behind the label of the previous entry.
    if (Label1->Visible()) DBEdit3->SetVisible(true);
    UsageMarkLabels();
    RenderContextFull(false);
  }
  if (RadioButton1->Checked()) WorkTitleByAddress();
}
