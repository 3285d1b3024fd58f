// A dictionary in a temporary folder for window tests: an SQLite slovar.mdb with entry tables
// made by the test, the folder made current, and the program's windows built on it.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QVariant>

#include <memory>
#include <vector>

#include "platform/vcl/ModalSeam.h"
#include "support/QtPrinters.h"

class TForm1;
struct sqlite3;

struct Entry {
  QString word;
  QVariant address;  // null for a record without an address
  QString context;
  QVariant number;  // an int, a text or null
  QString meaning = QStringLiteral("значение");
  qint64 frequency = 3;
  qint64 freq = 1;
};

// One run of equally coloured text in a rich-text view.
struct ColourRun {
  QString text;
  QColor colour;
  bool operator==(const ColourRun&) const = default;
};

class DictionaryFixture {
 public:
  DictionaryFixture();
  ~DictionaryFixture();

  // Creates an entry table with the columns of the entry row in order; Number is an integer
  // column unless another type is given.
  void AddTable(const QString& name, const std::vector<Entry>& rows,
                const QString& numberType = QStringLiteral("INTEGER"));
  void Exec(const QString& sql);
  // The database refuses every update of the table, naming `reason`, as a protected record is;
  // with `when`, an SQL condition on the row as it would be (NEW), only the updates that meet it.
  void RefuseUpdates(const QString& table, const QString& reason = QStringLiteral("нельзя"),
                     const QString& when = {});
  // Another program writes `value` into `column` of the rows of `word` in `table` while the
  // program runs.
  void ChangeElsewhere(const QString& table, const QString& word, const QString& column,
                       const QString& value);
  // What the file holds now in `column` of the first row of `word` in `table`, read on a
  // connection of its own (the program's may still hold a file that was replaced); "<no row>"
  // when there is none.
  QString Stored(const QString& table, const QString& word, const QString& column) const;
  QString Dir() const { return dir_.path(); }

  // Builds Form1..Form4 as the program does; the main window is not shown.
  TForm1* CreateWindows();
  // Destroys the windows and builds them again on the same folder, as a new run of the program.
  TForm1* Restart();
  // The first activation of the main window (the start-up load).
  void Activate();
  // The reader's actions.
  void ClickFreeArea();
  void ClickLetter(int index);
  void ClickGenre(int genre);       // 1..5
  void PressNavigator(int button);  // nbFirst..nbLast

  // Answers modal windows and records message boxes for the fixture's lifetime.
  TModalScript script;

 private:
  void DestroyWindows();

  QTemporaryDir dir_;
  QString previousDir_;
  sqlite3* db_ = nullptr;
};

// Types `text` over the whole text of an edit, as key presses with text (the way a keyboard
// layout delivers Cyrillic).
void TypeInto(class TControl* edit, const QString& text);

// The text of a rich-text view as runs of one colour each; a line break ends the run before it.
std::vector<ColourRun> ColourRuns(class TRichEdit* view);

inline const QColor kRed(255, 0, 0);
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
