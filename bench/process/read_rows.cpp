// The data layer's side of the whole-process benchmarks: one query through the program's data
// set, started by bench_whole_process as a process of its own, so that it is timed and its peak
// memory read the same way as the command-line tools it is set beside. It links the data layer
// only, as the tools hold only theirs.
//
//   bench_read_rows load FILE QUERY   the query through the ADO data set on the file: every row
//                                     fetched, sorted and held
//   bench_read_rows print FILE QUERY  the same, then every row written to standard output in the
//                                     sqlite3 program's list form (fields joined by '|')
//
// With BENCH_MEMORY set, both also write to standard error how much the resident size grew with
// the loaded rows and how many bytes the rows' values take in the file.
#include <malloc.h>

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/data/TADOConnection.h"
#include "platform/data/TADODataSet.h"

namespace {

long StatusKiB(const char* key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key))
      return line.mid(static_cast<qsizetype>(std::strlen(key))).trimmed().split(' ')[0].toLong();
  return -1;
}

// A value's size as SQLite stores it in a record: the text's UTF-8 bytes, up to 8 bytes for a
// number, plus its header byte.
qint64 StoredSize(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return 1;
    case QMetaType::Int:
    case QMetaType::LongLong: {
      const qint64 v = value.toLongLong();
      const qint64 bytes = v == 0 || v == 1               ? 0
                           : v >= -128 && v < 128         ? 1
                           : v >= -32768 && v < 32768     ? 2
                           : v >= -8388608 && v < 8388608 ? 3
                                                          : 4;
      return 1 + bytes;
    }
    case QMetaType::Double:
      return 9;
    default:
      return 1 + value.toString().toUtf8().size();
  }
}

int Rows(const QString& file, const QString& query, bool print) {
  const bool memory = qEnvironmentVariableIsSet("BENCH_MEMORY");
  if (memory) malloc_trim(0);
  const long before = StatusKiB("VmRSS:");
  TADOConnection connection;
  connection.SetConnectionString(QStringLiteral("Data Source=") + file);
  TADODataSet dataSet;
  dataSet.SetConnection(&connection);
  dataSet.SetCommandText(query);
  dataSet.Open();
  const long peak = StatusKiB("VmHWM:");
  // The run ends with the rows loaded; freeing them is not part of the load.
  if (!print && !memory) std::_Exit(0);
  // What the rows hold, without the sort's freed work space.
  malloc_trim(0);
  const long loaded = StatusKiB("VmRSS:");
  if (memory) {
    const struct mallinfo2 info = mallinfo2();
    std::fprintf(stderr, "heap in use %zu KiB, mapped %zu KiB, free %zu KiB\n",
                 info.uordblks / 1024, info.hblkhd / 1024, info.fordblks / 1024);
  }

  QByteArray out;
  out.reserve(1 << 20);
  qint64 stored = 0;
  const int columns = dataSet.FieldCount();
  for (dataSet.First(); !dataSet.Eof() && print; dataSet.Next()) {
    for (int c = 0; c < columns; ++c) {
      const QVariant value = dataSet.CurrentValue(c);
      if (c > 0) out += '|';
      if (!value.isNull()) out += value.toString().toUtf8();
      if (memory) stored += StoredSize(value);
    }
    out += '\n';
    if (out.size() >= (1 << 20)) {
      std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
      out.clear();
    }
  }
  std::fwrite(out.constData(), 1, static_cast<size_t>(out.size()), stdout);
  std::fflush(stdout);
  if (memory) {
    if (!print)
      for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        for (int c = 0; c < columns; ++c) stored += StoredSize(dataSet.CurrentValue(c));
    std::fprintf(stderr, "rows %d held %ld KiB stored %lld KiB peak after open %ld KiB\n",
                 dataSet.RecordCount(), loaded - before, static_cast<long long>(stored / 1024),
                 peak);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool print = argc == 4 && std::strcmp(argv[1], "print") == 0;
  if (!print && (argc != 4 || std::strcmp(argv[1], "load") != 0)) {
    std::fprintf(stderr, "usage: bench_read_rows load|print FILE QUERY\n");
    return 2;
  }
  QCoreApplication app(argc, argv);
  return Rows(QString::fromLocal8Bit(argv[2]), QString::fromUtf8(argv[3]), print);
}
