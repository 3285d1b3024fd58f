// A save finds its row by a key no column shadows, writes exactly that row, and refuses a row
// that changed or vanished since it was read.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <optional>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/DatabaseFolder.h"
#include "platform/data/store/EntryDatabase.h"
#include "support/OverlayMount.h"
#include "support/QtPrinters.h"
#include "support/RemovedWorkingFolder.h"
#include "support/UnprivilegedUser.h"

namespace {

QStringList Words(DataStore& store) {
  QStringList words;
  for (const Row& row : store.Select(QStringLiteral("SELECT Word FROM t ORDER BY Word")).rows)
    words.append(row[0].toString());
  return words;
}

// The bytes of a file; "<no file>" when there is none.
QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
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
    EXPECT_EQ(e.Message(),
              "Запись не сохранена: после того как она была прочитана, её изменили в базе данных " +
                  db.Path() + ".");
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

// A save is refused, on every try, and the file stays byte for byte as the other program left it,
// when the row under the key read holds another record (its Address or Context differ: another
// program deleted the entry and a new one took its key, or changed what the key holds), when the
// file is no longer a database, and when the table is gone; each refusal says which. A change of
// another column is a change of the same record.
TEST(RowSave, RefusedSavesSayWhatHappenedAndLeaveTheFile) {
  const QString anotherRecord =
      "Запись не сохранена: после того как она была прочитана, в базе данных %1 у неё изменили "
      "адрес или контекст или её место заняла другая запись.";
  const QString noDatabase =
      "Запись не сохранена: формат базы данных %1 не распознан — это не файл Access или SQLite.";
  // The file's bytes made into others in place, as another program would.
  const auto rewrite = [](QByteArray (*make)(const QByteArray& whole)) {
    return [make](EntryDatabase& db) {
      QFile file(db.Path());
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      const QByteArray bytes = make(file.readAll());
      ASSERT_TRUE(file.resize(0));
      ASSERT_TRUE(file.seek(0));
      file.write(bytes);
    };
  };
  const auto sql = [](const char* text) {
    return [text](EntryDatabase& db) { db.Exec(QString::fromUtf8(text)); };
  };
  const struct {
    const char* what;
    std::function<void(EntryDatabase&)> change;
    QString message;  // %1 is the file; empty for a change of the same record
  } cases[] = {
      {"its key given again",
       sql("DELETE FROM t WHERE Word = 'бок'; "
           "INSERT INTO t (rowid, Word, Address, Context, Number, Meaning, Frequency, Freq) "
           "VALUES (2, 'бук', 77, 'c77', '3', 'дерево', 5, 5)"),
       anotherRecord},
      {"the last key taken by the next row",
       sql("DELETE FROM t WHERE Word = 'бок'; "
           "INSERT INTO t VALUES ('бок', 77, 'c77', '51', 'другое', 5, 5)"),
       anotherRecord},
      {"another context", sql("UPDATE t SET Context = 'c77' WHERE Word = 'бок'"), anotherRecord},
      {"another address", sql("UPDATE t SET Address = 77 WHERE Word = 'бок'"), anotherRecord},
      {"another meaning", sql("UPDATE t SET Meaning = 'другое', Number = '3' WHERE Word = 'бок'"),
       ""},
      {"the file emptied", rewrite([](const QByteArray&) { return QByteArray(); }), noDatabase},
      {"the file written over with text",
       rewrite([](const QByteArray&) { return QByteArray("это уже не база данных"); }), noDatabase},
      {"the file cut short",
       rewrite([](const QByteArray& whole) { return whole.left(whole.size() / 2); }),
       "Запись не сохранена: файл базы данных %1 неполон или повреждён."},
      {"the table dropped", sql("DROP TABLE t"),
       "Запись не сохранена: в базе данных %1 больше нет таблицы «t»."},
  };
  const RecordIdentity identity = {{QStringLiteral("Address"), QStringLiteral("context")},
                                   QStringLiteral("адрес или контекст")};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EntryDatabase db;
    // Pages enough that half the file lacks some.
    db.AddTable(QStringLiteral("u"), {{"ум", 1, QString(5000, u'у'), "1"}});
    db.AddTable(QStringLiteral("t"), {{"бор", 1, "c1", "1"}, {"бок", 2, "c2", "50"}});
    auto store = DataStore::Open(db.Path(), QString());
    const QueryResult r = store->Select(QStringLiteral("SELECT * FROM t ORDER BY Address"));
    c.change(db);
    const auto bytes = [&] {
      QFile file(db.Path());
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    };
    const QByteArray before = bytes();

    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        store->UpdateRow(r.table, r.rowIds[1], r.rows[1], {QStringLiteral("Word")},
                         {QStringLiteral("мой")}, identity);
        ADD_FAILURE() << "the save went through";
      } catch (const ERecordChanged& e) {
        EXPECT_TRUE(c.message.isEmpty()) << e.what();
      } catch (const EDatabaseError& e) {
        const QString expected = c.message.arg(db.Path());
        EXPECT_TRUE(e.Message() == expected) << e.what() << "\nexpected " << expected.toStdString();
      }
      EXPECT_EQ(bytes(), before);
    }
  }
}

// A write the file or its folder refuses is refused with what became of them, found by the
// folder the store holds: the folder removed or moved elsewhere, or the file gone from its folder
// or replaced there, or the folder closed for writing. A folder that is not the working folder is
// called a folder; one reached through a link is the same folder, and still in place. The folder
// of a file reached through a link is the one of the file it leads to, where SQLite makes the
// journal, and the refusal names both paths.
TEST(RowSave, AWriteRefusedByTheFileOrItsFolderSaysWhy) {
  const auto move = [](const QString& from, const QString& to) {
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
  };
  const auto mode = [](const QString& path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
  };
  struct Paths {
    QString folder;     // the database's folder
    QString opened;     // the file as the store opens it
    QString elsewhere;  // a folder apart, on the same file system
  };
  // How the store reaches the file.
  enum class Through { Path, FolderLink, FileLink };
  const struct {
    const char* what;
    // Changes the file or its folder; returns where the file's bytes can be read now.
    std::function<QString(const Paths&)> change;
    // {file} stands for the file as opened, {folder} for its folder, {elsewhere} for the folder
    // apart; empty when the save goes through.
    QString message;
    Through through = Through::Path;
    bool unprivileged = false;  // the save made as a user the modes bind
  } cases[] = {
      // Nothing tells whether the file went with the folder.
      {"the file moved out, then the folder removed",
       [&](const Paths& p) {
         EXPECT_TRUE(move(p.opened, p.elsewhere + "/slovar.mdb"));
         EXPECT_TRUE(QDir(p.folder).removeRecursively());
         return p.elsewhere + "/slovar.mdb";
       },
       "Запись не сохранена: папку \"{folder}\", в которой был файл базы данных \"{file}\", "
       "удалили, и этого файла там больше нет."},
      {"the folder moved",
       [&](const Paths& p) {
         EXPECT_TRUE(move(p.folder, p.elsewhere + "/папка"));
         return p.elsewhere + "/папка/slovar.mdb";
       },
       "Запись не сохранена: папку \"{folder}\", в которой был файл базы данных \"{file}\", "
       "переименовали или переместили: теперь это папка \"{elsewhere}/папка\"."},
      {"the file moved away",
       [&](const Paths& p) {
         EXPECT_TRUE(move(p.opened, p.elsewhere + "/slovar.mdb"));
         return p.elsewhere + "/slovar.mdb";
       },
       "Запись не сохранена: файл базы данных \"{file}\" переместили или удалили после того, как "
       "программа его открыла."},
      {"the file replaced, in a folder reached through a link",
       [&](const Paths& p) {
         const QString copy = p.elsewhere + "/copy.mdb";
         EXPECT_TRUE(QFile::copy(p.opened, copy));
         EXPECT_TRUE(move(p.opened, p.elsewhere + "/old.mdb"));
         EXPECT_TRUE(move(copy, p.opened));
         return p.elsewhere + "/old.mdb";
       },
       "Запись не сохранена: файл базы данных \"{file}\" заменили другим после того, как программа "
       "его открыла.",
       Through::FolderLink},
      {"the folder of the file a link leads to closed for writing, the link's open",
       [&](const Paths& p) {
         EXPECT_TRUE(mode(p.folder + "/slovar.mdb", 0666) && mode(p.folder, 0555) &&
                     mode(p.elsewhere, 0777));
         return p.opened;
       },
       "Запись не сохранена: папка \"{folder}\" закрыта для записи, а программа записывает в файл "
       "базы данных \"{file}\" (по ссылке — \"{folder}/slovar.mdb\") через журнал, который "
       "создаёт в этой папке; сам файл доступен для записи.",
       Through::FileLink, true},
      {"the link's folder closed for writing, the folder of the file it leads to open",
       [&](const Paths& p) {
         EXPECT_TRUE(mode(p.folder + "/slovar.mdb", 0666) && mode(p.folder, 0777) &&
                     mode(p.elsewhere, 0555));
         return p.opened;
       },
       "", Through::FileLink, true},
  };
  const std::string unprivileged = UnprivilegedUser::Unavailable();
  QStringList notRun;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.unprivileged && !unprivileged.empty()) {
      notRun << c.what;
      continue;
    }
    EntryDatabase db;
    db.AddTable(QStringLiteral("t"), {{"бор", 1, "c1", "1"}, {"бок", 2, "c2", "50"}});
    QTemporaryDir elsewhere;
    const QString linkedFolder = elsewhere.filePath(QStringLiteral("ссылка"));
    const QString linkedFile = elsewhere.filePath(QStringLiteral("ссылка.mdb"));
    ASSERT_TRUE(QFile::link(db.Dir(), linkedFolder) && QFile::link(db.Path(), linkedFile));
    const Paths paths{db.Dir(),
                      c.through == Through::FolderLink ? linkedFolder + "/slovar.mdb"
                      : c.through == Through::FileLink ? linkedFile
                                                       : db.Path(),
                      elsewhere.path()};
    // The modes as they were, so that the folders can be removed.
    const struct Modes {
      const Paths& paths;
      ~Modes() {
        for (const QString& folder : {paths.folder, paths.elsewhere})
          ::chmod(QFile::encodeName(folder).constData(), 0700);
      }
    } modes{paths};
    auto store = DataStore::Open(paths.opened, QString());
    const QueryResult r = store->Select(QStringLiteral("SELECT * FROM t ORDER BY Address"));
    const QString now = c.change(paths);
    const QByteArray before = FileBytes(now);
    std::optional<UnprivilegedUser> user;
    if (c.unprivileged) user.emplace();
    try {
      store->UpdateRow(r.table, r.rowIds[1], r.rows[1], {QStringLiteral("Word")},
                       {QStringLiteral("мой")});
      EXPECT_EQ(c.message, "") << "the save went through";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.Message(), QString(c.message)
                                 .replace("{file}", paths.opened)
                                 .replace("{folder}", paths.folder)
                                 .replace("{elsewhere}", paths.elsewhere));
    }
    user.reset();
    if (c.message.isEmpty())
      EXPECT_EQ(Words(*store), QStringList({"бор", "мой"}));
    else
      EXPECT_EQ(FileBytes(now), before);
  }
  if (!notRun.isEmpty())
    GTEST_SKIP() << "not run: " << notRun.join("; ").toStdString() << " (" << unprivileged << ")";
}

// The folder the store holds is removed when the system says so, on every file system: its link
// count drops to 0, or the system names it by a path with " (deleted)" after it that leads to no
// folder now.
TEST(RowSave, AHeldFolderIsRemovedWhenTheSystemSaysSo) {
  const struct {
    const char* what;
    quint64 links;
    QString named;
    bool namedLeadsElsewhere;
    bool removed;
  } cases[] = {
      {"removed", 0, "/t/папка (deleted)", true, true},
      {"removed from overlayfs's lower layer, its link count kept", 2, "/t/папка (deleted)", true,
       true},
      {"removed, not named", 0, "", true, true},
      {"there, its name ending as a removed one's", 2, "/t/папка (deleted)", false, false},
      {"moved", 2, "/u/папка", false, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(HeldFolderRemoved(c.links, c.named, c.namedLeadsElsewhere), c.removed) << c.what;
}

// On overlayfs a removed folder of the lower layer keeps its link count; a save into a file moved
// out of it is refused all the same with the folder removed, named by the path it had, be it the
// working folder or not.
TEST(RowSave, AFolderRemovedFromAnOverlayIsToldRemoved) {
  EntryDatabase db;
  db.AddTable(QStringLiteral("t"), {{"бор", 1, "c1", "1"}, {"бок", 2, "c2", "50"}});
  OverlayMount overlay;
  for (const QString& folder : {QStringLiteral("папка"), QStringLiteral("рабочая")}) {
    ASSERT_TRUE(QDir(overlay.Lower()).mkdir(folder));
    ASSERT_TRUE(QFile::copy(db.Path(), overlay.Lower() + "/" + folder + "/slovar.mdb"));
  }
  if (const std::string why = overlay.Mount(); !why.empty()) GTEST_SKIP() << why;
  const struct {
    const char* name;
    bool working;
    const char* message;  // %1 is the folder, %2 the file
  } cases[] = {
      {"папка", false,
       "Запись не сохранена: папку \"%1\", в которой был файл базы данных \"%2\", удалили, и "
       "этого файла там больше нет."},
      {"рабочая", true,
       "Запись не сохранена: рабочую папку программы \"%1\", в которой был файл базы данных "
       "\"%2\", удалили, и этого файла там больше нет."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = overlay.Merged() + "/" + c.name;
    const QString file = folder + "/slovar.mdb";
    auto store = DataStore::Open(file, QString());
    const QueryResult r = store->Select(QStringLiteral("SELECT * FROM t ORDER BY Address"));
    const QString kept = overlay.Merged() + "/" + c.name + ".mdb";
    ASSERT_EQ(std::rename(QFile::encodeName(file).constData(), QFile::encodeName(kept).constData()),
              0);
    std::optional<RemovedWorkingFolder> removedWorking;
    if (c.working)
      removedWorking.emplace(folder);
    else
      ASSERT_TRUE(QDir().rmdir(folder));
    const QByteArray before = FileBytes(kept);
    try {
      store->UpdateRow(r.table, r.rowIds[1], r.rows[1], {QStringLiteral("Word")},
                       {QStringLiteral("мой")});
      ADD_FAILURE() << "the save went through";
    } catch (const EDatabaseError& e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.message).arg(folder, file));
    }
    EXPECT_EQ(FileBytes(kept), before);
  }
}

}  // namespace
