#include "platform/data/store/TableParts.h"

#include <sqlite3.h>

#include <QFile>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/SqliteStatement.h"
#include "platform/data/store/WorkThread.h"

namespace {

// A table of fewer rows is read on one connection: opening others would cost more than it saves.
constexpr qint64 kLeastRowsPerPart = 16384;
// More parts than this meet each other in the memory allocator and on a shared machine's cores
// more than they gain.
constexpr size_t kMostParts = 4;
// Rows are made, and their keys sorted, in chunks of this many; equal short texts are shared
// within a chunk, as a one-connection fetch shares them within a batch.
constexpr size_t kChunkRows = 4096;

QString QuotedName(const QString& name) {
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A column of the first row of `sql` on `db` as text; empty when there is none.
QString FirstText(sqlite3* db, const QString& sql, int column = 0) {
  sqlite3_stmt* statement = nullptr;
  QString text;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW && column < sqlite3_column_count(statement))
    text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
  sqlite3_finalize(statement);
  return text;
}

// Whether a plain scan of the table walks its rowids in order, which the parts' ranges give back
// when joined: a table with rowids scanned as a table (not through a covering index) in a file
// whose readers lock writers out (not a write-ahead log, where a writer could commit between the
// parts' starts).
bool ScansInRowidOrder(sqlite3* db, const QString& table) {
  if (FirstText(db, QStringLiteral("PRAGMA main.journal_mode"))
          .compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
    return false;
  // The plan's fourth column tells how the table is walked.
  const QString plan = FirstText(
      db, QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM %1").arg(QuotedName(table)), 3);
  return plan.startsWith(QLatin1String("SCAN ")) && !plan.contains(QLatin1String("INDEX"));
}

// What one part brings back.
struct Part {
  qint64 from = 0, to = 0;  // rowids, both included
  // The rows in chunks, each sorted as soon as it is full.
  std::vector<std::vector<Row>> chunks;
  std::vector<qint64> rowIds;
  std::vector<SortedRun> runs;
  size_t Count() const {
    size_t count = 0;
    for (const auto& chunk : chunks) count += chunk.size();
    return count;
  }
  bool started = false;  // its read holds the file's lock
  // It could not begin (the file locked, or the text not prepared on a connection of its own):
  // the table is read on the first connection instead.
  bool refused = false;
  std::exception_ptr error;
};

// Counts the parts that have begun (or failed to), so that the first connection's lock is held
// until every part holds its own.
class StartLatch {
 public:
  explicit StartLatch(size_t parts) : waiting_(parts) {}
  void Arrive() {
    std::lock_guard lock(mutex_);
    if (--waiting_ == 0) allStarted_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    allStarted_.wait(lock, [this] { return waiting_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable allStarted_;
  size_t waiting_;
};

void ReadPart(const QString& path, const QString& sql, bool withRowIds, const RowSorter& sorter,
              Part& part, StartLatch& latch, const std::atomic<bool>& abandoned,
              const std::atomic<bool>& interrupted) {
  sqlite3* db = nullptr;
  bool arrived = false;
  try {
    // A part never waits for a lock: one it cannot have now sends the table back to the first
    // connection, which holds the file's lock meanwhile.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
      part.refused = true;
    } else {
      // A part walks its pages once: a page cache of its own would only hold memory.
      sqlite3_exec(db, "PRAGMA cache_size = 16", nullptr, nullptr, nullptr);
      SqliteStatement statement(db, sql);
      statement.Bind(1, part.from);
      statement.Bind(2, part.to);
      bool more = statement.Step();
      part.started = true;
      latch.Arrive();
      arrived = true;
      const int first = withRowIds ? 1 : 0;
      SharedShortTexts texts;
      size_t count = 0;
      const auto sortChunk = [&] {
        const std::vector<Row>& chunk = part.chunks.back();
        if (sorter.Sorts()) part.runs.push_back(sorter.Run(chunk, count - chunk.size()));
      };
      for (; more && !abandoned && !interrupted; more = statement.Step()) {
        if (count % kChunkRows == 0) {
          if (count > 0) sortChunk();
          part.chunks.emplace_back().reserve(kChunkRows);
          texts = SharedShortTexts();
        }
        part.chunks.back().push_back(statement.Values(first, texts));
        if (withRowIds) part.rowIds.push_back(statement.Value(0).toLongLong());
        ++count;
      }
      if (count > 0 && !abandoned && !interrupted) sortChunk();
    }
  } catch (...) {
    if (part.started)
      part.error = std::current_exception();
    else
      part.refused = true;
  }
  if (!arrived) latch.Arrive();
  sqlite3_close(db);
}

}  // namespace

bool ReadTableInParts(sqlite3* db, const QString& path, const QString& table, const QString& rowKey,
                      bool withRowIds, const RowSorter& sorter,
                      const std::atomic<bool>& interrupted, QueryResult& result,
                      std::vector<SortedRun>& runs, const std::function<void(size_t most)>& bound) {
  if (!ScansInRowidOrder(db, table)) return false;
  // The first connection's read holds the file's lock until every part has begun, so that no
  // writer commits between their starts.
  if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  // Ends that read on every way out; declared before the parts' threads, so that on an error it
  // ends after they are joined.
  class FirstRead {
   public:
    explicit FirstRead(sqlite3* db) : db_(db) {}
    ~FirstRead() { End(); }
    void End() {
      if (db_) sqlite3_exec(std::exchange(db_, nullptr), "COMMIT", nullptr, nullptr, nullptr);
    }

   private:
    sqlite3* db_;
  } firstRead(db);
  sqlite3_stmt* bounds = nullptr;
  const QByteArray boundsSql =
      // Each bound on its own, so that each is read from one end of the table.
      QStringLiteral("SELECT (SELECT min(%2) FROM %1), (SELECT max(%2) FROM %1)")
          .arg(QuotedName(table), rowKey)
          .toUtf8();
  qint64 low = 0, high = -1;
  if (sqlite3_prepare_v2(db, boundsSql.constData(), -1, &bounds, nullptr) == SQLITE_OK &&
      sqlite3_step(bounds) == SQLITE_ROW && sqlite3_column_type(bounds, 0) == SQLITE_INTEGER) {
    low = sqlite3_column_int64(bounds, 0);
    high = sqlite3_column_int64(bounds, 1);
  }
  sqlite3_finalize(bounds);
  // Counted without sign, so that no span of rowids overflows.
  const quint64 range = high < low ? 0 : static_cast<quint64>(high) - static_cast<quint64>(low);
  if (bound) bound(high < low ? 0 : range >= SIZE_MAX ? SIZE_MAX : static_cast<size_t>(range) + 1);
  const size_t parts =
      std::min<size_t>({kMostParts, std::max(1u, std::thread::hardware_concurrency()),
                        static_cast<size_t>(range / kLeastRowsPerPart)});
  if (parts < 2) return false;
  const QString sql =
      QStringLiteral("SELECT %1* FROM %2 WHERE %3 >= ? AND %3 <= ?")
          .arg(withRowIds ? rowKey + QStringLiteral(", ") : QString(), QuotedName(table), rowKey);
  std::vector<Part> read(parts);
  const quint64 span = range / parts + 1;
  for (size_t i = 0; i < parts; ++i) {
    read[i].from = static_cast<qint64>(static_cast<quint64>(low) + i * span);
    read[i].to =
        i + 1 == parts ? high : static_cast<qint64>(static_cast<quint64>(low) + (i + 1) * span - 1);
  }
  StartLatch latch(parts);
  std::atomic<bool> abandoned{false};
  // The parts' threads refer to everything above; `threads` ends first, and its end joins them.
  std::vector<WorkThread> threads;
  try {
    threads.reserve(parts);
    // A part no thread can be started for is read here, at once: the first connection holds the
    // lock meanwhile, as it does for the parts read on threads of their own.
    for (Part& part : read)
      threads.emplace_back([&, part = &part] {
        ReadPart(path, sql, withRowIds, sorter, *part, latch, abandoned, interrupted);
      });
    latch.Wait();
  } catch (...) {
    // Whatever failed here (the start of a thread, memory), the parts that did start stop at
    // their next row and are joined before the error goes on.
    abandoned = true;
    throw;
  }
  firstRead.End();
  if (std::any_of(read.begin(), read.end(), [](const Part& p) { return p.refused; }))
    abandoned = true;
  threads.clear();
  for (const Part& part : read)
    if (part.error) std::rethrow_exception(part.error);
  if (interrupted) throw EDatabaseError(QStringLiteral("The read was interrupted"));
  if (abandoned) return false;
  size_t total = result.rows.size();
  for (const Part& part : read) total += part.Count();
  result.rows.reserve(total);
  result.rowIds.reserve(withRowIds ? total : 0);
  for (Part& part : read) {
    const auto first = static_cast<quint32>(result.rows.size());
    for (SortedRun& run : part.runs) {
      for (SortedRun::Item& item : run.items) item.row += first;
      runs.push_back(std::move(run));
    }
    for (std::vector<Row>& chunk : part.chunks) {
      std::move(chunk.begin(), chunk.end(), std::back_inserter(result.rows));
      std::vector<Row>().swap(chunk);
    }
    result.rowIds.insert(result.rowIds.end(), part.rowIds.begin(), part.rowIds.end());
  }
  return true;
}
