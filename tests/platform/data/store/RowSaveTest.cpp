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

// The row under the key read holds another record when its Address or Context differ: another
// program deleted the entry and a new one took its key, or changed what the key holds. Such a row
// is refused as a deleted one, on every try, and stays as the other program left it; a change of
// another column is a change of the same record.
TEST(RowSave, ARowHoldingAnotherRecordIsRefusedAsDeleted) {
  const struct {
    const char* what;
    const char* sql;
    bool anotherRecord;
  } cases[] = {
      {"its key given again",
       "DELETE FROM t WHERE Word = 'бок'; "
       "INSERT INTO t (rowid, Word, Address, Context, Number, Meaning, Frequency, Freq) "
       "VALUES (2, 'бук', 77, 'c77', '3', 'дерево', 5, 5)",
       true},
      {"the last key taken by the next row",
       "DELETE FROM t WHERE Word = 'бок'; "
       "INSERT INTO t VALUES ('бок', 77, 'c77', '51', 'другое', 5, 5)",
       true},
      {"another context", "UPDATE t SET Context = 'c77' WHERE Word = 'бок'", true},
      {"another address", "UPDATE t SET Address = 77 WHERE Word = 'бок'", true},
      {"another meaning", "UPDATE t SET Meaning = 'другое', Number = '3' WHERE Word = 'бок'",
       false},
  };
  const QStringList identity = {QStringLiteral("Address"), QStringLiteral("context")};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EntryDatabase db;
    db.AddTable(QStringLiteral("t"), {{"бор", 1, "c1", "1"}, {"бок", 2, "c2", "50"}});
    auto store = DataStore::Open(db.Path(), QString());
    const QueryResult r = store->Select(QStringLiteral("SELECT * FROM t ORDER BY Address"));
    db.Exec(QString::fromUtf8(c.sql));
    const auto stored = [&] { return store->Select(QStringLiteral("SELECT * FROM t")).rows; };
    const std::vector<Row> before = stored();
    ASSERT_EQ(store->Select(QStringLiteral("SELECT rowid FROM t WHERE Address <> 1")).rows,
              std::vector<Row>{Row({qint64(2)})});

    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        store->UpdateRow(r.table, r.rowIds[1], r.rows[1], {QStringLiteral("Word")},
                         {QStringLiteral("мой")}, identity);
        ADD_FAILURE() << "the save went through";
      } catch (const ERecordChanged& e) {
        EXPECT_FALSE(c.anotherRecord) << e.what();
      } catch (const EDatabaseError& e) {
        EXPECT_TRUE(c.anotherRecord) << e.what();
        EXPECT_EQ(e.Message(),
                  "Запись не сохранена: после того как она была прочитана, её удалили из базы "
                  "данных " +
                      db.Path() + ".");
      }
      EXPECT_EQ(stored(), before);
    }
  }
}

}  // namespace
