// A save finds its row by a key no column shadows, writes exactly that row, and refuses a row
// that changed or vanished since it was read.
#include <gtest/gtest.h>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/EntryDatabase.h"
#include "support/QtPrinters.h"

namespace {

QStringList Words(DataStore& store) {
  QStringList words;
  for (const Row& row : store.Select(QStringLiteral("SELECT Word FROM t ORDER BY Word")).rows)
    words.append(row[0].toString());
  return words;
}

int WordColumn(const QueryResult& r) {
  return static_cast<int>(r.columns.indexOf(QStringLiteral("Word")));
}

// Tables whose columns take SQLite's names of the rowid, and tables without rowids. A table
// that can be saved has each save change the one row it was read from; the others are read-only.
TEST(RowSave, TheRowIsFoundByAKeyNoColumnShadows) {
  struct Case {
    const char* what;
    const char* create;
    const char* fill;  // three rows; the same value in every column named like the rowid
    bool savable;
  } cases[] = {
      {"an integer column named rowid", "CREATE TABLE t (rowid INTEGER, Word TEXT)",
       "INSERT INTO t VALUES (1, 'а'), (1, 'б'), (1, 'в')", true},
      {"a text column named rowid", "CREATE TABLE t (Word TEXT, RowId TEXT)",
       "INSERT INTO t VALUES ('а', 'x'), ('б', 'x'), ('в', 'x')", true},
      {"columns named rowid and oid", "CREATE TABLE t (rowid INTEGER, Word TEXT, oid INTEGER)",
       "INSERT INTO t VALUES (2, 'а', 2), (2, 'б', 2), (2, 'в', 2)", true},
      {"all three names, and an INTEGER PRIMARY KEY",
       "CREATE TABLE t (id INTEGER PRIMARY KEY, rowid INT, oid INT, _rowid_ INT, Word TEXT)",
       "INSERT INTO t VALUES (7, 1, 1, 1, 'а'), (8, 1, 1, 1, 'б'), (9, 1, 1, 1, 'в')", true},
      {"all three names and no key", "CREATE TABLE t (rowid INT, oid INT, _rowid_ INT, Word TEXT)",
       "INSERT INTO t VALUES (1, 1, 1, 'а'), (1, 1, 1, 'б'), (1, 1, 1, 'в')", false},
      {"a table without rowids", "CREATE TABLE t (Word TEXT PRIMARY KEY, n INTEGER) WITHOUT ROWID",
       "INSERT INTO t VALUES ('а', 1), ('б', 1), ('в', 1)", false},
      {"a view", "CREATE TABLE base (Word TEXT); CREATE VIEW t AS SELECT * FROM base",
       "INSERT INTO base VALUES ('а'), ('б'), ('в')", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryDatabase db;
    db.Exec(QString::fromUtf8(c.create));
    db.Exec(QString::fromUtf8(c.fill));
    auto store = DataStore::Open(db.Path(), QString());
    const QueryResult r = store->Select(QStringLiteral("SELECT * FROM t ORDER BY Word"));
    ASSERT_EQ(r.rows.size(), 3u);
    EXPECT_EQ(!r.table.isEmpty(), c.savable);
    if (!c.savable) continue;
    ASSERT_EQ(r.rowIds.size(), 3u);
    const Row stored = store->UpdateRow(r.table, r.rowIds[1], r.rows[1], {QStringLiteral("Word")},
                                        {QStringLiteral("Б!")});
    EXPECT_EQ(stored[WordColumn(r)].toString(), QStringLiteral("Б!"));
    EXPECT_EQ(Words(*store), QStringList({"а", "Б!", "в"}));
  }
}

TEST(RowSave, ARowChangedOrRemovedSinceItWasReadIsNotWritten) {
  EntryDatabase db;
  db.Exec(QStringLiteral("CREATE TABLE t (Word TEXT, Meaning TEXT)"));
  db.Exec(QStringLiteral("INSERT INTO t VALUES ('а', 'm1'), ('б', 'm2')"));
  auto store = DataStore::Open(db.Path(), QString());
  const QueryResult r = store->Select(QStringLiteral("SELECT * FROM t ORDER BY Word"));

  // Another program changed another field of the first row.
  db.Exec(QStringLiteral("UPDATE t SET Meaning = 'newer' WHERE Word = 'а'"));
  try {
    store->UpdateRow(r.table, r.rowIds[0], r.rows[0], {QStringLiteral("Word")},
                     {QStringLiteral("мой")});
    ADD_FAILURE() << "the save went through";
  } catch (const ERecordChanged& e) {
    EXPECT_TRUE(e.Message().startsWith(
        "Запись не сохранена: после того как она была прочитана, её изменили в базе данных " +
        db.Path() + "."))
        << e.what();
    EXPECT_EQ(e.Stored(), Row({QStringLiteral("а"), QStringLiteral("newer")}));
  }
  EXPECT_EQ(Words(*store), QStringList({"а", "б"}));

  db.Exec(QStringLiteral("DELETE FROM t WHERE Word = 'б'"));
  try {
    store->UpdateRow(r.table, r.rowIds[1], r.rows[1], {QStringLiteral("Word")},
                     {QStringLiteral("мой")});
    ADD_FAILURE() << "the save went through";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(),
              "Запись не сохранена: после того как она была прочитана, её удалили "
              "из базы данных " +
                  db.Path() + ".");
  }
  EXPECT_EQ(Words(*store), QStringList({"а"}));

  // A trigger that quietly drops the update: no row changes, and the save is refused.
  db.Exec(QStringLiteral("CREATE TRIGGER keep BEFORE UPDATE ON t BEGIN SELECT RAISE(IGNORE); END"));
  const QueryResult kept = store->Select(QStringLiteral("SELECT * FROM t ORDER BY Word"));
  try {
    store->UpdateRow(kept.table, kept.rowIds[0], kept.rows[0], {QStringLiteral("Word")},
                     {QStringLiteral("мой")});
    ADD_FAILURE() << "the save went through";
  } catch (const EDatabaseError& e) {
    EXPECT_EQ(e.Message(),
              "Запись не сохранена: база данных " + db.Path() + " отклонила изменение.");
  }
  EXPECT_EQ(Words(*store), QStringList({"а"}));
}

}  // namespace
