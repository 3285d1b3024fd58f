// A database file that cannot serve fails the open with a clear message, never a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/EntryDatabase.h"
#include "platform/data/store/JetFixtures.h"
#include "platform/data/store/MdbProcess.h"
#include "support/SettingsPassword.h"

namespace {

QString Write(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("slovar.mdb"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

void ExpectOpenFails(const QString& path, const QString& messagePart) {
  try {
    DataStore::Open(path, SettingsDatabasePassword())->Select(QStringLiteral("SELECT * FROM blea"));
    FAIL() << "opened " << path.toStdString();
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains(messagePart)) << e.Message().toStdString();
    EXPECT_FALSE(e.Message().contains(SettingsDatabasePassword()));
  }
}

}  // namespace

TEST(StoreOpen, MissingEmptyAndForeignFilesFail) {
  QTemporaryDir dir;
  ExpectOpenFails(dir.filePath(QStringLiteral("slovar.mdb")),
                  QStringLiteral("Could not find file"));
  ExpectOpenFails(Write(dir, {}), QStringLiteral("Unrecognized database format"));
  QByteArray noise(100, '\0');
  QRandomGenerator generator(7);
  for (char& c : noise) c = static_cast<char>(generator.bounded(256));
  ExpectOpenFails(Write(dir, noise), QStringLiteral("Unrecognized database format"));
  ExpectOpenFails(dir.path(), QStringLiteral("cannot be read"));
}

TEST(StoreOpen, JetFileCutShortFails) {
  REQUIRE_JET_FIXTURE(jet3, "nwind.mdb");
  REQUIRE_JET_FIXTURE(jet4, "DateTestDatabase.mdb");
  struct Source {
    QString path;
    int pageSize;
    QStringList tables;
  } sources[] = {{jet3, 2048, {"Customers", "Employees", "Orders", "Umsätze", "Products"}},
                 {jet4, 4096, {"DateTest"}}};
  QTemporaryDir dir;
  for (const Source& source : sources) {
    QFile in(source.path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    ExpectOpenFails(Write(dir, whole.left(whole.size() / 2 + 1000)), QStringLiteral("damaged"));
    ExpectOpenFails(Write(dir, whole.left(100)), QStringLiteral("damaged"));
    // Cut on a page boundary the catalog may still read; the missing pages must not crash the
    // reader, whatever it then makes of the tables.
    const QString half =
        Write(dir, whole.left(whole.size() / 2 / source.pageSize * source.pageSize));
    try {
      auto store = DataStore::Open(half, QString());
      for (const QString& table : source.tables)
        store->Select(QStringLiteral("SELECT * FROM ") + table);
    } catch (const EDatabaseError&) {
    }
  }
}

TEST(StoreOpen, DamagedSqliteFileFails) {
  QTemporaryDir dir;
  QByteArray bytes("SQLite format 3", 16);
  bytes.append(QByteArray(500, 'x'));
  ExpectOpenFails(Write(dir, bytes), QStringLiteral("damaged"));
}

TEST(StoreOpen, SqliteFileCutShortIsDamaged) {
  EntryDatabase db;
  for (int i = 0; i < 8; ++i) db.AddTable(QStringLiteral("t%1").arg(i), {{"кот", 1, "c", "1"}});
  QFile in(db.Path());
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  const QByteArray whole = in.readAll();
  QTemporaryDir dir;
  ExpectOpenFails(Write(dir, whole.left(whole.size() - 4096)), QStringLiteral("damaged"));
  ExpectOpenFails(Write(dir, whole.left(60)), QStringLiteral("damaged"));
}

// A Jet header followed by garbage is a damaged file, whatever its password area holds.
TEST(StoreOpen, JetHeaderWithGarbageIsDamagedNotAPasswordMismatch) {
  QRandomGenerator generator(11);
  QTemporaryDir dir;
  for (const char version : {'\0', '\1', '\7'}) {
    for (const char catalogPageType : {'\x55', '\x02'}) {
      QByteArray bytes("\0\1\0\0Standard Jet DB\0", 20);
      bytes.append(QByteArray(1, version)).append(QByteArray(3, '\0'));
      while (bytes.size() < 8 * 4096) bytes.append(char(generator.bounded(256)));
      bytes[2 * (version == 0 ? 2048 : 4096)] = catalogPageType;
      ExpectOpenFails(Write(dir, bytes), QStringLiteral("incomplete or damaged"));
    }
  }
}

TEST(StoreOpen, LibmdbWarningsNeverReachTheConsole) {
  REQUIRE_JET_FIXTURE(jet3, "nwind.mdb");
  QFile in(jet3);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  QByteArray bytes = in.readAll();
  QRandomGenerator generator(5);
  // The catalog's definition page stays; the pages it leads to are noise.
  for (qsizetype i = 3 * 2048; i < 40 * 2048; ++i) bytes[i] = char(generator.bounded(256));
  QTemporaryDir dir;
  const QString path = Write(dir, bytes);

  QTemporaryFile console;
  ASSERT_TRUE(console.open());
  std::fflush(stdout);
  std::fflush(stderr);
  const int savedOut = ::dup(STDOUT_FILENO), savedErr = ::dup(STDERR_FILENO);
  ::dup2(console.handle(), STDOUT_FILENO);
  ::dup2(console.handle(), STDERR_FILENO);
  QString message;
  try {
    DataStore::Open(path, QString())->Select(QStringLiteral("SELECT * FROM Customers"));
  } catch (const EDatabaseError& e) {
    message = e.Message();
  }
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(savedOut, STDOUT_FILENO);
  ::dup2(savedErr, STDERR_FILENO);
  ::close(savedOut);
  ::close(savedErr);

  EXPECT_TRUE(message.contains(QStringLiteral("damaged"))) << message.toStdString();
  console.seek(0);
  EXPECT_EQ(console.readAll(), QByteArray());
}

// Another program's lock is waited for: a lock held for a moment delays the query, not fails it.
TEST(StoreOpen, ABriefLockIsWaitedFor) {
  EntryDatabase db;
  db.AddTable(QStringLiteral("blea"), {{"кот", 1, "c", "1"}});
  auto store = DataStore::Open(db.Path(), QString());
  db.Exec(QStringLiteral("BEGIN EXCLUSIVE"));
  db.Exec(QStringLiteral("UPDATE blea SET Word = 'кит'"));
  std::thread release([&db] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    db.Exec(QStringLiteral("COMMIT"));
  });
  QueryResult result;
  EXPECT_NO_THROW(result = store->Select(QStringLiteral("SELECT * FROM blea")));
  release.join();
  ASSERT_EQ(result.rows.size(), 1u);
  EXPECT_EQ(result.rows[0][0].toString(), QStringLiteral("кит"));
}

// libmdb can loop for ever on a damaged file (one changed byte in a property block of nwind.mdb
// is enough). Its child process is stopped when it stays silent too long, the file is reported
// damaged, and the next request starts a new child. A stopped child stands in for the loop here.
TEST(StoreOpen, AReaderThatFallsSilentIsStoppedAndReplaced) {
  REQUIRE_JET_FIXTURE(jet3, "nwind.mdb");
  auto store = DataStore::Open(jet3, QString());
  QFile children(QStringLiteral("/proc/self/task/%1/children").arg(::gettid()));
  ASSERT_TRUE(children.open(QIODevice::ReadOnly));
  const QList<QByteArray> pids = children.readAll().trimmed().split(' ');
  ASSERT_FALSE(pids.isEmpty());
  ::kill(pids.last().toInt(), SIGSTOP);

  MdbProcess::SetSilenceLimit(std::chrono::milliseconds(300));
  try {
    store->Select(QStringLiteral("SELECT * FROM Customers"));
    ADD_FAILURE() << "a silent reader answered";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("is incomplete or damaged")))
        << e.Message().toStdString();
  }
  MdbProcess::SetSilenceLimit(std::chrono::seconds(5));
  EXPECT_EQ(store->Select(QStringLiteral("SELECT * FROM Customers")).rows.size(), 91u);
}
