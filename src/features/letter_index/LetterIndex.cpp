// The letter index: a click on a letter opens that letter's table in the checked genre and
// shows its first entry.
#include "main_window/MainWindow.h"

std::optional<BoundQuery> TForm1::LetterTableSwitch(QString (*query)(const QString& table),
                                                    int letterIndex) const {
  const auto table = LetterTable(CheckedGenre(), letterIndex);
  if (!table) return std::nullopt;
  return BoundQuery{query(*table), {}};
}

// The filter goes off before the new table opens (the row drops it): a letter is always browsed
// whole.
void TForm1::ListBox1Click(TObject* Sender) {
  const auto query = LetterTableSwitch(&LetterBrowseQuery, ListBox1->ItemIndex());
  if (!query) return;
  if (!LeaveEntry(Rows::ListBox1Click)) return;
  OpenSelection(query);
  ShowEntry();
}
