// The store's reads on several threads when threads fail: a thread that cannot be started costs
// only speed (the same rows, read on the calling thread), and any other failure, of a start or of
// a part that had begun, reaches the caller as itself once every thread is joined, leaving the
// store and the file usable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/EntryDatabase.h"
#include "platform/data/store/ReadAhead.h"
#include "platform/data/store/WorkThread.h"

namespace {

constexpr int kRows = 50000;

// A table large enough for every way the store reads on threads: whole, it is read in parts; with
// a WHERE clause, in batches made on other threads; ordered by a real number, sorted on all cores.
void AddBigTable(EntryDatabase& db) {
  db.AddTable(QStringLiteral("big"), {});
  db.Exec(
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO big (rowid, Word, Address, Context, Number) SELECT i, "
                     "'ж' || (i * 7919 % 61), i, 'ё' || i, i % 3 FROM n")
          .arg(kRows));
}

void ExpectSameRows(const QueryResult& actual, const QueryResult& expected) {
  EXPECT_EQ(actual.columns, expected.columns);
  ASSERT_EQ(actual.rows.size(), expected.rows.size());
  EXPECT_TRUE(actual.rows == expected.rows);
  EXPECT_EQ(actual.rowIds, expected.rowIds);
}

// The file is not left locked: a writer takes it at once.
void ExpectUnlocked(EntryDatabase& db) {
  EXPECT_NO_THROW({
    db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    db.Exec(QStringLiteral("COMMIT"));
  });
}

struct Place {
  const char* name;
  QString sql;
  bool readAhead = false;
};

const Place kPlaces[] = {
    {"a whole table read in parts", QStringLiteral("SELECT * FROM big ORDER BY Word, Number DESC")},
    {"batches made on other threads",
     QStringLiteral("SELECT * FROM big WHERE Address > 0 ORDER BY Word, Number DESC")},
    {"a sort on real numbers on all cores",
     QStringLiteral("SELECT Word, Address * 0.5 AS Half FROM big WHERE 1 ORDER BY Half DESC")},
    {"the read ahead (a whole table)",
     QStringLiteral("SELECT * FROM big ORDER BY Word, Number DESC"), true},
};

QueryResult Read(const Place& place, const QString& path) {
  if (place.readAhead) {
    std::unique_ptr<ReadAhead> read = ReadAhead::Start(path, place.sql);
    if (!read) throw std::logic_error("no read ahead started");
    std::optional<QueryResult> rows = read->Take(path, place.sql);
    if (!rows) throw std::logic_error("the read ahead gave no rows");
    return std::move(*rows);
  }
  return DataStore::Open(path, QString())->Select(place.sql);
}

class ParallelRead : public ::testing::Test {
 protected:
  void SetUp() override { AddBigTable(db); }
  EntryDatabase db;
};

// Refused from the first start, or after one thread has started: the same rows, and each place
// asked the one starting point for threads.
TEST_F(ParallelRead, ThreadsThatCannotStartGiveTheSameRowsOnTheCallingThread) {
  for (const Place& place : kPlaces) {
    const QueryResult expected = Read(place, db.Path());
    ASSERT_EQ(expected.rows.size(), static_cast<size_t>(kRows)) << place.name;
    for (const int allowed : {0, 1}) {
      SCOPED_TRACE(std::string(place.name) + ", threads allowed: " + std::to_string(allowed));
      const ThreadStartFailure refused(ThreadStartFailure::SystemRefusal(), allowed);
      QueryResult rows;
      ASSERT_NO_THROW(rows = Read(place, db.Path()));
      ExpectSameRows(rows, expected);
      EXPECT_GT(refused.Failures(), 0);
    }
  }
}

// Memory running out as a thread starts, once another has: the caller meets that very error, no
// thread is left running, and the store and the file are as before.
TEST_F(ParallelRead, AnyOtherFailureToStartReachesTheCallerAfterEveryThreadIsJoined) {
  for (const Place& place : kPlaces) {
    if (place.readAhead) continue;
    SCOPED_TRACE(place.name);
    const std::unique_ptr<DataStore> store = DataStore::Open(db.Path(), QString());
    const QueryResult expected = store->Select(place.sql);
    {
      const ThreadStartFailure failing(std::make_exception_ptr(std::bad_alloc()), 1);
      EXPECT_THROW(store->Select(place.sql), std::bad_alloc);
      EXPECT_GT(failing.Failures(), 0);
    }
    ExpectUnlocked(db);
    ExpectSameRows(store->Select(place.sql), expected);
  }
  // A read ahead that cannot be set out only leaves the rows to the select.
  const ThreadStartFailure failing(std::make_exception_ptr(std::bad_alloc()));
  EXPECT_EQ(ReadAhead::Start(db.Path(), kPlaces[0].sql), nullptr);
}

// The page of the file that holds a row's text.
qint64 PageHolding(const QString& path, const QByteArray& text, int pageSize) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const qsizetype at = file.readAll().indexOf(text);
  return at < 0 ? -1 : at / pageSize;
}

// A damaged page in the middle of the table: the part whose rows run through it fails after it
// has read rows of its own, while the others read on. The caller sees the database's error once
// every part is joined; the store reads on, and the file is not left locked.
TEST_F(ParallelRead, APartThatFailsAfterItBeganReachesTheCaller) {
  db.Exec(QStringLiteral("UPDATE big SET Context = 'отметка-середины' WHERE Address = %1")
              .arg(kRows / 2));
  db.AddTable(QStringLiteral("small"), {{"кот", 1, "c1", "1"}});
  const qint64 page = PageHolding(db.Path(), QStringLiteral("отметка-середины").toUtf8(), 4096);
  ASSERT_GT(page, 0);
  {
    QFile file(db.Path());
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.seek(page * 4096));
    file.write("\xFF", 1);  // no kind of page
  }
  const std::unique_ptr<DataStore> store = DataStore::Open(db.Path(), QString());
  for (const QString& sql : {kPlaces[0].sql, kPlaces[1].sql}) {
    SCOPED_TRACE(sql.toStdString());
    try {
      store->Select(sql);
      ADD_FAILURE() << "the damaged page was read without an error";
    } catch (const EDatabaseError& e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("malformed"))) << e.Message().toStdString();
    }
    ExpectUnlocked(db);
    EXPECT_EQ(store->Select(QStringLiteral("SELECT * FROM small")).rows.size(), 1u);
  }
}

// The files of this process open on `path`.
int OpenFilesOn(const QString& path) {
  const QString file = QFileInfo(path).canonicalFilePath();
  int count = 0;
  for (const QFileInfo& fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::Files))
    if (fd.symLinkTarget() == file) ++count;
  return count;
}

// A read ahead handed to a store whose select asks for something else: the select gets its own
// rows, and the read ahead has ended, its file closed, by the time the select returns.
TEST_F(ParallelRead, AReadAheadOfAnotherTextOrFileEndsBeforeTheSelectReturns) {
  EntryDatabase other;
  other.AddTable(QStringLiteral("big"), {{"кот", 1, "c1", "1"}, {"ад", 2, "c2", "1"}});
  const QString load = kPlaces[0].sql;
  const struct {
    const char* what;
    EntryDatabase& storeFile;
    QString sql;
    QVariantList parameters;
  } cases[] = {
      {"another text", db, QStringLiteral("SELECT * FROM big WHERE Address < ?"), {3}},
      {"another file", other, load, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<DataStore> store = DataStore::Open(c.storeFile.Path(), QString());
    const QueryResult expected = store->Select(c.sql, c.parameters);
    const int ownFiles = OpenFilesOn(db.Path());
    store->SetReadAhead(ReadAhead::Start(db.Path(), load));
    ExpectSameRows(store->Select(c.sql, c.parameters), expected);
    EXPECT_EQ(OpenFilesOn(db.Path()), ownFiles);
  }
}

// The one starting point: a thread when one can be had, else the work at once on the calling
// thread; the work's error waits for Wait(); any other failure to start leaves the work undone.
TEST(WorkThread, RunsHereWhenRefusedAndKeepsTheWorksError) {
  const std::thread::id caller = std::this_thread::get_id();
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "started");
    std::optional<ThreadStartFailure> refusal;
    if (refused) refusal.emplace();
    std::thread::id ranOn;
    WorkThread work([&] {
      ranOn = std::this_thread::get_id();
      throw std::runtime_error("the work's own error");
    });
    EXPECT_EQ(work.RanOnItsOwnThread(), !refused);
    EXPECT_THROW(work.Wait(), std::runtime_error);
    EXPECT_EQ(ranOn == caller, refused);
    EXPECT_NO_THROW(work.Wait()) << "the error is given once";
  }
  const ThreadStartFailure failing(std::make_exception_ptr(std::bad_alloc()));
  bool ran = false;
  EXPECT_THROW(WorkThread([&] { ran = true; }), std::bad_alloc);
  EXPECT_FALSE(ran);
}

}  // namespace
