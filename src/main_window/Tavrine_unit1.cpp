/*
 * Holds the main window's construction, its start-up load and close, the connection string for its
 * database and the globals shared by the context view. The constructor creates and binds the
 * controls before sizing the window to the screen. FormActivate runs the start-up query, and when
 * that open throws, DisableDataControls switches the data controls and the navigator off.
 * FormClose posts only an edit in progress before it closes the data set.
 */
#include "main_window/Tavrine_unit1.h"

#include <utility>

#include "platform/rtl/Exceptions.h"

TForm1* Form1 = nullptr;

QString ContextLine;
std::int32_t ContextCharPos = 0;
std::int32_t ContextLineIndex = 0;
std::int32_t ContextLineCount = 0;
std::int32_t ContextLineLength = 0;
std::int32_t ExpandSavedRecNo = 0;

// Writes each pair as key=value and joins them with semicolons in the array's order. Only the
// database password goes through ConnectionStringValue; every other value is written as it stands,
// and the two-quote string gives a key an empty quoted value.
QString MainConnectionString(const QString& databasePassword) {
  const QString empty = QStringLiteral("\"\"");
  const std::pair<const char*, QString> keys[] = {
      {"Provider", QStringLiteral("Microsoft.Jet.OLEDB.4.0")},
      {"Password", empty},
      {"User ID", QStringLiteral("Admin")},
      {"Data Source", QStringLiteral("slovar.mdb")},
      {"Mode", QStringLiteral("Share Deny None")},
      {"Extended Properties", empty},
      {"Jet OLEDB:System database", empty},
      {"Jet OLEDB:Registry Path", empty},
      {"Jet OLEDB:Database Password", ConnectionStringValue(databasePassword)},
      {"Jet OLEDB:Engine Type", QStringLiteral("5")},
      {"Jet OLEDB:Database Locking Mode", QStringLiteral("1")},
      {"Jet OLEDB:Global Partial Bulk Ops", QStringLiteral("2")},
      {"Jet OLEDB:Global Bulk Transactions", QStringLiteral("1")},
      {"Jet OLEDB:New Database Password", empty},
      {"Jet OLEDB:Create System Database", QStringLiteral("False")},
      {"Jet OLEDB:Encrypt Database", QStringLiteral("False")},
      {"Jet OLEDB:Don't Copy Locale on Compact", QStringLiteral("False")},
      {"Jet OLEDB:Compact Without Replica Repair", QStringLiteral("False")},
      {"Jet OLEDB:SFP", QStringLiteral("False")},
  };
  QStringList parts;
  // For example, the first pair becomes "Provider=Microsoft.Jet.OLEDB.4.0", and the parts are
  // joined as "Provider=...;Password=\"\";...".
  for (const auto& [key, value] : keys) parts << QString::fromLatin1(key) + '=' + value;
  return parts.join(';');
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  CreateComponents();
  BindEvents();

  // Resets the shared saved record number for each new window, so nothing is carried over from an
  // earlier one.
  ExpandSavedRecNo = 0;
  SetWidth(Screen->Width());
  SetHeight(Screen->Height());
  // ListBox1 moves to a left edge of 1100 only on screens wider than 1036 pixels; otherwise it
  // keeps its default place.
  if (Screen->Width() > 1036) ListBox1->SetLeft(1100);
  SetWindowState(wsMaximized);
}

TForm1::~TForm1() {
  // The controls go first, while the data set and the data source they are linked to live.
  DestroyComponents();
}

// The start-up load: the fiction table, once per run.
void TForm1::FormActivate(TObject* Sender) {
  try {
    DBMemo1->Clear();
    ADODataSet1->Close();
    ADODataSet1->SetCommandText(WholeGenreQuery(QStringLiteral("bl")));
    ADODataSet1->Open();
    Edit2->SetVisible(false);
    // An empty table has no record 1: the open has already said " Новая запись".
    if (ADODataSet1->RecNo() != -1) StatusBar1->Panels()[0].SetText(QStringLiteral("Запись: 1"));
  } catch (const Exception&) {
    // The controls stay disabled until a later successful open; ADODataSet1AfterOpen then enables
    // the data controls again.
    DisableDataControls();
  }
}

// Saves a pending edit of the current record, then closes the selection.
void TForm1::FormClose(TObject* Sender, TCloseAction& Action) {
  if (ADODataSet1->State() == dsEdit) ADODataSet1->UpdateBatch();
  ADODataSet1->Close();
}

void TForm1::DisableDataControls() {
  for (TControl* control : std::initializer_list<TControl*>{DBEdit1, DBEdit2, DBEdit3, DBEdit4,
                                                            DBEdit5, DBEdit6, DBMemo1})
    control->SetEnabled(false);
  DBNavigator1->SetEnabled(false);
}

Genre TForm1::CheckedGenre() const {
  if (RadioButton1->Checked()) return Genre::Fiction;
  if (RadioButton2->Checked()) return Genre::Letters;
  if (RadioButton3->Checked()) return Genre::TravelSketches;
  if (RadioButton4->Checked()) return Genre::Articles;
  if (RadioButton5->Checked()) return Genre::Notebooks;
  return Genre::Fiction;  // the window always has one genre checked
}
