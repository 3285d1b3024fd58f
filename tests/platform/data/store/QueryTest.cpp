// The application's SQL forms on an SQLite store: Jet text order and LIKE, unions, bound
// parameters, and texts that must not change the database.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/EntryDatabase.h"
#include "platform/data/store/JetLike.h"
#include "platform/data/store/JetTextOrder.h"
#include "support/QtPrinters.h"

namespace {

QStringList Words(const QueryResult& r) {
  QStringList words;
  for (const Row& row : r.rows) words.append(row[0].toString());
  return words;
}

QStringList Column(const QueryResult& r, int column) {
  QStringList values;
  for (const Row& row : r.rows) values.append(row[column].toString());
  return values;
}

class Query : public ::testing::Test {
 protected:
  void SetUp() override {
    db.AddTable(QStringLiteral("blea"), {{"ёж", 5, "c5", "1"},
                                         {"Еда", 3, "c3", "2"},
                                         {"еда", 1, "c1", "2"},
                                         {"кое-как", 9, "c9", "1"},
                                         {"коекто", 8, "c8", "1"},
                                         {"Кит", 7, "c7", "50"},
                                         {"яма", 2, "c2", "1"},
                                         {"ель", 4, "c4", "1"},
                                         {"a'b", 6, "c6", "1"}});
    db.AddTable(QStringLiteral("blb"), {{"бок", 123, "c123", "57"}, {"Бар", 10, "c10", "1"}});
    store = DataStore::Open(db.Path(), QString());
  }

  QueryResult Run(const QString& sql, const QVariantList& params = {}) {
    return store->Select(sql, params);
  }

  EntryDatabase db;
  std::unique_ptr<DataStore> store;
};

}  // namespace

TEST(JetText, RussianOrderWithoutCaseHyphenOrApostrophe) {
  EXPECT_EQ(JetCompareText(QStringLiteral("Ад"), QStringLiteral("ад")), 0);
  EXPECT_LT(JetCompareText(QStringLiteral("ЁЖ"), QStringLiteral("ель")), 0);  // ё sorts as е
  EXPECT_LT(JetCompareText(QStringLiteral("ёж"), QStringLiteral("жук")), 0);
  EXPECT_LT(JetCompareText(QStringLiteral("кое-как"), QStringLiteral("коекто")), 0);
  EXPECT_LT(JetCompareText(QStringLiteral("б"), QStringLiteral("В")), 0);
}

TEST(JetText, LikeFoldsCyrillicCase) {
  struct Case {
    const char* text;
    const char* pattern;
    bool matches;
  } cases[] = {{"Ёлка", "ёл%", true}, {"ЁЛКА", "%лк_", true}, {"ёлка", "ел%", false},
               {"Дом", "дом", true},  {"Дом", "до", false},   {"до-мой", "до_мой", true},
               {"50%", "50%", true},  {"a'b", "a'b", true},   {"[", "[", true},
               {"abc", "a%c%", true}, {"", "%", true},        {"abc", "_", false}};
  for (const Case& c : cases)
    EXPECT_EQ(JetLikeMatches(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
        << c.text << " LIKE " << c.pattern;
}

TEST_F(Query, LetterBrowseOrderIsJetOrderAndStableAcrossRuns) {
  const QString sql = QStringLiteral("SELECT * FROM BLEA ORDER BY Word, Number, Meaning, Address");
  const QueryResult first = Run(sql);
  EXPECT_EQ(Words(first),
            (QStringList{"еда", "Еда", "ёж", "ель", "Кит", "кое-как", "коекто", "яма", "a'b"}));
  // Еда and еда tie on every key but Address.
  EXPECT_EQ(first.rows[0][1].toLongLong(), 1);
  for (int run = 0; run < 3; ++run) EXPECT_EQ(Words(Run(sql)), Words(first));
  EXPECT_EQ(first.rows[0][1].typeId(), QMetaType::LongLong) << "an integer column stays integer";
  EXPECT_EQ(first.table, QStringLiteral("BLEA"));
  EXPECT_EQ(first.rowIds.size(), first.rows.size());
}

TEST_F(Query, UnionsAddressOrderAndLikeOnIntegers) {
  const QueryResult all = Run(QStringLiteral(
      "SELECT * FROM blea UNION ALL SELECT * FROM blb ORDER BY Word, Number, Meaning, Address"));
  EXPECT_EQ(all.rows.size(), 11u);
  EXPECT_EQ(Words(all).mid(0, 3), (QStringList{"Бар", "бок", "еда"}));
  EXPECT_TRUE(all.table.isEmpty()) << "a union is read-only";

  const QueryResult byAddress =
      Run(QStringLiteral("SELECT * FROM blea UNION ALL SELECT * FROM blb ORDER BY Address"));
  EXPECT_EQ(Column(byAddress, 1).mid(0, 4), (QStringList{"1", "2", "3", "4"}));
  EXPECT_EQ(Column(Run(QStringLiteral("SELECT * FROM blea ORDER BY Address,Word")), 1).last(),
            QStringLiteral("9"));
  EXPECT_EQ(Words(Run(QStringLiteral("SELECT * FROM blb WHERE Address LIKE '123'"))),
            QStringList{"бок"});
  EXPECT_EQ(Words(Run(QStringLiteral("SELECT * FROM blea WHERE Word Like '%ЕД%' "
                                     "ORDER BY Meaning, Number, Meaning, Address"))),
            (QStringList{"еда", "Еда"}));
}

TEST_F(Query, BoundTextIsAPatternNeverSql) {
  const QString sql = QStringLiteral(
      "SELECT * FROM blea WHERE Word Like ? ORDER BY Word, Number, Meaning, Address");
  EXPECT_EQ(Words(Run(sql, {QStringLiteral("ЕД_")})), (QStringList{"еда", "Еда"}));
  EXPECT_EQ(Words(Run(sql, {QStringLiteral("%-%")})), QStringList{"кое-как"});
  EXPECT_EQ(Words(Run(sql, {QStringLiteral("a'b")})), QStringList{"a'b"});
  for (const QString& hostile :
       {QStringLiteral("%' OR '1'='1"), QStringLiteral("'; DROP TABLE blea; --"),
        QStringLiteral("["), QString(10000, u'ж')})
    EXPECT_TRUE(Run(sql, {hostile}).rows.empty()) << hostile.left(40).toStdString();
  EXPECT_EQ(Run(QStringLiteral("SELECT * FROM blea")).rows.size(), 9u) << "nothing was dropped";
}

TEST_F(Query, RefusesMoreThanOneStatementAndWrites) {
  for (const QString& sql :
       {QStringLiteral("SELECT * FROM blea; DROP TABLE blea"), QStringLiteral("DELETE FROM blea"),
        QStringLiteral("SELECT * FROM blea WHERE Word = ? ORDER BY"),
        QStringLiteral("SELECT * FROM missing ORDER BY Word")})
    EXPECT_THROW(Run(sql, sql.contains(u'?') ? QVariantList{1} : QVariantList{}), EDatabaseError)
        << sql.toStdString();
  EXPECT_THROW(Run(QStringLiteral("SELECT * FROM blea WHERE Word = ?")), EDatabaseError)
      << "an unbound parameter";
  EXPECT_EQ(Run(QStringLiteral("SELECT * FROM blea;")).rows.size(), 9u);
}

TEST_F(Query, UpdateWritesOneRowAndKeepsColumnTypes) {
  const QueryResult r = Run(QStringLiteral("SELECT * FROM blea ORDER BY Address"));
  const Row updated = store->UpdateRow(r.table, r.rowIds[0], r.rows[0],
                                       {QStringLiteral("Word"), QStringLiteral("Address")},
                                       {QStringLiteral("Еда!"), QStringLiteral("7")});
  EXPECT_EQ(updated[0].toString(), QStringLiteral("Еда!"));
  EXPECT_EQ(updated[1].typeId(), QMetaType::LongLong);
  EXPECT_EQ(updated[1].toString(), QStringLiteral("7"));
  EXPECT_EQ(
      Words(Run(QStringLiteral("SELECT * FROM blea WHERE Word = ?"), {QStringLiteral("Еда!")})),
      QStringList{"Еда!"});
}

// Stored bytes come back as Qt's UTF-8 decoder reads them, well-formed or not, and a text holds
// about as much memory as its characters need (not a character per byte).
TEST_F(Query, StoredTextsReadAsTheirUtf8AndHeldAtTheirSize) {
  const QByteArray cases[] = {
      "",
      "plain ASCII",
      "\xd1\x91\xd0\xb6 \xd0\x95\xd0\xb4\xd0\xb0",  // ёж Еда
      "a \xe2\x80\x94 \xe2\x80\xa6 \xe2\x82\xac",   // — … €
      "\xf0\x9f\x98\x80 four bytes",                // outside the basic plane
      "lone \x80 continuation",
      "overlong \xc0\x80 and \xe0\x80\x80",
      "surrogate \xed\xa0\x80",
      "cut short \xd0",
      "cut short \xe2\x80",
  };
  for (const QByteArray& bytes : cases) {
    SCOPED_TRACE(bytes.toHex().toStdString());
    const QueryResult r = Run(
        QStringLiteral("SELECT CAST(X'%1' AS TEXT) AS t").arg(QString::fromLatin1(bytes.toHex())));
    ASSERT_EQ(r.rows.size(), 1u);
    const QString text = r.rows[0][0].toString();
    EXPECT_EQ(text, QString::fromUtf8(bytes));
    EXPECT_LE(text.capacity(), text.size() + 16);
  }
  const QString long_ = QString(300, QChar(0x0436));  // ж × 300
  const QString read = Run(QStringLiteral("SELECT CAST(X'%1' AS TEXT)")
                               .arg(QString::fromLatin1(long_.toUtf8().toHex())))
                           .rows[0][0]
                           .toString();
  EXPECT_EQ(read, long_);
  EXPECT_LE(read.capacity(), read.size() + 16);
}

// A fetch larger than the batches its rows are made in: every row once, in the query's order,
// each with its own identity, nulls and numbers kept.
TEST(LargeFetch, RowsOfManyBatchesKeepTheirOrderValuesAndIdentities) {
  EntryDatabase db;
  db.AddTable(QStringLiteral("big"), {});
  db.Exec(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
      "INSERT INTO big (rowid, Word, Address, Context, Number) SELECT 3 * i, 'ж' || i, i, "
      "CASE WHEN i % 7 = 0 THEN NULL ELSE replace(hex(zeroblob(i % 300)), '00', 'ё') END, i % 5 "
      "FROM n"));
  auto store = DataStore::Open(db.Path(), QString());
  const QueryResult r = store->Select(QStringLiteral("SELECT * FROM big"));
  ASSERT_EQ(r.rows.size(), 20000u);
  ASSERT_EQ(r.rowIds.size(), 20000u);
  for (int i = 1; i <= 20000; ++i) {
    const Row& row = r.rows[static_cast<size_t>(i - 1)];
    ASSERT_EQ(r.rowIds[static_cast<size_t>(i - 1)], 3 * i);
    ASSERT_EQ(row[0].toString(), QStringLiteral("ж%1").arg(i));
    ASSERT_EQ(row[1].toLongLong(), i);
    if (i % 7 == 0)
      ASSERT_TRUE(row[2].isNull()) << i;
    else
      ASSERT_EQ(row[2].toString(), QString(i % 300, QChar(0x0451))) << i;
  }
  // The union of the table with itself, sorted: batches of both parts in one order.
  const QueryResult u = store->Select(
      QStringLiteral("SELECT * FROM big UNION ALL SELECT * FROM big ORDER BY Address DESC"));
  ASSERT_EQ(u.rows.size(), 40000u);
  EXPECT_EQ(u.rows.front()[1].toLongLong(), 20000);
  EXPECT_EQ(u.rows.back()[1].toLongLong(), 1);
}

// A whole table large enough to be read in parts on several connections gives what one
// connection gives: the same rows, identities and order, ties kept in the table's order; so does
// a file in write-ahead-log mode, which is read on one connection.
TEST(LargeFetch, AWholeTableReadInPartsMatchesOneConnection) {
  for (const bool wal : {false, true}) {
    SCOPED_TRACE(wal ? "write-ahead log" : "rollback journal");
    EntryDatabase db;
    if (wal) db.Exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    db.AddTable(QStringLiteral("big"), {});
    // Rowids with gaps and a long hole, words that tie often, a null or two among them.
    db.Exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
        "INSERT INTO big (rowid, Word, Address, Context, Number) SELECT "
        "CASE WHEN i < 20000 THEN 2 * i ELSE 100000 + i END, "
        "CASE WHEN i % 997 = 0 THEN NULL ELSE 'ж' || (i * 7919 % 61) END, i, 'ё' || i, i % 3 "
        "FROM n"));
    auto store = DataStore::Open(db.Path(), QString());
    const QString order = QStringLiteral(" ORDER BY Word, Number DESC");
    const QueryResult parts = store->Select(QStringLiteral("SELECT * FROM big") + order);
    // A WHERE clause keeps the read on one connection.
    const QueryResult one = store->Select(QStringLiteral("SELECT * FROM big WHERE 1") + order);
    ASSERT_EQ(parts.rows.size(), 50000u);
    EXPECT_EQ(parts.rowIds, one.rowIds);
    EXPECT_TRUE(parts.rows == one.rows);
    EXPECT_EQ(parts.columns, one.columns);
    EXPECT_TRUE(parts.rows.front()[0].isNull());
  }
}

// Before it reads a row, a select says how many its result can hold at most: a whole table, read
// in parts or on one connection, the span of its row keys (more than its rows when some rowids are
// missing); any other select, that it cannot tell.
TEST(LargeFetch, TellsTheMostRowsItCanReturnBeforeReading) {
  EntryDatabase db;
  db.AddTable(QStringLiteral("big"), {});
  db.Exec(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
      "INSERT INTO big (rowid, Word, Address, Context, Number) SELECT 2 * i, 'ж', i, 'ё', 1 "
      "FROM n"));
  db.AddTable(QStringLiteral("small"), {{"кот", 1, "c1", "1"}, {"ад", 2, "c2", "2"}});
  auto store = DataStore::Open(db.Path(), QString());
  const struct {
    const char* sql;
    size_t rows;
    size_t most;
  } cases[] = {
      {"SELECT * FROM big", 40000, 79999},
      {"SELECT * FROM small ORDER BY Word", 2, 2},
      {"SELECT * FROM big WHERE Address <= 10", 10, SIZE_MAX},
      {"SELECT * FROM small UNION ALL SELECT * FROM small", 4, SIZE_MAX},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    std::vector<size_t> told;
    const QueryResult r =
        store->Select(QString::fromUtf8(c.sql), {}, [&](size_t most) { told.push_back(most); });
    EXPECT_EQ(r.rows.size(), c.rows);
    EXPECT_EQ(told, std::vector<size_t>{c.most});
  }
}

// A column named like the rowid never stands in for it: the parts are ranges of the real row
// key, every row is read once, and a save through the key read changes exactly its row.
TEST(LargeFetch, AColumnNamedRowidDoesNotSteerTheParts) {
  EntryDatabase db;
  db.Exec(QStringLiteral("CREATE TABLE big (rowid INTEGER, Word TEXT)"));
  db.Exec(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50000) "
      "INSERT INTO big SELECT 50001 - i, 'ж' || i FROM n"));
  auto store = DataStore::Open(db.Path(), QString());
  const QueryResult parts = store->Select(QStringLiteral("SELECT * FROM big"));
  const QueryResult one = store->Select(QStringLiteral("SELECT * FROM big WHERE 1"));
  ASSERT_EQ(parts.rows.size(), 50000u);
  EXPECT_EQ(parts.rowIds, one.rowIds);
  EXPECT_TRUE(parts.rows == one.rows);
  ASSERT_EQ(parts.rowIds.front(), 1);
  EXPECT_EQ(parts.rows.front()[0].toLongLong(), 50000);  // the column, as stored

  store->UpdateRow(parts.table, parts.rowIds[9], parts.rows[9], {QStringLiteral("Word")},
                   {QStringLiteral("десятый")});
  const QueryResult after =
      store->Select(QStringLiteral("SELECT Word FROM big WHERE Word = 'десятый'"));
  EXPECT_EQ(after.rows.size(), 1u);
}
