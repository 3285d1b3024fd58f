// "Расширить" in the letter browse and in a search result: the entry's context between the
// contexts at the addresses just before and just after it, with the rendered context laid over
// the middle one. The selection stays on the entry: the neighbours are read beside it, so every
// field, the mark, the title and the status bar go on showing the entry expanded.
#include "main_window/MainWindow.h"
#include "platform/data/TADODataSet.h"
#include "tables/AddressTables.h"

namespace {

// The context stored at `address` in the genre's address table, read as the entry's own
// selection would read it: a filter in force there applies here too, and a row it excludes
// counts as absent. Empty when no row has that address.
QString ContextAt(TForm1& form, const QString& table, int address) {
  TADODataSet rows;
  rows.SetName(form.ADODataSet1->Name());
  rows.SetConnection(form.ADOConnection1.get());
  const BoundQuery query = AddressTableQuery(table, QString::number(address));
  rows.SetCommandText(query.text);
  rows.SetParameters(query.parameters);
  rows.SetFilter(form.ADODataSet1->Filter());
  rows.SetFiltered(form.ADODataSet1->Filtered());
  rows.Open();
  return rows.IsEmpty() ? QString() : rows.FieldByName(QStringLiteral("Context"))->AsString();
}

}  // namespace

void TForm1::ExpandContext(const StateRow& row) {
  if (!SelectionOpen()) return;
  // Without a current entry, or an entry without an address, there is nothing to expand around.
  bool isNumber = false;
  const int address = DBEdit2->Text().toInt(&isNumber);
  if (ADODataSet1->IsEmpty() || !isNumber) return;

  const QString table = AddressTable(CheckedGenre());
  const QString before = ContextAt(*this, table, address - 1);
  const QString after = ContextAt(*this, table, address + 1);
  Memo1->SetText(before);
  Memo1->Lines()->Add(QString(20, QLatin1Char('\t')));
  Memo1->Lines()->Add(ADODataSet1->FieldByName(QStringLiteral("Context"))->AsString());
  Memo1->Lines()->Add(QString(19, QLatin1Char('\t')));
  Memo1->Lines()->Add(after);
  EnterState(row);
  ShowEntry();
}

// "Расширить" of the letter browse, with "Вернуться к записи" to come back to the entry.
void TForm1::Button4Click(TObject* Sender) {
  ExpandContext(Rows::Button4Click);
}

// "Расширить" of a search result, with the search group's own return.
void TForm1::Button14Click(TObject* Sender) {
  ExpandContext(Rows::Button14Click);
}
