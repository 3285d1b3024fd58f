#include "main_window/MainWindow.h"

#include "main_window/Messages.h"
#include "main_window/ReadFiles.h"

#include <utility>

#include "platform/rtl/Exceptions.h"

TForm1* Form1 = nullptr;

QString ContextLine;
std::int32_t ContextCharPos = 0;
std::int32_t ContextLineIndex = 0;
std::int32_t ContextLineCount = 0;
std::int32_t ContextLineLength = 0;

QString MainConnectionString(const QString& databasePassword) {
  const QString empty = QStringLiteral("\"\"");
  const std::pair<const char*, QString> keys[] = {
      {"Provider", QStringLiteral("Microsoft.Jet.OLEDB.4.0")},
      {"Password", empty},
      {"User ID", QStringLiteral("Admin")},
      {"Data Source", kDatabaseFile},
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
  for (const auto& [key, value] : keys) parts << QString::fromLatin1(key) + '=' + value;
  return parts.join(';');
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner) {
  CreateComponents();
  BindEvents();
  ReadFiles = ProtectWindowReads(*ADOConnection1);

  SetWidth(Screen->Width());
  SetHeight(Screen->Height());
  if (Screen->Width() > 1036) ListBox1->SetLeft(1100);
  // Where the letters keep their designed place, the work-title link would lie over the first
  // of them; it ends where they begin.
  if (Edit1->Left() + Edit1->Width() > ListBox1->Left())
    Edit1->SetWidth(ListBox1->Left() - Edit1->Left());
  SetWindowState(wsMaximized);
}

TForm1::~TForm1() {
  // The controls go first, while the data set and the data source they are linked to live.
  DestroyComponents();
}

// The start-up load: the fiction table, once per run. A failure is told once, by the error's
// own text, which names the database file, so that the window does not stay empty unexplained;
// the display is empty behind the message.
void TForm1::FormActivate(TObject* Sender) {
  EnterState(Rows::FormActivate);
  try {
    DBMemo1->Clear();
    OpenSelection(BoundQuery{StartUpQuery(), {}});
    ShowEntry();
    // An empty table has no record 1: the display has said " Новая запись".
    if (ADODataSet1->RecNo() != -1) StatusBar1->Panels()[0].SetText(QStringLiteral("Запись: 1"));
  } catch (const Exception& e) {
    DisableDataControls();
    Application->ShowException(e);
  }
}

// Saves a pending edit of the current record, then closes the selection. An edit that cannot be
// saved (a read-only or replaced database, a deleted record, a value its column refuses) is
// reported with the question whether to close without it; otherwise the window stays open in the
// edit.
void TForm1::FormClose(TObject* Sender, TCloseAction& Action) {
  if (!SavePendingEdit(EditQuestion::Close)) {
    Action = caNone;
    return;
  }
  ADODataSet1->Close();
}

bool TForm1::SaveEditForSession() {
  if (ADODataSet1->State() != dsEdit) return true;
  if (!SavePendingEdit(EditQuestion::Session)) return false;
  // Saved or given up: the entry shows as it is stored, as after the save before an export. An
  // edit kept unasked stays on screen as it is.
  if (ADODataSet1->State() != dsEdit) ShowEntry();
  return true;
}

void TForm1::SaveEditWithoutWindow() noexcept {
  // A change made elsewhere that the reader has not answered about is not written over.
  if (ADODataSet1->State() != dsEdit || unansweredChange_) return;
  // The controls are not told of the save: they could not be drawn any more.
  ADODataSet1->DisableControls();
  try {
    ADODataSet1->Post();
  } catch (...) {
    // Refused: there is nobody to tell, and the database has not been written.
  }
}

// The data controls stay disabled while the data set has nothing to show; the next open that
// succeeds enables them again (ADODataSet1AfterOpen).
void TForm1::DisableDataControls() {
  for (TControl* control : DataControls()) control->SetEnabled(false);
}

std::vector<TControl*> TForm1::DataControls() const {
  return {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBMemo1, DBNavigator1};
}

std::array<std::pair<TRadioButton*, Genre>, 5> TForm1::GenreButtons() const {
  return {{{RadioButton1, Genre::Fiction},
           {RadioButton2, Genre::Letters},
           {RadioButton3, Genre::TravelSketches},
           {RadioButton4, Genre::Articles},
           {RadioButton5, Genre::Notebooks}}};
}

Genre TForm1::CheckedGenre() const {
  for (const auto& [button, genre] : GenreButtons())
    if (button->Checked()) return genre;
  return Genre::Fiction;  // the window always has one genre checked
}
