// A database file that cannot serve fails the open with a clear message, never a crash.
#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "store/JetFixtures.h"
#include "support/SettingsPassword.h"

namespace {

// Every call overwrites the same slovar.mdb in dir, so each open sees only the latest bytes; the
// QFile closes when the function returns, before the caller uses the path.
QString Write(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(QStringLiteral("slovar.mdb"));
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(bytes);
  return path;
}

// The open may throw at once or at the first query; a select that succeeds fails the test. The
// message must name the cause and never carry the settings password.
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
  // The fixed seed gives the same 100 bytes on every run.
  for (char& c : noise) c = static_cast<char>(generator.bounded(256));
  ExpectOpenFails(Write(dir, noise), QStringLiteral("Unrecognized database format"));
  // The folder itself is passed as the database file.
  ExpectOpenFails(dir.path(), QStringLiteral("cannot be read"));
}

TEST(StoreOpen, JetFileCutShortFails) {
  REQUIRE_JET_FIXTURE(jet3, "nwind.mdb");
  REQUIRE_JET_FIXTURE(jet4, "DateTestDatabase.mdb");
  struct Source {
    QString path;
    // Bytes per page of that file, used below to cut it on a page boundary.
    int pageSize;
    QStringList tables;
  } sources[] = {{jet3, 2048, {"Customers", "Employees", "Orders", "Umsätze", "Products"}},
                 {jet4, 4096, {"DateTest"}}};
  QTemporaryDir dir;
  for (const Source& source : sources) {
    QFile in(source.path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray whole = in.readAll();
    // Half plus 1000 bytes ends inside a page, and 100 bytes ends inside the header; both must be
    // reported as damaged.
    ExpectOpenFails(Write(dir, whole.left(whole.size() / 2 + 1000)), QStringLiteral("damaged"));
    ExpectOpenFails(Write(dir, whole.left(100)), QStringLiteral("damaged"));
    // Cut on a page boundary the catalog may still read; the missing pages must not crash the
    // reader, whatever it then makes of the tables.
    const QString half =
        Write(dir, whole.left(whole.size() / 2 / source.pageSize * source.pageSize));
    // Any outcome passes here: EDatabaseError is swallowed, and only a crash or another exception
    // fails the test.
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
  // The 16-byte SQLite header, its text and closing NUL, then filler, so the file is taken for
  // SQLite yet cannot be read.
  QByteArray bytes("SQLite format 3", 16);
  bytes.append(QByteArray(500, 'x'));
  ExpectOpenFails(Write(dir, bytes), QStringLiteral("damaged"));
}
