// Start-up, the main window's definition, the screen rule and shutdown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRandomGenerator>

#include "DictionaryFixture.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"

namespace {

// The six data edits, the memo and the navigator, checked together for their enabled state by the
// load tests.
std::vector<TControl*> DataControls() {
  return {Form1->DBEdit1, Form1->DBEdit2, Form1->DBEdit3, Form1->DBEdit4,
          Form1->DBEdit5, Form1->DBEdit6, Form1->DBMemo1, Form1->DBNavigator1};
}

TEST(StartUp, LoadsTheFictionTableOnceAndWritesTheStatusWithoutLeadingBlank) {
  DictionaryFixture fixture;
  // Rows are added out of order so that "АЗ" showing first can only come from the ordered load,
  // not from insertion order.
  fixture.AddTable("bl", {{"БЫЛЬ", 40, "*быль", 2}, {"АЗ", 35, "*аз", 1}});
  fixture.CreateWindows();
  // Creating the windows does not open the data set; the load waits for the first activation.
  EXPECT_FALSE(Form1->ADODataSet1->Active());

  fixture.Activate();
  // Records are sorted by Word, then Number, Meaning and Address.
  EXPECT_EQ(Form1->ADODataSet1->CommandText(),
            "SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Form1->DBEdit1->Text(), "АЗ");
  // The status has no leading blank here, unlike the " Новая запись" of an empty table.
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), "Запись: 1");
  EXPECT_FALSE(Form1->Edit2->Visible());

  // A later activation (after a modal window) does not reload.
  Form1->ADODataSet1->Next();
  // After Next moved to "БЫЛЬ", a reload would go back to "АЗ" at record 1. Still showing "БЫЛЬ"
  // proves this activation did not reopen, and it shows no message either.
  fixture.Activate();
  EXPECT_EQ(Form1->DBEdit1->Text(), "БЫЛЬ");
  EXPECT_TRUE(fixture.script.Messages.empty());
}

TEST(StartUp, EmptyFictionTableShowsNoRecord) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {});
  fixture.CreateWindows();
  fixture.Activate();
  // An empty but readable table keeps its leading blank in the status and leaves every data
  // control enabled, unlike a load that fails.
  EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Новая запись");
  for (TControl* control : DataControls()) EXPECT_TRUE(control->Enabled());
}

// The reader selects the whole text of a data edit and types over it.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A seeded generator gives the same bytes on every run, so each damaged file is the same from run
// to run.
QByteArray Noise(int size, quint32 seed) {
  QRandomGenerator generator(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(generator.bounded(256));
  return bytes;
}

// A database that cannot serve the start-up load: the reason is told once, in a box naming the
// file (or the table), the data controls stay disabled, and the next open that succeeds enables
// them again.
TEST(StartUp, FailedLoadIsToldOnceAndAGoodOpenEnablesTheControls) {
  // Each value names one way the file is damaged. NoFictionTable and WrongColumns leave the bytes
  // intact and spoil the content instead.
  enum Damage { Missing, Empty, RandomBytes, CutSqlite, NoFictionTable, WrongColumns, JetGarbage };
  const struct {
    const char* what;
    Damage damage;
    const char* messagePart;
  } cases[] = {
      {"missing", Missing, "Could not find file '"},
      {"empty", Empty, "slovar.mdb': not an Access or SQLite file"},
      {"random bytes", RandomBytes, "slovar.mdb': not an Access or SQLite file"},
      {"cut SQLite", CutSqlite, "slovar.mdb is incomplete or damaged"},
      {"no bl", NoFictionTable, "table or query 'bl' in the database file '"},
      {"wrong columns", WrongColumns, "Word"},
      {"Jet header with garbage", JetGarbage, "slovar.mdb is incomplete or damaged"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DictionaryFixture fixture;
    // No table named bl is ever added. For NoFictionTable that absence is the damage itself, and
    // blb's "БАЛ" is what the good open is later checked against.
    fixture.AddTable("blb", {{"БАЛ", 40, "*бал", 1}});
    for (int i = 0; i < 6; ++i) fixture.AddTable(QStringLiteral("filler%1").arg(i), {});
    if (c.damage == WrongColumns) fixture.Exec("CREATE TABLE bl (Headword TEXT, Place INTEGER)");
    const QString path = fixture.Dir() + "/slovar.mdb";
    // Kept before any damage and written back after the failed load, so the later open meets a
    // whole file.
    const QByteArray good = FileBytes(path);
    switch (c.damage) {
      case Missing:
        QFile::remove(path);
        break;
      case Empty:
        WriteFile(path, {});
        break;
      case RandomBytes:
        WriteFile(path, Noise(5000, 3));
        break;
      case CutSqlite:
        // Half of the good file is kept. It still starts like a database but lacks the rest, so
        // the message says incomplete or damaged rather than not a database.
        WriteFile(path, good.left(good.size() / 2));
        break;
      case JetGarbage:
        // A 24-byte header plus noise makes 4 * 4096 = 16384 bytes in all. The noise uses seed 4,
        // so it differs from the RandomBytes case.
        WriteFile(path,
                  QByteArray("\0\1\0\0Standard Jet DB\0\1\0\0\0", 24) + Noise(4 * 4096 - 24, 4));
        break;
      case NoFictionTable:
      case WrongColumns:
        break;
    }
    fixture.CreateWindows();
    fixture.Activate();
    // Exactly one box: the failure is reported once, not again by later parts of the load.
    ASSERT_EQ(fixture.script.Messages.size(), 1u);
    const TMessageRecord& box = fixture.script.Messages[0];
    EXPECT_EQ(box.Kind, TMessageKind::Error);
    EXPECT_TRUE(box.Text.contains(QString::fromUtf8(c.messagePart))) << box.Text.toStdString();
    // Behind the message the display is empty and says so.
    EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Новая запись");
    EXPECT_TRUE(Form1->RichEdit1->Text().isEmpty());
    for (TControl* control : DataControls()) EXPECT_FALSE(control->Enabled());

    // After the good bytes are restored, the open started by the letter click must add no message,
    // keeping the count at one, and must enable every data control again.
    WriteFile(path, good);
    fixture.ClickFreeArea();
    fixture.ClickLetter(1);
    EXPECT_EQ(fixture.script.Messages.size(), 1u);
    EXPECT_EQ(Form1->DBEdit1->Text(), "БАЛ");
    for (TControl* control : DataControls()) EXPECT_TRUE(control->Enabled());
  }
}

TEST(StartUp, WindowDefinition) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {});
  fixture.CreateWindows();
  EXPECT_EQ(Form1->Caption(), "Словарь языка Е. Л. Норвина");
  EXPECT_EQ(Form1->WindowState(), wsMaximized);
  EXPECT_EQ(Form1->ListBox1->Items()->Count(), 28);
  EXPECT_EQ(Form1->ListBox1->Items()->Strings(22), "Ч");
  // An index of -1 means nothing is selected. No letter and no radio item is chosen at start.
  EXPECT_EQ(Form1->ListBox1->ItemIndex(), -1);
  EXPECT_EQ(Form1->ListBox2->Items()->Count(), 1254);
  // ListBox2 has 1254 items, and the last one, at index 1253, is an empty string.
  EXPECT_EQ(Form1->ListBox2->Items()->Strings(1253), "");
  EXPECT_TRUE(Form1->RadioButton1->Checked());
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), -1);
  EXPECT_EQ(Form1->RadioGroup2->ItemIndex(), -1);
  // Only the genre buttons, the letter list and the status bar are visible at start.
  for (TControl* control : std::initializer_list<TControl*>{
           Form1->DBEdit1, Form1->RichEdit1, Form1->DBNavigator1, Form1->Button4, Form1->Edit1,
           Form1->Edit2, Form1->Memo1, Form1->Memo2, Form1->RadioGroup1, Form1->Button16})
    EXPECT_FALSE(control->Visible());
  EXPECT_TRUE(Form1->StatusBar1->Visible());
  EXPECT_TRUE(Form1->DBEdit2->ReadOnly());
  EXPECT_FALSE(Form1->DBEdit1->ReadOnly());
  // Edit2 and Form2's Edit1 keep their component names as text until code sets them.
  EXPECT_EQ(Form1->Edit2->Text(), "Edit2");
  EXPECT_EQ(Form1->Memo2->Color(), Form1->Color());
  EXPECT_EQ(Form2->Caption(), "Найти");
  EXPECT_EQ(Form2->Edit1->Text(), "Edit1");
  EXPECT_FALSE(Form2->Button1->Enabled());
}

TEST(StartUp, EnteringTheHeadwordFieldByKeyboardSelectsNothing) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 35, "*аз", 1}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();
  // Both edits get a tab focus-in. DBEdit4 serves as the control case, showing that the event
  // itself selects the whole text.
  for (TEdit* edit : {Form1->DBEdit1, Form1->DBEdit4}) {
    QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(edit->Widget(), &tab);
  }
  ASSERT_EQ(Form1->DBEdit1->Text(), "АЗ");
  EXPECT_FALSE(qobject_cast<QLineEdit*>(Form1->DBEdit1->Widget())->hasSelectedText());
  // The other fields keep the platform's select-all on entry.
  EXPECT_TRUE(qobject_cast<QLineEdit*>(Form1->DBEdit4->Widget())->hasSelectedText());
}

TEST(StartUp, ConnectionStringHasTheNineteenKeysInOrder) {
  const QString text = MainConnectionString("secret");
  const QStringList parts = text.split(';');
  // Exactly 19 parts means no value holds a ';' and there is no trailing ';', which would add an
  // empty twentieth part.
  ASSERT_EQ(parts.size(), 19);
  EXPECT_EQ(parts[0], "Provider=Microsoft.Jet.OLEDB.4.0");
  EXPECT_EQ(parts[1], "Password=\"\"");
  EXPECT_EQ(parts[3], "Data Source=slovar.mdb");
  // The argument goes only into the database-password key, quoted. The plain Password key stays an
  // empty quoted value.
  EXPECT_EQ(parts[8], "Jet OLEDB:Database Password=\"secret\"");
  EXPECT_EQ(parts[18], "Jet OLEDB:SFP=False");
}

TEST(Shutdown, ClosingPostsAPendingEditAndOnlyThen) {
  DictionaryFixture fixture;
  fixture.AddTable("bl", {{"АЗ", 35, "*аз", 1}});
  fixture.CreateWindows();
  fixture.Activate();
  fixture.ClickFreeArea();

  // The change is made in edit state and never posted. Only the close can write it.
  Form1->ADODataSet1->Edit();
  Form1->ADODataSet1->FieldByName("Meaning")->SetAsString("новое");
  // FormClose takes the action by reference; caFree is just a starting value.
  TCloseAction action = caFree;
  Form1->FormClose(Form1, action);
  EXPECT_FALSE(Form1->ADODataSet1->Active());

  // Reopening reads from the database, so "новое" can only be there if the close posted the edit.
  Form1->ADODataSet1->Open();
  EXPECT_EQ(Form1->ADODataSet1->FieldByName("Meaning")->AsString(), "новое");
}

}  // namespace
