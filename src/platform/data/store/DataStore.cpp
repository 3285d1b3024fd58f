#include "platform/data/store/DataStore.h"

#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>

#include "platform/data/store/AccessReader.h"
#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/DatabaseFolder.h"
#include "platform/data/store/FileFormat.h"
#include "platform/data/store/JetLike.h"
#include "platform/data/store/ReadAhead.h"
#include "platform/data/store/RowOrder.h"
#include "platform/data/store/RowSave.h"
#include "platform/data/store/SelectText.h"
#include "platform/data/store/SqliteStatement.h"
#include "platform/data/store/TableParts.h"
#include "platform/data/store/WorkThread.h"

namespace {

// How long a query waits for another program's lock on the file before it reports it locked.
constexpr int kBusyTimeoutMs = 5000;

// How many rows a fetch copies before it has them made into values.
constexpr size_t kFetchBatchRows = 4096;
// How many batches may wait to be made: each holds its rows' bytes meanwhile.
constexpr size_t kFetchBatchesInFlight = 4;

// A store's connection is used by one thread at a time (a fetch's other threads get copies of the
// bytes, never the connection), so SQLite's lock around every call on it is left out.
sqlite3* OpenSqlite(const QString& path, int flags, LockWait wait) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    throw EDatabaseError(QStringLiteral("Could not open the database %1: %2").arg(path, reason));
  }
  sqlite3_busy_timeout(db, wait == LockWait::Wait ? kBusyTimeoutMs : 0);
  RegisterJetLike(db);
  return db;
}

void CheckFormat(const QString& path, const DatabaseFileInfo& info) {
  switch (info.format) {
    case DatabaseFormat::Missing:
      throw EDatabaseError(QStringLiteral("Could not find file '%1'.").arg(path));
    case DatabaseFormat::Unreadable:
      throw EDatabaseError(QStringLiteral("The database file %1 cannot be read.").arg(path));
    case DatabaseFormat::Foreign:
      throw EDatabaseError(
          QStringLiteral("Unrecognized database format '%1': not an Access or SQLite file.")
              .arg(path));
    case DatabaseFormat::Damaged:
      throw EDatabaseError(
          QStringLiteral("The database file %1 is incomplete or damaged.").arg(path));
    default:
      break;
  }
}

}  // namespace

std::unique_ptr<DataStore> DataStore::Open(const QString& path, const QString& password,
                                           LockWait wait) {
  const DatabaseFileInfo info = InspectDatabaseFile(path);
  CheckFormat(path, info);
  if (info.format == DatabaseFormat::Sqlite) {
    sqlite3* db = OpenSqlite(path, SQLITE_OPEN_READWRITE, wait);
    // A file that starts like SQLite but is damaged fails here rather than at the first query.
    char* error = nullptr;
    if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, &error) !=
        SQLITE_OK) {
      const QString reason = QString::fromUtf8(error);
      sqlite3_free(error);
      sqlite3_close(db);
      throw EDatabaseError(QStringLiteral("The database file %1 is damaged: %2").arg(path, reason));
    }
    return std::unique_ptr<DataStore>(
        new DataStore(db, nullptr, path, std::make_unique<DatabaseFolder>(path)));
  }
  // The catalog is read first: a file whose header is followed by garbage is damaged, and its
  // password area holds no password worth comparing.
  auto reader = std::make_unique<AccessReader>(path);
  // Like the Jet engine: a file with a password opens only with that password.
  if (!info.storedPassword.isEmpty() && info.storedPassword != password)
    throw EDatabaseError(QStringLiteral("Not a valid password for the database %1.").arg(path));
  sqlite3* db =
      OpenSqlite(QStringLiteral(":memory:"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, wait);
  return std::unique_ptr<DataStore>(new DataStore(db, std::move(reader), path, nullptr));
}

DataStore::DataStore(sqlite3* db, std::unique_ptr<AccessReader> access, const QString& path,
                     std::unique_ptr<DatabaseFolder> folder)
    : db_(db), access_(std::move(access)), path_(path), folder_(std::move(folder)) {}

DataStore::~DataStore() {
  // A read ahead not taken is ended first: it reads on a connection of its own.
  readAhead_.reset();
  sqlite3_close(db_);
}

bool DataStore::Writable() const {
  return !access_ && sqlite3_db_readonly(db_, "main") == 0;
}

// Prepares once to learn which Access tables the text names, copying each on its first use.
void DataStore::Prepare(const QString& sql) {
  static const QRegularExpression missingTable(QStringLiteral("^no such table: (?:main\\.)?(.+)$"));
  for (;;) {
    sqlite3_stmt* statement = nullptr;
    QString error;
    const int rc = SqliteStatement::TryPrepare(db_, sql, &statement, &error);
    sqlite3_finalize(statement);
    if (rc == SQLITE_OK) return;
    const auto match = missingTable.match(error);
    const QString stored = match.hasMatch() && access_ ? access_->FindTable(match.captured(1)) : "";
    if (stored.isEmpty() && match.hasMatch())
      throw EDatabaseError(
          QStringLiteral("Cannot find the table or query '%1' in the database file '%2'.")
              .arg(match.captured(1), path_));
    if (stored.isEmpty())
      throw EDatabaseError(QStringLiteral("%1 (database file '%2')").arg(error, path_));
    access_->CopyTable(stored, db_);
  }
}

void DataStore::SetReadAhead(std::unique_ptr<ReadAhead> read) {
  readAhead_ = std::move(read);
}

void DataStore::Interrupt() {
  interrupted_ = true;
  sqlite3_interrupt(db_);
}

void DataStore::CheckNotInterrupted() const {
  if (interrupted_) throw EDatabaseError(QStringLiteral("The read was interrupted"));
}

QueryResult DataStore::Select(const QString& sql, const QVariantList& parameters,
                              const std::function<void(size_t most)>& bound) {
  // Tells `bound` once, the first figure it is given.
  bool bounded = false;
  const std::function<void(size_t)> tell = [&](size_t most) {
    if (bound && !std::exchange(bounded, true)) bound(most);
  };
  if (readAhead_) {
    // The first select takes the rows read ahead when it asks for them, and otherwise ends that
    // read and waits for it.
    const std::unique_ptr<ReadAhead> readAhead = std::move(readAhead_);
    if (!access_ && parameters.isEmpty())
      if (std::optional<QueryResult> read = readAhead->Take(path_, sql)) {
        tell(read->rows.size());
        return std::move(*read);
      }
  }
  CheckNotInterrupted();
  const SelectText text = ParseSelectText(sql);
  Prepare(text.body);
  // A plain select of one table of a writable store also fetches each row's key, when the
  // table has one; a whole table is read in parts by ranges of that key.
  const std::optional<QString> key =
      !access_ && !text.singleTable.isEmpty() ? RowKeyName(db_, text.singleTable) : std::nullopt;
  const bool writable = Writable() && key.has_value();
  QString body = text.body;
  if (writable) body.insert(text.starPosition, *key + QStringLiteral(", "));
  SqliteStatement statement(db_, body);
  if (!statement.ReadOnly())
    throw EDatabaseError(QStringLiteral("A data set query may only read the database"));
  if (statement.ParameterCount() != parameters.size())
    throw EDatabaseError(QStringLiteral("The query expects %1 parameter(s), %2 given")
                             .arg(statement.ParameterCount())
                             .arg(parameters.size()));
  for (int i = 0; i < parameters.size(); ++i) statement.Bind(i + 1, parameters[i]);

  QueryResult result;
  const int first = writable ? 1 : 0;
  for (int c = first; c < statement.ColumnCount(); ++c) {
    result.columns.append(statement.ColumnName(c));
    if (writable) result.columnInfo.push_back(statement.DeclaredColumn(c));
  }
  if (writable) result.table = text.singleTable;
  const RowSorter sorter(result.columns, text.order);
  std::vector<SortedRun> runs;
  // A whole table of a file is read in parts on several connections at once.
  if (key && text.wholeTable &&
      ReadTableInParts(db_, path_, text.singleTable, *key, writable, sorter, interrupted_, result,
                       runs, tell)) {
    sorter.Finish(result, std::move(runs));
    return result;
  }
  tell(SIZE_MAX);
  // This thread steps through SQLite's rows and copies their cells as they are, a batch at a
  // time; other threads make each batch's values and its sort keys meanwhile. The batches join
  // in their order.
  struct Made {
    std::vector<Row> rows;
    std::vector<qint64> rowIds;
    SortedRun run;
  };
  const auto make = [first, writable, &sorter](const RawRows& raw, size_t firstRow) {
    Made made;
    made.rows.resize(raw.Count());
    if (writable) made.rowIds.resize(raw.Count());
    SharedShortTexts shortTexts;
    QVariantList row;
    for (size_t r = 0; r < raw.Count(); ++r) {
      row.clear();
      row.reserve(raw.columns - first);
      for (int c = first; c < raw.columns; ++c) {
        const RawRows::Cell& cell = raw.At(r, c);
        row.append(cell.type == SQLITE_TEXT
                       ? shortTexts.Text(raw.bytes.data() + cell.offset, cell.bytes)
                       : raw.Value(r, c));
      }
      made.rows[r] = Row(row);
      if (writable) made.rowIds[r] = raw.Value(r, 0).toLongLong();
    }
    if (sorter.Sorts()) made.run = sorter.Run(made.rows, firstRow);
    return made;
  };
  const auto append = [&](Made&& made) {
    std::move(made.rows.begin(), made.rows.end(), std::back_inserter(result.rows));
    result.rowIds.insert(result.rowIds.end(), made.rowIds.begin(), made.rowIds.end());
    runs.push_back(std::move(made.run));
  };
  // A batch being made, on a thread of its own (or made at once when none can be started). Its
  // work fills `made`, so it stays where it was made.
  struct Batch {
    explicit Batch(std::function<Made()> work)
        : making([this, work = std::move(work)] { made = work(); }) {}
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    Made made;
    WorkThread making;  // after `made`: it ends first, and its end waits for the work
  };
  // The batches in flight, oldest first (a deque keeps each where it was made). Their work
  // refers to `make` and `sorter`, declared above: `pending` ends before them, so that on every
  // way out, a failed step or a failed batch included, each batch's thread is joined first.
  std::deque<Batch> pending;
  const auto join = [&] {
    pending.front().making.Wait();
    append(std::move(pending.front().made));
    pending.pop_front();
  };
  const size_t workers =
      std::min<size_t>(kFetchBatchesInFlight, std::max(1u, std::thread::hardware_concurrency()));
  size_t fetched = 0;
  auto raw = std::make_shared<RawRows>();
  raw->columns = statement.ColumnCount();
  bool more = true;
  while (more) {
    more = statement.Step();
    if (more) statement.AppendRaw(*raw);
    if (raw->Count() == kFetchBatchRows || (!more && raw->Count() > 0)) {
      CheckNotInterrupted();
      if (pending.empty() && !more) {
        // A small result is made here.
        append(make(*raw, fetched));
      } else {
        pending.emplace_back([raw, fetched, &make] { return make(*raw, fetched); });
      }
      fetched += raw->Count();
      const size_t capacity = raw->bytes.size();
      raw = std::make_shared<RawRows>();
      raw->columns = statement.ColumnCount();
      raw->Reserve(kFetchBatchRows, capacity);
      if (pending.size() > workers) join();
    }
  }
  while (!pending.empty()) join();
  sorter.Finish(result, std::move(runs));
  return result;
}

Row DataStore::UpdateRow(const QString& table, qint64 rowId, const Row& asRead,
                         const QStringList& columns, const QVariantList& values,
                         const RecordIdentity& identity) {
  if (!Writable())
    throw EDatabaseError(
        QStringLiteral("Запись не сохранена: база данных %1 открыта только для чтения.")
            .arg(path_));
  return SaveRow(db_, path_, *folder_, table, rowId, asRead, columns, values, identity);
}
