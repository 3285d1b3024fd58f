/*
 * Builds a throwaway dictionary for window tests and drives the program's windows over it. The
 * constructor opens, and so creates, slovar.mdb in a temporary folder on one SQLite connection and
 * makes that folder current for the windows built afterwards. Exec, AddTable, RefuseUpdates and
 * ChangeElsewhere all write through that connection, while Stored reads on a fresh read-only
 * connection of its own. The destructor undoes the setup in reverse order: windows first, then the
 * connection, then the previous folder. TypeInto and ColourRuns work on a single control and do
 * not use the fixture.
 */
#include "DictionaryFixture.h"

#include <sqlite3.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>

#include <stdexcept>

#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"

// previousDir_ is taken before the folder changes. A failed open throws before setCurrent runs, so
// the folder never needs to be restored.
DictionaryFixture::DictionaryFixture() : previousDir_(QDir::currentPath()) {
  if (sqlite3_open(QFile::encodeName(dir_.filePath(QStringLiteral("slovar.mdb"))).constData(),
                   &db_) != SQLITE_OK)
    throw std::runtime_error("cannot create the test database");
  QDir::setCurrent(dir_.path());
}

DictionaryFixture::~DictionaryFixture() {
  // The windows go before the connection is closed and the folder restored, the reverse of how
  // they were set up.
  DestroyWindows();
  sqlite3_close(db_);
  QDir::setCurrent(previousDir_);
}

void DictionaryFixture::Exec(const QString& sql) {
  char* error = nullptr;
  // The whole text runs, every statement in it. On failure, SQLite's message is copied before its
  // buffer is freed, and a null message gives generic text.
  if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &error) != SQLITE_OK) {
    const std::string message = error ? error : "sqlite error";
    sqlite3_free(error);
    throw std::runtime_error(message);
  }
}

void DictionaryFixture::RefuseUpdates(const QString& table, const QString& reason,
                                      const QString& when) {
  // With when "NEW.Number = 5" this builds "CREATE TRIGGER refuse BEFORE UPDATE ON t WHEN
  // NEW.Number = 5 BEGIN SELECT RAISE(ABORT, 'нельзя'); END". The trigger always has the same
  // name, so a second call on the same database fails in Exec.
  Exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 %3 BEGIN "
                      "SELECT RAISE(ABORT, '%2'); END")
           .arg(table, reason, when.isEmpty() ? QString() : QStringLiteral("WHEN ") + when));
}

void DictionaryFixture::ChangeElsewhere(const QString& table, const QString& word,
                                        const QString& column, const QString& value) {
  sqlite3_stmt* s = nullptr;
  // Table and column are written into the SQL text, while value and word are bound. Every row with
  // that Word is updated, and matching no row still ends in SQLITE_DONE without an error.
  const QByteArray sql =
      QStringLiteral("UPDATE %1 SET %2 = ? WHERE Word = ?").arg(table, column).toUtf8();
  if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(db_));
  const QByteArray valueText = value.toUtf8();
  const QByteArray wordText = word.toUtf8();
  sqlite3_bind_text(s, 1, valueText.constData(), static_cast<int>(valueText.size()),
                    SQLITE_TRANSIENT);
  sqlite3_bind_text(s, 2, wordText.constData(), static_cast<int>(wordText.size()),
                    SQLITE_TRANSIENT);
  const int done = sqlite3_step(s);
  // The statement is finalized before the result is checked, so a failed step still releases it.
  sqlite3_finalize(s);
  if (done != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
}

QString DictionaryFixture::Stored(const QString& table, const QString& word,
                                  const QString& column) const {
  sqlite3* db = nullptr;
  // A new read-only connection on each call reads what is in the file now. A failed open can still
  // leave a handle, which is closed before the throw.
  if (sqlite3_open_v2(QFile::encodeName(dir_.filePath(QStringLiteral("slovar.mdb"))).constData(),
                      &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot read the test database");
  }
  sqlite3_stmt* s = nullptr;
  const QByteArray sql = QStringLiteral("SELECT %1 FROM %2 WHERE Word = ? ORDER BY rowid LIMIT 1")
                             .arg(column, table)
                             .toUtf8();
  // "<no row>" also stands when the statement cannot be prepared, for example for a missing table
  // or column, so Stored does not throw for those. A NULL value reads as an empty string.
  QString value = QStringLiteral("<no row>");
  if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) == SQLITE_OK) {
    const QByteArray wordText = word.toUtf8();
    sqlite3_bind_text(s, 1, wordText.constData(), static_cast<int>(wordText.size()),
                      SQLITE_TRANSIENT);
    if (sqlite3_step(s) == SQLITE_ROW)
      value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
  }
  // Finalizing a null statement after a failed prepare does nothing.
  sqlite3_finalize(s);
  sqlite3_close(db);
  return value;
}

void DictionaryFixture::AddTable(const QString& name, const std::vector<Entry>& rows,
                                 const QString& numberType) {
  // The columns follow the Entry fields in order. Passing numberType "TEXT", for example, lets
  // Number hold non-numeric text.
  Exec(QStringLiteral("CREATE TABLE %1 (Word TEXT, Address INTEGER, Context TEXT, "
                      "Number %2, Meaning TEXT, Frequency INTEGER, Freq INTEGER)")
           .arg(name, numberType));
  const QByteArray sql =
      QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, ?, ?)").arg(name).toUtf8();
  for (const Entry& row : rows) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr);
    auto bindText = [s](int i, const QString& text) {
      const QByteArray utf8 = text.toUtf8();
      sqlite3_bind_text(s, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    };
    // A null variant binds NULL and an int binds an integer; anything else binds as text. So
    // QVariant(5) stores 5, and QVariant(QString("5")) binds text '5', which an INTEGER column's
    // affinity stores as the integer 5.
    auto bindVariant = [&](int i, const QVariant& value) {
      if (value.isNull())
        sqlite3_bind_null(s, i);
      else if (value.typeId() == QMetaType::Int)
        sqlite3_bind_int64(s, i, value.toLongLong());
      else
        bindText(i, value.toString());
    };
    bindText(1, row.word);
    bindVariant(2, row.address);
    bindText(3, row.context);
    bindVariant(4, row.number);
    bindText(5, row.meaning);
    sqlite3_bind_int64(s, 6, row.frequency);
    sqlite3_bind_int64(s, 7, row.freq);
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_finalize(s);
  }
}

void DictionaryFixture::DestroyWindows() {
  // The windows are deleted in the reverse of their creation order. Each global is set to null, so
  // Restart followed by the destructor deletes nothing twice.
  for (TForm** form : {reinterpret_cast<TForm**>(&Form4), reinterpret_cast<TForm**>(&Form3),
                       reinterpret_cast<TForm**>(&Form2), reinterpret_cast<TForm**>(&Form1)}) {
    delete *form;
    *form = nullptr;
  }
}

TForm1* DictionaryFixture::Restart() {
  DestroyWindows();
  return CreateWindows();
}

TForm1* DictionaryFixture::CreateWindows() {
  // The windows are created in the order Form1 to Form4, and Form1 is returned as the main window.
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->CreateForm(Form4);
  return Form1;
}

void DictionaryFixture::Activate() {
  Form1->WindowActivated();
}

void DictionaryFixture::ClickFreeArea() {
  Form1->FreeAreaClicked();
}

void DictionaryFixture::ClickLetter(int index) {
  // The index is set first, then the selection is reported as the reader's own, as a click would
  // do.
  Form1->ListBox1->SetItemIndex(index);
  Form1->ListBox1->UserSelected();
}

void DictionaryFixture::ClickGenre(int genre) {
  TRadioButton* buttons[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3,
                             Form1->RadioButton4, Form1->RadioButton5};
  // Genre 1 is RadioButton1 and genre 5 is RadioButton5. click() emits the button's signals as a
  // real click does.
  static_cast<QAbstractButton*>(buttons[genre - 1]->Widget())->click();
}

void DictionaryFixture::PressNavigator(int button) {
  // The buttons are the navigator widget's tool-button children in findChildren order. A wrong
  // index or a disabled button throws, rather than the click being dropped without notice.
  const auto tools = Form1->DBNavigator1->Widget()->findChildren<QToolButton*>();
  if (button < 0 || button >= tools.size()) throw std::logic_error("no such navigator button");
  if (!tools[button]->isEnabled()) throw std::logic_error("navigator button disabled");
  tools[button]->click();
}

void TypeInto(TControl* edit, const QString& text) {
  // Selecting everything first makes the first typed character replace the whole text. Each
  // character is then a key press with Key_unknown that carries the character as its text.
  static_cast<QLineEdit*>(edit->Widget())->selectAll();
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit->Widget(), &press);
  }
}

std::vector<ColourRun> ColourRuns(TRichEdit* view) {
  std::vector<ColourRun> runs;
  for (QTextBlock block = view->Document()->begin(); block.isValid(); block = block.next()) {
    // A line break of the view ends the run before it.
    if (block != view->Document()->begin() && !runs.empty()) runs.back().text += u'\n';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // Text with no foreground set has a default brush, so it counts as black.
      const QColor colour = fragment.charFormat().foreground().color();
      if (!runs.empty() && runs.back().colour == colour)
        runs.back().text += fragment.text();
      else
        runs.push_back({fragment.text(), colour});
    }
  }
  return runs;
}
