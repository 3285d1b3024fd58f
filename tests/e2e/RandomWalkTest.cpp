// A random walk over the main window on the bundled sample data: thousands of the reader's
// actions in random order with random valid arguments, each checked for what a reader may rely
// on whatever came before (ScreenChecks.h), and the database written only with what was typed,
// each typed text into one row. A failure prints the seed and the actions that led to it;
// TAVRINE_WALK_SEED and TAVRINE_WALK_STEPS replay it, or run a longer walk by hand. Run at the
// screen sizes of the test platform (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "DictionaryFixture.h"
#include "SampleWindows.h"
#include "ScreenChecks.h"
#include "dialogs/FindDialog.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/vcl/DesktopWindows.h"
#include "platform/vcl/TSaveDialog.h"

namespace {

// Every row of every table of the database, as text by column, by table and row id.
struct DatabaseRows {
  std::map<QString, QStringList> columns;
  std::map<QString, std::map<qint64, QStringList>> rows;
};

DatabaseRows ReadDatabase(const QString& path) {
  DatabaseRows database;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
      SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return database;
  }
  QStringList names;  // the columns of the last query
  const auto query = [&](const QString& sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    names.clear();
    for (int c = 0; statement && c < sqlite3_column_count(statement); ++c)
      names << QString::fromUtf8(sqlite3_column_name(statement, c));
    while (statement && sqlite3_step(statement) == SQLITE_ROW) row(statement);
    sqlite3_finalize(statement);
  };
  const auto text = [](sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return QStringLiteral("<null>");
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
  };
  QStringList tables;
  query("SELECT name FROM sqlite_master WHERE type = 'table'",
        [&](sqlite3_stmt* statement) { tables << text(statement, 0); });
  for (const QString& table : tables) {
    auto& rows = database.rows[table];
    query("SELECT rowid, * FROM \"" + table + "\"", [&](sqlite3_stmt* statement) {
      QStringList values;
      for (int c = 1; c < sqlite3_column_count(statement); ++c) values << text(statement, c);
      rows[sqlite3_column_int64(statement, 0)] = values;
    });
    database.columns[table] = names.mid(1);
  }
  sqlite3_close(db);
  return database;
}

// What the reader typed into the entry's fields, by column.
using Typed = std::map<QString, std::set<QString>>;

// The database after the walk against before it: a row changes only in a column the reader typed
// into, to a text typed there, and a text that names its step lands in one row at most.
QStringList DatabaseFaults(const DatabaseRows& before, const DatabaseRows& after,
                           const Typed& typed) {
  QStringList faults;
  std::map<QString, int> landed;
  for (const auto& [table, rows] : before.rows) {
    const auto now = after.rows.find(table);
    if (now == after.rows.end() || now->second.size() != rows.size()) {
      faults << "rows of " + table + " added or removed";
      continue;
    }
    const QStringList& columns = before.columns.at(table);
    for (const auto& [id, values] : rows) {
      const auto row = now->second.find(id);
      if (row == now->second.end()) {
        faults << QStringLiteral("row %1 of %2 is gone").arg(id).arg(table);
        continue;
      }
      for (int c = 0; c < values.size(); ++c) {
        if (row->second[c] == values[c]) continue;
        const auto column = typed.find(columns[c]);
        if (column == typed.end() || !column->second.count(row->second[c]))
          faults << QStringLiteral("%1 of row %2 of %3 became '%4', which nobody typed there")
                        .arg(columns[c])
                        .arg(id)
                        .arg(table, row->second[c]);
        else if (row->second[c].startsWith(u'ш'))
          ++landed[row->second[c]];
      }
    }
  }
  for (const auto& [text, count] : landed)
    if (count > 1) faults << QStringLiteral("'%1' was written into %2 rows").arg(text).arg(count);
  return faults;
}

int EnvNumber(const char* name, int otherwise) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : otherwise;
}

// What the window shows behind a dialog or a message box must hold together as well; a fault
// found there is kept for the step's check.
QStringList g_faultsBehind;
void BehindTheModal(const QString& modal) {
  for (const QString& fault : EntryFaults()) g_faultsBehind << "behind " + modal + ": " + fault;
}

QListView* ViewOf(TListBox* box) {
  return static_cast<QListView*>(box->Widget());
}

// The centre of an item of a list box, scrolled to the middle of the list.
QPoint ItemCentre(TListBox* box, int row) {
  const QModelIndex index = ViewOf(box)->model()->index(row, 0);
  ViewOf(box)->scrollTo(index, QAbstractItemView::PositionAtCenter);
  return ViewOf(box)->visualRect(index).center();
}

// A click on an item of a list box as the reader makes it, with the keys held.
void ClickItem(TListBox* box, int row, Qt::KeyboardModifiers modifiers,
               Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseClick(ViewOf(box)->viewport(), button, modifiers, ItemCentre(box, row));
}

// A press on one item of a list box, dragged onto another that the list shows beside it and
// released there.
void DragItem(TListBox* box, int from, int to) {
  QWidget* viewport = ViewOf(box)->viewport();
  const QPoint start = ItemCentre(box, from);
  const QPoint end = ViewOf(box)->visualRect(ViewOf(box)->model()->index(to, 0)).center();
  if (!viewport->rect().contains(end)) ADD_FAILURE() << "item " << to << " is off screen";
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  QTest::mouseMove(viewport, end);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

class RandomWalk {
 public:
  RandomWalk(quint32 seed, SampleWindows& sample)
      : random_(seed), answers_(seed), sample_(sample) {}

  // A refused save asks whether to go on without the edit; the reader answers either way.
  TModalResult Answer() {
    const bool goOn = answers_.bounded(2) == 0;
    (goOn ? answeredYes_ : answeredNo_) = true;
    return goOn ? mrYes : mrNo;
  }
  // A message box the step showed.
  void Told(const QString& text) {
    if (text == kChooseLetterFirstText) noSelection_ = true;
  }

  // What the reader has typed or checked and not confirmed: checked or typed without its "OK", or
  // with an "OK" whose step the reader took back at a refused save.
  const UnconfirmedChoices& Unconfirmed() const { return unconfirmed_; }

  // Every text the reader typed is still in its field, with the entry in edit, or stored in its
  // row, or the reader gave it up with "Да": no step drops an edit unasked.
  QStringList EditFaults() {
    if (!pending_) return {};
    if (answeredYes_) {
      pending_.reset();
      return {};
    }
    TADODataSet& data = *Form1->ADODataSet1;
    QStringList faults;
    bool inField = false;
    for (const auto& [column, text] : pending_->typed) {
      if (data.Active() && data.State() == dsEdit && FieldOf(column)->Text() == text) {
        inField = true;
      } else if (!StoredInItsRow(column, text)) {
        faults << "'" + text + "' typed into " + column +
                      " is neither in its field nor in its row, and nobody gave it up";
      }
    }
    if (!inField) pending_.reset();
    return faults;
  }

  // One action a reader can take in the window as it stands, described for the replay log.
  QString Step(TModalScript& script) {
    answeredYes_ = answeredNo_ = noSelection_ = false;
    const QString name = Act(script);
    // A choice the window has cleared since is no longer the reader's.
    if (unconfirmed_.option && *unconfirmed_.option != Form1->RadioGroup2->ItemIndex())
      unconfirmed_.option.reset();
    if (unconfirmed_.number && *unconfirmed_.number != Form1->Edit7->Text())
      unconfirmed_.number.reset();
    if (unconfirmed_.searchForm && *unconfirmed_.searchForm != Form1->RadioGroup1->ItemIndex())
      unconfirmed_.searchForm.reset();
    ++step_;
    return name;
  }

 private:
  QString Act(TModalScript& script) {
    std::vector<std::pair<QString, std::function<void()>>> actions;
    const auto offer = [&](int weight, const QString& name, std::function<void()> run) {
      for (int i = 0; i < weight; ++i) actions.emplace_back(name, run);
    };
    const auto button = [&](TButton* b, const QString& name, int weight = 1) {
      if (b->Visible() && b->Enabled()) offer(weight, name, [b] { b->Pressed(); });
    };

    const int genre = Pick(5) + 1;
    offer(2, QString("genre %1").arg(genre), [genre] {
      TRadioButton* buttons[] = {Form1->RadioButton1, Form1->RadioButton2, Form1->RadioButton3,
                                 Form1->RadioButton4, Form1->RadioButton5};
      static_cast<QAbstractButton*>(buttons[genre - 1]->Widget())->click();
    });
    const int letter = Pick(kLetterCount);
    offer(4, QString("letter %1").arg(letter), [letter] {
      Form1->ListBox1->SetItemIndex(letter);
      Form1->ListBox1->UserSelected();
    });
    offer(1, "free area", [] { Form1->FreeAreaClicked(); });

    if (Form1->DBNavigator1->Visible()) {
      const auto tools = Form1->DBNavigator1->Widget()->findChildren<QToolButton*>();
      const int which = Pick(static_cast<int>(tools.size()));
      if (tools[which]->isEnabled())
        offer(6, QString("navigator %1").arg(which), [tool = tools[which]] { tool->click(); });
    }

    if (Form1->Button2->Visible()) {
      // -1: "OK" with the mode as it stands (none at first); a reader cannot clear it.
      const int form = Pick(3) - 1;
      const QStringList texts = {"а", "бал", "ГОРОД", "о", "нет такого слова", "%", "_", "'"};
      QString text = texts[Pick(texts.size())];
      if (Pick(2) == 0 && !Form1->DBEdit1->Text().isEmpty()) text = Form1->DBEdit1->Text();
      const bool confirm = Pick(4) != 0;
      offer(3, QString("search form %1 for '%2'%3").arg(form).arg(text, confirm ? "" : ", cancel"),
            [this, &script, form, text, confirm] {
              if (form >= 0) Form1->RadioGroup1->SetItemIndex(form);
              const int checked = Form1->RadioGroup1->ItemIndex();
              script.OnShowModal = [text, confirm](TForm& shown) {
                if (&shown != Form2) return mrNone;
                BehindTheModal("the find dialog");
                Form2->Edit1->SetText(text);
                return confirm ? mrOk : mrNone;
              };
              Form1->Button2->Pressed();
              // Closing the find dialog runs no search: the mode stays as the reader checked it.
              if (confirm) {
                Confirmed(unconfirmed_.searchForm, checked);
              } else if (checked >= 0) {
                unconfirmed_.searchForm = checked;
              }
            });
    }
    if (Form1->SpeedButton1->Visible()) {
      const QStringList numbers = {"1", "2", "3", "99", "abc", ""};
      const QString number = numbers[Pick(numbers.size())];
      offer(2, QString("meaning number '%1'").arg(number), [this, number] {
        Form1->Edit7->SetText(number);
        static_cast<QAbstractButton*>(Form1->SpeedButton1->Widget())->click();
        Confirmed(unconfirmed_.number, number);
      });
      offer(1, QString("type meaning number '%1' without its OK").arg(number), [this, number] {
        Form1->Edit7->SetText(number);
        unconfirmed_.number = number;
      });
    }
    if (Form1->Button23->Visible()) {
      // -1: "OK" with the option as it stands (none at first); a reader cannot clear it.
      const int option = Pick(4) - 1;
      offer(2, QString("category option %1").arg(option), [this, option] {
        if (option >= 0) Form1->RadioGroup2->SetItemIndex(option);
        const int checked = Form1->RadioGroup2->ItemIndex();
        Form1->Button23->Pressed();
        Confirmed(unconfirmed_.option, checked);
      });
    }
    if (Form1->RadioGroup2->Visible()) {
      const int option = Pick(3);
      offer(1, QString("check category option %1 without its OK").arg(option), [this, option] {
        Form1->RadioGroup2->SetItemIndex(option);
        unconfirmed_.option = option;
      });
    }
    // The entry's fields take typing until the first navigator step; the next step saves it.
    const std::pair<TDBEdit*, bool> fields[] = {{Form1->DBEdit1, false},
                                                {Form1->DBEdit3, true},
                                                {Form1->DBEdit4, false},
                                                {Form1->DBEdit5, true}};
    const auto& [field, numeric] = fields[Pick(4)];
    if (field->Visible() && !field->ReadOnly() && Form1->ADODataSet1->Active() &&
        !Form1->ADODataSet1->IsEmpty()) {
      // A headword or a meaning names the step it was typed in, so it is found where it lands;
      // now and then a number field gets a number too large for it, whose save is refused.
      const QString text = !numeric       ? "ш" + QString::number(step_)
                           : Pick(4) == 0 ? "9999999999" + QString::number(Pick(10))
                                          : QString::number(Pick(60));
      offer(2, QString("type '%1' into %2").arg(text, field->DataField()), [this, field, text] {
        TypeInto(field, text);
        typed_[field->DataField()].insert(field->Text());
        TypedInto(field->DataField(), field->Text());
      });
    }
    // A right-click, and a press dragged from one item onto another near it: gestures that
    // choose no more than a left press does.
    const auto gestures = [&](TListBox* box, const QString& items) {
      const int count = box->Items()->Count();
      const int right = Pick(count);
      offer(1, QString("right-click on %1 %2").arg(items).arg(right),
            [box, right] { ClickItem(box, right, {}, Qt::RightButton); });
      const int from = Pick(count);
      const int to = std::clamp(from + Pick(41) - 20, 0, count - 1);
      offer(1, QString("drag %1 %2 onto %3").arg(items).arg(from).arg(to),
            [box, from, to] { DragItem(box, from, to); });
    };
    gestures(Form1->ListBox1, "letter");
    if (Form1->ListBox2->Visible()) {
      TListBox* nests = Form1->ListBox2;
      gestures(nests, "nest");
      const int nest = Pick(nests->Items()->Count());
      offer(2, QString("nest %1").arg(nest), [nests, nest] { ClickItem(nests, nest, {}); });
      // The last line is empty and names no nest.
      offer(1, "nest list's empty line",
            [nests] { ClickItem(nests, nests->Items()->Count() - 1, {}); });
      offer(1, "End in the nest list", [nests] { QTest::keyClick(nests->Widget(), Qt::Key_End); });
      if (nests->ItemIndex() >= 0)
        offer(1, "Ctrl+click on the chosen nest",
              [nests] { ClickItem(nests, nests->ItemIndex(), Qt::ControlModifier); });
    }
    if (Form1->ListBox1->ItemIndex() >= 0)
      offer(1, "Ctrl+click on the chosen letter",
            [] { ClickItem(Form1->ListBox1, Form1->ListBox1->ItemIndex(), Qt::ControlModifier); });
    if (Form1->Edit1->Visible()) {
      offer(1, "work title", [] { Form1->Edit1->MouseClicked(); });
      offer(1, "work title double click", [] { Form1->Edit1->MouseDoubleClicked(); });
    }
    button(Form1->Button4, "expand", 2);
    button(Form1->Button14, "expand search result", 2);
    button(Form1->Button1, "return", 2);
    button(Form1->Button15, "return (whole word)");
    button(Form1->Button16, "return (search)", 2);
    button(Form1->Button3, "reset", 2);
    button(Form1->Button13, "meaning number reset");
    button(Form1->Button24, "letter in address order");
    button(Form1->Button22, "nest reset");
    button(Form1->Button18, "headword counts");
    button(Form1->Button6, "corpus in address order");
    button(Form1->Button27, "corpus back in headword order");
    if (Pick(10) == 0) {
      button(Form1->Button25, "corpus");
      button(Form1->Button17, "save headwords");
      button(Form1->Button26, "save without contexts");
      const bool save = Pick(2) == 0;
      const QString file = QDir::current().filePath("export.txt");
      for (TButton* b : {Form1->Button5, Form1->Button21}) {
        if (!b->Visible()) continue;
        offer(1,
              QString("export %1%2")
                  .arg(b == Form1->Button5 ? "all" : "one", save ? "" : ", cancelled"),
              [&script, b, save, file] {
                script.OnSaveDialog = [save, file](TSaveDialog&) -> std::optional<QString> {
                  if (!save) return std::nullopt;
                  return file;
                };
                b->Pressed();
              });
      }
      offer(1, "reference window", [&script] {
        script.OnShowModal = [](TForm&) { return mrNone; };
        Form1->N1->Action()->trigger();
      });
      offer(1, "guide", [] {
        TProgramStartLog log(TProgramStartLog::Mode::Succeed);
        Form1->N2->Action()->trigger();
      });
      // A new run has fields that take typing again.
      offer(1, "close and start again", [this] { sample_.Restart(true); });
    }

    const auto& [name, run] = actions[Pick(static_cast<int>(actions.size()))];
    run();
    return name;
  }

 public:
  const Typed& TypedTexts() const { return typed_; }

 private:
  int Pick(int count) { return count <= 0 ? 0 : static_cast<int>(random_.bounded(count)); }

  // The entry's fields by the column they edit.
  static TDBEdit* FieldOf(const QString& column) {
    for (TDBEdit* field : {Form1->DBEdit1, Form1->DBEdit3, Form1->DBEdit4, Form1->DBEdit5})
      if (field->DataField() == column) return field;
    return nullptr;
  }

  // A text typed into the current entry: the entry is known by its address and context, in the
  // tables the selection reads.
  void TypedInto(const QString& column, const QString& text) {
    TADODataSet& data = *Form1->ADODataSet1;
    const QString address = data.FieldByName("Address")->AsString();
    const QString context = data.FieldByName("Context")->AsString();
    if (!pending_ || pending_->address != address || pending_->context != context) {
      pending_ = PendingEdit{TablesRead(data.CommandText()), address, context, {}};
    }
    pending_->typed[column] = text;
  }

  bool StoredInItsRow(const QString& column, const QString& text) const {
    sqlite3* db = nullptr;
    bool stored = false;
    if (sqlite3_open_v2(QFile::encodeName(database_).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
      for (const QString& table : pending_->tables) {
        const QByteArray sql = QStringLiteral(
                                   "SELECT \"%1\" FROM \"%2\" WHERE Address = ? AND "
                                   "Context = ?")
                                   .arg(column, table)
                                   .toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) != SQLITE_OK) continue;
        sqlite3_bind_int64(statement, 1, pending_->address.toLongLong());
        const QByteArray context = pending_->context.toUtf8();
        sqlite3_bind_text(statement, 2, context.constData(), static_cast<int>(context.size()),
                          SQLITE_TRANSIENT);
        while (sqlite3_step(statement) == SQLITE_ROW)
          if (QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) ==
              text)
            stored = true;
        sqlite3_finalize(statement);
      }
    }
    sqlite3_close(db);
    return stored;
  }

  // An "OK" went through unless the reader kept an edit at its refused save, or there was no
  // selection to narrow: then what it was to confirm stands unconfirmed.
  template <typename T>
  void Confirmed(std::optional<T>& choice, const T& value) {
    if (answeredNo_ || noSelection_)
      choice = value;
    else
      choice.reset();
  }

  QRandomGenerator random_;
  QRandomGenerator answers_;
  SampleWindows& sample_;
  int step_ = 0;
  Typed typed_;
  UnconfirmedChoices unconfirmed_;
  const QString database_ = sample_.FilePath("slovar.mdb");
  struct PendingEdit {
    QStringList tables;
    QString address;
    QString context;
    std::map<QString, QString> typed;  // by column
  };
  std::optional<PendingEdit> pending_;
  bool answeredYes_ = false;
  bool answeredNo_ = false;
  bool noSelection_ = false;
};

class RandomWalkTest : public ::testing::TestWithParam<quint32> {
 protected:
  SampleWindows sample;
};

TEST_P(RandomWalkTest, EveryStepLeavesAWindowThatHoldsTogether) {
  const quint32 seed = static_cast<quint32>(EnvNumber("TAVRINE_WALK_SEED", GetParam()));
  const int steps = EnvNumber("TAVRINE_WALK_STEPS", 1500);
  const QString database = sample.FilePath("slovar.mdb");
  const DatabaseRows databaseBefore = ReadDatabase(database);
  TModalScript& script = sample.script;
  // Shown, as the reader has it: a hidden list takes no drag.
  sample.CreateWindows(true);
  RandomWalk walk(seed, sample);
  script.OnMessage = [&walk](const TMessageRecord& message) {
    BehindTheModal("\"" + message.Text + "\"");
    walk.Told(message.Text);
  };
  script.OnQuestion = [&walk](const QString& text) {
    BehindTheModal("\"" + text + "\"");
    return walk.Answer();
  };
  QStringList done;
  for (int step = 0; step < steps; ++step) {
    const size_t messagesBefore = script.Messages.size();
    done << walk.Step(script);
    const std::vector<TMessageRecord> messages(script.Messages.begin() + messagesBefore,
                                               script.Messages.end());
    const QStringList faults =
        g_faultsBehind + ScreenFaults(messages, walk.Unconfirmed()) + walk.EditFaults();
    g_faultsBehind.clear();
    if (!faults.isEmpty()) {
      ADD_FAILURE()
          << "seed " << seed << ", step " << step << ": " << faults.join("; ").toStdString()
          << "\nafter:\n  "
          << done.mid(std::max<qsizetype>(0, done.size() - 40)).join("\n  ").toStdString();
      return;
    }
  }
  EXPECT_EQ(DatabaseFaults(databaseBefore, ReadDatabase(database), walk.TypedTexts()),
            QStringList())
      << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalkTest, ::testing::Range(1u, 9u));

}  // namespace
