// The database behind a connection. An SQLite file is opened directly and is writable; an Access
// file is read through libmdb into an in-memory SQLite database, a table at a time on first use,
// and is read-only. Every query's text order and LIKE follow the Jet engine.
#pragma once

#include <QString>
#include <QVariantList>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/data/store/QueryResult.h"

struct sqlite3;
class AccessReader;
class DatabaseFolder;
class ReadAhead;

// Whether a query waits a few seconds for another connection's lock on the file before it fails.
enum class LockWait { Wait, None };

class DataStore {
 public:
  // Throws EDatabaseError with a message naming the file when it is missing, unreadable, not a
  // database, damaged or cut short, or an Access file whose password differs from `password`.
  // Another program's lock on an SQLite file is waited for a few seconds before it fails, unless
  // `wait` says otherwise.
  static std::unique_ptr<DataStore> Open(const QString& path, const QString& password,
                                         LockWait wait = LockWait::Wait);
  ~DataStore();

  // False for an Access file and for an SQLite file the system lets us only read.
  bool Writable() const;

  // Runs one SELECT with `parameters` bound to its '?' places, in order. Throws EDatabaseError.
  // `bound`, when given, is told once on the calling thread, before any row is read, the most rows
  // the result can hold: for a select of a whole table of an SQLite file, the span of its row keys;
  // for rows read ahead, their number; SIZE_MAX when the store cannot tell.
  QueryResult Select(const QString& sql, const QVariantList& parameters = {},
                     const std::function<void(size_t most)>& bound = {});

  // A read of this file started ahead of its select: the next select takes its rows when it asks
  // for them, and otherwise ends it and waits for it; so does the store's end.
  void SetReadAhead(std::unique_ptr<ReadAhead> read);

  // Makes the select running on another thread, and every later one, fail soon (EDatabaseError).
  // Safe to call from any thread.
  void Interrupt();

  // Writes `values` into the named columns of one row, found by the key a select of its table
  // fetched with it, and returns the row as stored afterwards. Refused when the row is no longer
  // as `asRead` (ERecordChanged) or no longer there, or another record holds its key (other
  // values in the `identity` columns), when another number of rows than one would change, or
  // when the database refuses the write (SaveRow).
  Row UpdateRow(const QString& table, qint64 rowId, const Row& asRead, const QStringList& columns,
                const QVariantList& values, const RecordIdentity& identity = {});

 private:
  DataStore(sqlite3* db, std::unique_ptr<AccessReader> access, const QString& path,
            std::unique_ptr<DatabaseFolder> folder);
  void Prepare(const QString& sql);
  void CheckNotInterrupted() const;

  sqlite3* db_;
  std::unique_ptr<AccessReader> access_;
  QString path_;
  // An SQLite file's folder, held from the open on: a refused save tells by it what became of
  // the file and the folder. None for an Access file.
  std::unique_ptr<DatabaseFolder> folder_;
  std::atomic<bool> interrupted_{false};
  std::unique_ptr<ReadAhead> readAhead_;
};
