// A query read before it is asked for: the program starts its first load on another thread while
// it makes its windows, and hands the read to the connection, whose select of that text on that
// file takes the rows when the file has not changed since they were read. Only an SQLite file in
// rollback-journal mode is read ahead: there every commit changes the counter in the file's
// header that tells it.
#pragma once

#include <QString>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/data/store/QueryResult.h"
#include "platform/data/store/WorkThread.h"

class DataStore;

class ReadAhead {
 public:
  // Starts reading `sql` (without parameters) from the database file `path`, on a thread of its
  // own, or at once when none can be started. Null for a file of another kind, or when the read
  // cannot be set out at all: the select then reads as usual.
  static std::unique_ptr<ReadAhead> Start(const QString& path, const QString& sql);
  // Ends the read as Cancel() does.
  ~ReadAhead();
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // The rows, when this is a read of `sql` on `path` read whole and the file unchanged since;
  // waits for the read to end. Nothing otherwise (the caller then reads as usual), the read
  // cancelled. The rows are given once.
  std::optional<QueryResult> Take(const QString& path, const QString& sql);
  // Stops the read as soon as it can and waits for its thread to end; its rows are dropped.
  void Cancel();

 private:
  ReadAhead(const QString& path, const QString& sql);
  void Read() noexcept;

  const QString path_;  // canonical
  const QString sql_;
  // The rows and the header's change counter they were read at; written by the read, read once
  // its thread has been joined.
  struct Rows {
    QueryResult rows;
    quint32 counter = 0;
  };
  std::optional<Rows> read_;
  // The store the read runs on while it runs, so that a cancel can interrupt it.
  std::mutex mutex_;
  DataStore* store_ = nullptr;
  bool cancelled_ = false;
  WorkThread thread_;  // last: made when everything it uses is
};
