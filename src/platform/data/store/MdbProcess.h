// libmdb runs in a child process. On a damaged file it can loop for ever while its memory grows,
// crash, or print warnings and page dumps; none of that may reach the program. The child opens
// the file once, sends its catalog, then sends each table the parent asks for. The parent takes a
// child that dies, or stays silent longer than the silence limit, as the sign of a damaged file;
// the next request starts a new child.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

class MdbProcess {
 public:
  struct Column {
    QString name;
    int mdbType;
  };

  // Starts the child and reads the file's user tables. Throws EDatabaseError (a damaged file)
  // when they cannot be read.
  explicit MdbProcess(const QString& path);
  ~MdbProcess();
  MdbProcess(const MdbProcess&) = delete;
  MdbProcess& operator=(const MdbProcess&) = delete;

  const QStringList& Tables() const { return tables_; }

  // Starts reading one table and returns its columns; its rows follow through NextRow. Throws
  // EDatabaseError when the table cannot be read.
  std::vector<Column> BeginTable(const QString& table);
  // The next row: one text per column as libmdb shows it in UTF-8 (empty for a null), valid until
  // the next call; false after the last row. Throws EDatabaseError when the child fails on the
  // way.
  bool NextRow(std::vector<std::string_view>& values);

  // How long the child may stay silent; a sound file never keeps it silent for more than a moment.
  static void SetSilenceLimit(std::chrono::milliseconds limit);

 private:
  void Start();
  // Stops the child if it still runs and reaps it.
  void Stop();
  [[noreturn]] void Fail();
  // The next `size` bytes from the child, valid until the next read.
  const char* Take(size_t size);
  QByteArray Read(size_t size);
  char ReadTag();
  quint32 ReadNumber();

  QString path_;
  QStringList tables_;
  pid_t child_ = -1;
  int socket_ = -1;
  std::string buffer_;
  size_t position_ = 0;
  // The texts of the row last read, one after the other.
  std::string row_;
  // Columns of the table being read, until its last row has arrived.
  size_t columnsInFlight_ = 0;
  bool tableInFlight_ = false;
};
