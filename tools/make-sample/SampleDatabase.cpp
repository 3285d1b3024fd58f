/*
 * Writes every genre's entries into a fresh SQLite file inside one transaction. Each table is
 * created with the same seven columns and filled through one prepared insert. Its parameters
 * follow EntryRow's field order, and absent optional numbers become NULL. For each genre the 28
 * letter tables come first. Their rows, joined in letter order, form the whole-genre table where
 * the genre has one, and the address table comes last. Any SQLite failure throws with SQLite's own
 * message.
 */
#include "SampleDatabase.h"

#include <sqlite3.h>

#include <QFile>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// Every table carries these columns in this order; the program also reads them by position. An
// entry always has its headword.
const char* const kEntryColumns =
    "Word TEXT NOT NULL, Address INTEGER, Context TEXT, Number INTEGER, Meaning TEXT, "
    "Frequency INTEGER, Freq INTEGER";

// These deleters let unique_ptr close the connection and finalize the statement on every exit,
// including one thrown by Fail.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

[[noreturn]] void Fail(sqlite3* db, const std::string& what) {
  throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

// This runs SQL that returns no rows. On failure the SQL text itself starts the exception message.
void Exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail(db, sql);
}

void BindOptional(sqlite3_stmt* s, int column, const std::optional<int>& value) {
  if (value)
    sqlite3_bind_int(s, column, *value);
  else
    sqlite3_bind_null(s, column);
}

void WriteTable(sqlite3* db, const QString& name, const std::vector<EntryRow>& rows) {
  const std::string table = name.toStdString();
  // The table name is pasted into the SQL rather than bound, because SQLite binds values but not
  // identifiers.
  Exec(db, "CREATE TABLE " + table + " (" + kEntryColumns + ")");
  const std::string sql = "INSERT INTO " + table + " VALUES (?, ?, ?, ?, ?, ?, ?)";
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) Fail(db, sql);
  const Statement insert(raw);
  for (const EntryRow& row : rows) {
    const QByteArray word = row.word.toUtf8(), context = row.context.toUtf8(),
                     meaning = row.meaning.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes. The QByteArrays are destroyed at the end of
    // each loop pass.
    sqlite3_bind_text(raw, 1, word.constData(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(raw, 2, row.address);
    sqlite3_bind_text(raw, 3, context.constData(), static_cast<int>(context.size()),
                      SQLITE_TRANSIENT);
    BindOptional(raw, 4, row.number);
    sqlite3_bind_text(raw, 5, meaning.constData(), static_cast<int>(meaning.size()),
                      SQLITE_TRANSIENT);
    BindOptional(raw, 6, row.frequency);
    BindOptional(raw, 7, row.freq);
    if (sqlite3_step(raw) != SQLITE_DONE) Fail(db, sql);
    // Reset lets the same statement run for the next row. Every parameter is bound again there, so
    // no value carries over.
    sqlite3_reset(raw);
  }
}

}  // namespace

void WriteSampleDatabase(const QString& path, const std::array<GenreEntries, kGenreCount>& genres) {
  // The old file is removed first; otherwise CREATE TABLE would fail on a table that is already
  // there.
  QFile::remove(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // The handle is owned even when opening failed, since SQLite can return one then. Fail reads its
  // message before the handle is closed.
  const Database db(raw);
  if (rc != SQLITE_OK) Fail(raw, "cannot create " + path.toStdString());
  // A single transaction keeps the inserts fast. If anything throws, the connection closes without
  // COMMIT and SQLite rolls the transaction back.
  Exec(raw, "BEGIN");
  for (int g = 0; g < kGenreCount; ++g) {
    const GenreEntries& entries = genres[static_cast<size_t>(g)];
    std::vector<EntryRow> whole;
    for (int letter = 0; letter < kLetterCount; ++letter) {
      const auto& rows = entries.letters[static_cast<size_t>(letter)];
      WriteTable(raw, LetterTableName(g, letter), rows);
      whole.insert(whole.end(), rows.begin(), rows.end());
    }
    const SampleGenre& genre = SampleGenres()[static_cast<size_t>(g)];
    if (!genre.wholeTable.isEmpty()) WriteTable(raw, genre.wholeTable, whole);
    WriteTable(raw, genre.addressTable, entries.addressRows);
  }
  Exec(raw, "COMMIT");
}
