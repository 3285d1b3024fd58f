// The Access reader against files written by the Jet engine itself; expected values are those
// mdb-export prints for the same tables.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/FileFormat.h"
#include "platform/data/store/JetFixtures.h"
#include "support/SettingsPassword.h"

namespace {

// Opens a new store on `file` with the settings password for each call and runs one query; the
// store is a temporary that lasts only until the result has been returned.
QueryResult Select(const QString& file, const QString& sql) {
  return DataStore::Open(file, SettingsDatabasePassword())->Select(sql);
}

// Looks up a result column by name and gives its index, or -1 when the result has no column of
// that name.
int Column(const QueryResult& r, const char* name) {
  return static_cast<int>(r.columns.indexOf(QLatin1String(name)));
}

// A copy of `source` with `password` written into its header page.
QString WithPassword(const QTemporaryDir& dir, const QString& source, const QString& password) {
  // The whole file is read into memory, and only its first 4096 bytes are given to
  // WithStoredPassword.
  QFile in(source);
  in.open(QIODevice::ReadOnly);
  QByteArray bytes = in.readAll();
  const QByteArray page = WithStoredPassword(bytes.left(4096), password);
  // The returned page is written back from offset 0 over `page.size()` bytes, so every byte after
  // it keeps its value from the source.
  bytes.replace(0, page.size(), page);
  // The copy always has the same name in `dir`, so each call overwrites the copy that the previous
  // call wrote.
  const QString path = dir.filePath(QStringLiteral("protected.mdb"));
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  out.write(bytes);
  return path;
}

}  // namespace

TEST(AccessReader, Jet4TextMemoAndLongIntegerColumns) {
  REQUIRE_JET_FIXTURE(file, "DateTestDatabase.mdb");
  EXPECT_EQ(InspectDatabaseFile(file).format, DatabaseFormat::Jet4);
  EXPECT_TRUE(InspectDatabaseFile(file).storedPassword.isEmpty());

  // The ORDER BY keeps row indexes stable between runs, so the checks below can use fixed
  // positions.
  const QueryResult r = Select(file, QStringLiteral("SELECT * FROM datetest ORDER BY IDCol"));
  ASSERT_EQ(r.rows.size(), 6u);
  EXPECT_EQ(r.columns.first(), QStringLiteral("IDCol"));
  const int id = Column(r, "IDCol"), memo = Column(r, "LongTextCol"),
            text = Column(r, "ShortTextCol");
  EXPECT_EQ(r.rows[0][id].typeId(), QMetaType::LongLong);
  EXPECT_EQ(r.rows[0][id].toString(), QStringLiteral("1"));
  EXPECT_EQ(r.rows[1][memo].toString(), QStringLiteral("Year 9999"));
  EXPECT_EQ(r.rows[1][text].toString(), QStringLiteral("Year 1999"));
  // The backslashes here are literal characters of the stored text, not a line break; row 5 is the
  // one holding a real newline.
  EXPECT_EQ(r.rows[4][text].toString(), QStringLiteral("Escaped new line \\r\\n in field"));
  EXPECT_TRUE(r.rows[5][memo].toString().startsWith(QStringLiteral("New line")));
  EXPECT_TRUE(r.rows[5][memo].toString().contains(u'\n'));
  // An empty `table` marks the result as not updatable.
  EXPECT_TRUE(r.table.isEmpty()) << "an Access store is read-only";
}

TEST(AccessReader, Jet3CodePageTextAndNonAsciiNames) {
  REQUIRE_JET_FIXTURE(file, "nwind.mdb");
  EXPECT_EQ(InspectDatabaseFile(file).format, DatabaseFormat::Jet3);
  auto store = DataStore::Open(file, SettingsDatabasePassword());

  // The bound value carries accented characters, so the code-page text has to decode to the same
  // characters for the five rows to match.
  const QueryResult customers =
      store->Select(QStringLiteral("SELECT * FROM CUSTOMERS WHERE City = ? ORDER BY CustomerID"),
                    {QStringLiteral("México D.F.")});
  ASSERT_EQ(customers.rows.size(), 5u);
  EXPECT_EQ(customers.rows[0][1].toString(), QStringLiteral("Ana Trujillo Emparedados y helados"));
  EXPECT_EQ(customers.rows[0][4].toString(), QStringLiteral("Avda. de la Constitución 2222"));

  // The same table is found as CUSTOMERS and as Customers. Umsätze shows that a non-ASCII table
  // name is also resolved.
  EXPECT_EQ(store->Select(QStringLiteral("SELECT * FROM Customers")).rows.size(), 91u);
  EXPECT_EQ(store->Select(QStringLiteral("SELECT * FROM Umsätze")).rows.size(), 830u);

  // A currency column arrives as a number.
  const QueryResult orders =
      store->Select(QStringLiteral("SELECT * FROM Orders WHERE OrderID = 10330"));
  ASSERT_EQ(orders.rows.size(), 1u);
  // Comparing with == works here because 12.75 is exactly representable as a double.
  EXPECT_EQ(orders.rows[0][Column(orders, "Freight")].toDouble(), 12.75);
  EXPECT_EQ(orders.rows[0][Column(orders, "ShipCity")].toString(), QStringLiteral("Barquisimeto"));

  const QueryResult employees =
      store->Select(QStringLiteral("SELECT * FROM Employees WHERE EmployeeID = 1"));
  ASSERT_EQ(employees.rows.size(), 1u);
  EXPECT_EQ(employees.rows[0][Column(employees, "Address")].toString(),
            QStringLiteral("507 - 20th Ave. E.\r\nApt. 2A"));
}

TEST(AccessReader, UnknownTableIsAClearError) {
  REQUIRE_JET_FIXTURE(file, "nwind.mdb");
  // An empty password is enough to open this fixture, whose header holds no password.
  auto store = DataStore::Open(file, QString());
  try {
    store->Select(QStringLiteral("SELECT * FROM blea"));
    FAIL() << "expected an error";
  } catch (const EDatabaseError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("blea"))) << e.Message().toStdString();
  }
}

TEST(AccessReader, StoredPasswordMustMatchTheConnections) {
  REQUIRE_JET_FIXTURE(jet4, "DateTestDatabase.mdb");
  REQUIRE_JET_FIXTURE(jet3, "nwind.mdb");
  QTemporaryDir dir;
  // This precondition matters: with an empty settings password, the copy would carry no password
  // and the wrong-password case would prove nothing.
  ASSERT_FALSE(SettingsDatabasePassword().isEmpty());
  for (const QString& source : {jet4, jet3}) {
    const QString file = WithPassword(dir, source, SettingsDatabasePassword());
    EXPECT_EQ(InspectDatabaseFile(file).storedPassword, SettingsDatabasePassword());
    EXPECT_NO_THROW(DataStore::Open(file, SettingsDatabasePassword()));
    try {
      DataStore::Open(file, QStringLiteral("wrong"));
      FAIL() << "a wrong password opened " << source.toStdString();
    } catch (const EDatabaseError& e) {
      EXPECT_TRUE(e.Message().contains(QStringLiteral("password")));
      // The error message must contain neither the stored password nor the one that was tried.
      EXPECT_FALSE(e.Message().contains(SettingsDatabasePassword()));
      EXPECT_FALSE(e.Message().contains(QStringLiteral("wrong")));
    }
  }
}
