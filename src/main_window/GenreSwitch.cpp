// Genre switching: a genre button that becomes checked puts the window back into a neutral
// state on the genre's whole table, or on an empty selection for a genre without one.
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
  if (!LeaveEntry(Rows::SwitchGenre)) return;
  try {
    DBMemo1->Clear();
    // Without a whole table nothing is shown until a letter is chosen.
    if (const auto table = WholeGenreTable(CheckedGenre())) {
      OpenSelection(BoundQuery{WholeGenreQuery(*table), {}});
    } else {
      ADODataSet1->Close();
    }
    ShowEntry();
    if (ADODataSet1->RecNo() != -1) StatusBar1->Panels()[0].SetText(QStringLiteral("Запись: 1"));
  } catch (const Exception&) {
    DisableDataControls();
  }
}
