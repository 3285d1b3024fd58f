// "Расширить" in the letter browse and in a search result: the entry's context between the
// contexts at the addresses just before and just after it, with the rendered context laid over
// the middle one.
#include "features/expansion/ExpansionSteps.h"
#include "main_window/MainWindow.h"
#include "platform/rtl/SysUtils.h"
#include "tables/AddressTables.h"

namespace {

// Without a current entry (at the end of the corpus the following address holds none) there is
// nothing to expand around, and the view stays as it is.
bool HasEntryToExpand(TForm1& form) {
  return !form.DBEdit2->Text().isEmpty();
}

// An expansion from the expanded view moves on around the following entry; the return still
// goes back to the entry the first expansion started from.
void SaveEntryOfFirstExpansion(TForm1& form) {
  if (!InExpandedView(form)) ExpandSavedRecNo = form.ADODataSet1->RecNo();
}

QString CurrentContext(TForm1& form) {
  return form.ADODataSet1->FieldByName(QStringLiteral("Context"))->AsString();
}

// Fills Memo1 with the contexts at the current address less one, at the address itself (read
// from the selected letter's table) and at the address plus one, and leaves the data set on the
// last of them. The addresses pass between the steps as the texts of Edit1, Edit3 and Edit2.
void ShowNeighbouringContexts(TForm1& form) {
  const int address = StrToInt(form.DBEdit2->Text());
  form.Edit1->SetText(QString::number(address - 1));
  form.Edit1->SetVisible(false);
  form.Edit2->SetText(QString::number(address + 1));
  form.Edit3->SetText(QString::number(address));

  TADODataSet& data = *form.ADODataSet1;
  const QString addressTable = AddressTable(form.CheckedGenre());
  data.Close();
  SetQuery(data, AddressTableQuery(addressTable, form.Edit1->Text()));
  data.Open();
  form.Memo1->SetText(CurrentContext(form));
  data.Close();
  // With no letter selected the query of the previous address stays and is read again.
  if (const auto letterTable = LetterTable(form.CheckedGenre(), form.ListBox1->ItemIndex()))
    SetQuery(data, AddressTableQuery(*letterTable, form.Edit3->Text()));
  data.Open();
  form.Memo1->Lines()->Add(QString(20, QLatin1Char('\t')));
  form.Memo1->Lines()->Add(CurrentContext(form));
  data.Close();
  SetQuery(data, AddressTableQuery(addressTable, form.Edit2->Text()));
  data.Open();
  form.Memo1->Lines()->Add(QString(19, QLatin1Char('\t')));
  form.Memo1->Lines()->Add(CurrentContext(form));
}

}  // namespace

// "Расширить" of the letter browse: the neighbouring contexts, with "Вернуться к записи" to
// come back to the entry.
void TForm1::Button4Click(TObject* Sender) {
  if (!HasEntryToExpand(*this)) return;
  SaveEntryOfFirstExpansion(*this);
  DBNavigator1->SetVisible(false);
  ExpandedContextLayout(*this);
  Edit1->SetVisible(true);
  Memo1->Clear();
  Button1->SetVisible(true);
  Button3->SetVisible(false);
  Memo1->SetVisible(true);
  ShowNeighbouringContexts(*this);
}

// "Расширить" of a search result: the neighbouring contexts; the way back is the search
// group's own return.
void TForm1::Button14Click(TObject* Sender) {
  if (!HasEntryToExpand(*this)) return;
  SaveEntryOfFirstExpansion(*this);
  DBNavigator1->SetVisible(false);
  Edit1->Clear();
  ExpandedContextLayout(*this);
  Edit1->SetVisible(false);
  Memo1->Clear();
  Button1->SetVisible(false);
  Button3->SetVisible(false);
  Memo1->SetVisible(true);
  ShowNeighbouringContexts(*this);
}
