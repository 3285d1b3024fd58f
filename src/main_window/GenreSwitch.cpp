// Genre switching: a genre button that becomes checked puts the window back into a neutral
// state on the genre's whole table, or on an empty selection for a genre without one.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/Exceptions.h"

namespace {

// Fiction and letters have a whole table of their own; the other genres have only their letter
// tables.
std::optional<QString> WholeGenreTable(Genre genre) {
  if (genre == Genre::Fiction) return QStringLiteral("bl");
  if (genre == Genre::Letters) return QStringLiteral("pisbaz");
  return std::nullopt;
}

}  // namespace

void TForm1::RadioButton1Click(TObject* Sender) {
  SwitchGenre();
}
void TForm1::RadioButton2Click(TObject* Sender) {
  SwitchGenre();
}
void TForm1::RadioButton3Click(TObject* Sender) {
  SwitchGenre();
}
void TForm1::RadioButton4Click(TObject* Sender) {
  SwitchGenre();
}
void TForm1::RadioButton5Click(TObject* Sender) {
  SwitchGenre();
}

void TForm1::SwitchGenre() {
  LeaveExpandedView(*this);
  Edit2->Clear();
  Edit1->Clear();
  Edit1->SetVisible(false);
  ListBox1->SetItemIndex(-1);
  RadioGroup1->SetItemIndex(-1);
  RadioGroup2->SetItemIndex(-1);
  RichEdit3->Clear();
  RichEdit3->SetVisible(false);
  Memo2->Clear();
  Memo2->SetVisible(false);
  for (TControl* control : std::initializer_list<TControl*>{
           Edit6, Edit7, Button6, ListBox2, ListBox3, Button13, Button14, Button15, Button16,
           Button17, Button18, Button22, Label8, Button27, Button24, Label10, SpeedButton1})
    control->SetVisible(false);
  try {
    DBMemo1->Clear();
    ADODataSet1->Close();
    // Without a whole table nothing is shown until a letter is chosen.
    if (const auto table = WholeGenreTable(CheckedGenre())) {
      ADODataSet1->SetCommandText(WholeGenreQuery(*table));
      ADODataSet1->Open();
    }
    const bool noRecord = !ADODataSet1->Active() || ADODataSet1->IsEmpty();
    StatusBar1->Panels()[0].SetText(noRecord ? QStringLiteral(" Новая запись")
                                             : QStringLiteral("Запись: 1"));
  } catch (const Exception&) {
    DisableDataControls();
  }
  RichEdit1->Clear();
  RenderContextBasic();
}
