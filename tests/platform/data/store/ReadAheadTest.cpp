// A load read ahead reaches only the select of its own text on its own file, and only with the
// file as it was read.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/EntryDatabase.h"
#include "platform/data/store/ReadAhead.h"

namespace {

const QString kLoad = QStringLiteral("SELECT * FROM bl ORDER BY Word, Number, Meaning, Address");

QStringList Contexts(const QueryResult& r) {
  QStringList contexts;
  for (const Row& row : r.rows) contexts.append(row[2].toString());
  return contexts;
}

class ReadAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db.AddTable(QStringLiteral("bl"), {{"ёж", 5, "c5", "1"},
                                       {"Еда", 3, "c3", "2"},
                                       {"еда", 1, "c1", "2"},
                                       {"яма", 2, "c2", "1"}});
  }
  EntryDatabase db;
};

TEST_F(ReadAheadTest, OnlyItsOwnTextOnItsOwnFileTakesTheRowsAndOnlyOnce) {
  const QueryResult expected = DataStore::Open(db.Path(), QString())->Select(kLoad);

  std::unique_ptr<ReadAhead> read = ReadAhead::Start(db.Path(), kLoad);
  ASSERT_NE(read, nullptr);
  const std::optional<QueryResult> rows = read->Take(db.Path(), kLoad);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ(rows->columns, expected.columns);
  EXPECT_TRUE(rows->rows == expected.rows);
  EXPECT_EQ(rows->rowIds, expected.rowIds);
  EXPECT_EQ(rows->table, expected.table);
  EXPECT_FALSE(read->Take(db.Path(), kLoad).has_value()) << "taken twice";

  // Another text ends the read ahead without its rows.
  read = ReadAhead::Start(db.Path(), kLoad);
  EXPECT_FALSE(read->Take(db.Path(), QStringLiteral("SELECT * FROM bl")).has_value());
  EXPECT_FALSE(read->Take(db.Path(), kLoad).has_value());

  // The store's select takes it: the same rows as a select of its own, and only once.
  const std::unique_ptr<DataStore> store = DataStore::Open(db.Path(), QString());
  store->SetReadAhead(ReadAhead::Start(db.Path(), kLoad));
  EXPECT_TRUE(store->Select(kLoad).rows == expected.rows);
  db.Exec(QStringLiteral("UPDATE bl SET Context = 'после' WHERE Address = 1"));
  EXPECT_TRUE(Contexts(store->Select(kLoad)).contains(QStringLiteral("после")));
}

// A commit during the read, or after it, leaves its rows behind: the select reads the file anew.
TEST_F(ReadAheadTest, ACommitDuringOrSinceTheReadDropsItsRows) {
  for (const bool during : {true, false}) {
    SCOPED_TRACE(during ? "during the read" : "after the read");
    const QString context = during ? QStringLiteral("during") : QStringLiteral("after");
    // During: the read meets the writer's lock; after: the read is long done.
    if (during) db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
    const std::unique_ptr<ReadAhead> read = ReadAhead::Start(db.Path(), kLoad);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (!during) db.Exec(QStringLiteral("BEGIN"));
    db.Exec(QStringLiteral("UPDATE bl SET Context = '%1' WHERE Address = 1").arg(context));
    db.Exec(QStringLiteral("COMMIT"));
    // Rows read after the commit would hold it; rows read before it are never handed on.
    if (const std::optional<QueryResult> rows = read->Take(db.Path(), kLoad)) {
      EXPECT_TRUE(Contexts(*rows).contains(context));
    }
    EXPECT_TRUE(Contexts(DataStore::Open(db.Path(), QString())->Select(kLoad)).contains(context));
  }
}

// A file in write-ahead-log mode keeps no count of its commits in its header: it is never read
// ahead.
TEST_F(ReadAheadTest, AWriteAheadLogFileIsNotReadAhead) {
  db.Exec(QStringLiteral("PRAGMA journal_mode = WAL"));
  EXPECT_EQ(ReadAhead::Start(db.Path(), kLoad), nullptr);
}

}  // namespace
