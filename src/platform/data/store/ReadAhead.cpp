#include "platform/data/store/ReadAhead.h"

#include <QFile>
#include <QFileInfo>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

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

struct Read {
  QueryResult rows;
  quint32 counter = 0;
};

struct Pending {
  QString path;  // canonical
  QString sql;
  std::future<std::optional<Read>> rows;
};

std::mutex g_mutex;
std::unique_ptr<Pending> g_pending;
// Set on the thread that reads ahead, whose own select must not wait for itself.
thread_local bool t_readingAhead = false;

std::unique_ptr<Pending> TakePending() {
  std::lock_guard lock(g_mutex);
  return std::move(g_pending);
}

}  // namespace

void StartReadAhead(const QString& path, const QString& sql) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (canonical.isEmpty() || InspectDatabaseFile(canonical).format != DatabaseFormat::Sqlite ||
      !ChangeCounter(canonical))
    return;
  std::lock_guard lock(g_mutex);
  if (g_pending) return;
  std::promise<std::optional<Read>> promise;
  g_pending = std::make_unique<Pending>(Pending{canonical, sql, promise.get_future()});
  std::thread([canonical, sql, promise = std::move(promise)]() mutable {
    t_readingAhead = true;
    std::optional<Read> read;
    try {
      // Rows read between two equal counters were read from that state of the file.
      const std::optional<quint32> before = ChangeCounter(canonical);
      QueryResult rows = DataStore::Open(canonical, QString())->Select(sql);
      if (before && ChangeCounter(canonical) == before) read = Read{std::move(rows), *before};
    } catch (...) {
      // The select that asks for these rows reads them itself, and meets the error there.
    }
    promise.set_value(std::move(read));
  }).detach();
}

std::optional<QueryResult> TakeReadAhead(const QString& path, const QString& sql) {
  if (t_readingAhead) return std::nullopt;
  std::unique_ptr<Pending> pending = TakePending();
  if (!pending || pending->sql != sql || QFileInfo(path).canonicalFilePath() != pending->path)
    return std::nullopt;
  std::optional<Read> read = pending->rows.get();
  if (!read || ChangeCounter(pending->path) != read->counter) return std::nullopt;
  return std::move(read->rows);
}

void EndReadAhead() {
  if (std::unique_ptr<Pending> pending = TakePending()) pending->rows.wait();
}
