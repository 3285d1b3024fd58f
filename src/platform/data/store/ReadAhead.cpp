#include "platform/data/store/ReadAhead.h"

#include <QFile>
#include <QFileInfo>

#include "platform/data/store/DataStore.h"
#include "platform/data/store/FileFormat.h"

namespace {

// The header's change counter of an SQLite file in rollback-journal mode; none for a write-ahead
// log file (whose commits leave the counter as it is) or a file that cannot be read.
std::optional<quint32> ChangeCounter(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray header = file.read(28);
  if (header.size() < 28 || header.at(18) != 1 || header.at(19) != 1) return std::nullopt;
  const auto byte = [&](int i) { return static_cast<quint32>(static_cast<uchar>(header.at(i))); };
  return byte(24) << 24 | byte(25) << 16 | byte(26) << 8 | byte(27);
}

}  // namespace

std::unique_ptr<ReadAhead> ReadAhead::Start(const QString& path, const QString& sql) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (canonical.isEmpty() || InspectDatabaseFile(canonical).format != DatabaseFormat::Sqlite ||
      !ChangeCounter(canonical))
    return nullptr;
  try {
    return std::unique_ptr<ReadAhead>(new ReadAhead(canonical, sql));
  } catch (...) {
    // Only speed is lost: the select reads the rows itself.
    return nullptr;
  }
}

ReadAhead::ReadAhead(const QString& path, const QString& sql)
    : path_(path), sql_(sql), thread_([this] { Read(); }) {}

ReadAhead::~ReadAhead() {
  Cancel();
}

void ReadAhead::Read() noexcept {
  try {
    // Rows read between two equal counters were read from that state of the file.
    const std::optional<quint32> before = ChangeCounter(path_);
    // A read ahead never waits for another program's lock: the select that asks for the rows
    // then waits itself.
    const std::unique_ptr<DataStore> store = DataStore::Open(path_, QString(), LockWait::None);
    {
      std::lock_guard lock(mutex_);
      if (cancelled_) return;
      store_ = store.get();
    }
    // The store is no longer to be interrupted once the read is over, however it ends.
    struct Withdraw {
      ReadAhead& read;
      ~Withdraw() {
        std::lock_guard lock(read.mutex_);
        read.store_ = nullptr;
      }
    } withdraw{*this};
    QueryResult rows = store->Select(sql_);
    if (before && ChangeCounter(path_) == before) read_ = Rows{std::move(rows), *before};
  } catch (...) {
    // The select that asks for these rows reads them itself, and meets the error there.
  }
}

void ReadAhead::Cancel() {
  {
    std::lock_guard lock(mutex_);
    cancelled_ = true;
    if (store_) store_->Interrupt();
  }
  thread_.Wait();
  read_.reset();
}

std::optional<QueryResult> ReadAhead::Take(const QString& path, const QString& sql) {
  if (sql != sql_ || QFileInfo(path).canonicalFilePath() != path_) {
    Cancel();
    return std::nullopt;
  }
  thread_.Wait();
  std::optional<Rows> read = std::exchange(read_, std::nullopt);
  if (!read || ChangeCounter(path_) != read->counter) return std::nullopt;
  return std::move(read->rows);
}
