#include "platform/data/store/MdbProcess.h"

#include <fcntl.h>
#include <mdbtools.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/store/DatabaseError.h"

namespace {

// What the child writes before each item: one more item, the end, or a failure.
constexpr char kEnd = 0;
constexpr char kItem = 1;
constexpr char kFailed = 2;

// Memo columns can hold long texts; a bound value longer than this is cut by libmdb.
constexpr size_t kBindSize = 1 << 20;
constexpr quint32 kMaxNameBytes = 4096;
// The child hands its rows on in pieces this large, so that the parent stores the first rows
// while the child reads the next.
constexpr size_t kFlushBytes = 8192;

std::chrono::milliseconds g_silenceLimit{5000};

// The child's end of the connection, written in large pieces. A parent that has gone ends the
// child.
class ChildOutput {
 public:
  explicit ChildOutput(int fd) : fd_(fd) {}
  void Tag(char tag) { data_.push_back(tag); }
  void Number(quint32 number) { data_.append(reinterpret_cast<const char*>(&number), 4); }
  void Bytes(const char* bytes, size_t size) {
    Number(static_cast<quint32>(size));
    data_.append(bytes, size);
    if (data_.size() > kFlushBytes) Flush();
  }
  void Flush() {
    size_t done = 0;
    while (done < data_.size()) {
      const ssize_t written = ::write(fd_, data_.data() + done, data_.size() - done);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) ::_exit(1);
      done += static_cast<size_t>(written);
    }
    data_.clear();
  }
  [[noreturn]] void Finish(char tag) {
    Tag(tag);
    Flush();
    ::_exit(0);
  }

 private:
  int fd_;
  std::string data_;
};

// Reads exactly `size` bytes of a request; false when the parent has gone.
bool ReadRequest(int fd, char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, data + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

void SendTable(ChildOutput& out, MdbHandle* mdb, const char* table) {
  MdbTableDef* definition = mdb_read_table_by_name(mdb, const_cast<char*>(table), MDB_TABLE);
  if (!definition || !mdb_read_columns(definition)) {
    if (definition) mdb_free_tabledef(definition);
    out.Tag(kFailed);
    out.Flush();
    return;
  }
  mdb_rewind_table(definition);
  const unsigned columns = definition->num_cols;
  out.Tag(kItem);
  out.Number(columns);
  // Left uninitialised: libmdb writes each value and its length before it is read.
  std::vector<std::unique_ptr<char[]>> buffers;
  std::vector<int> lengths(columns, 0);
  for (unsigned c = 0; c < columns; ++c) {
    auto* column = static_cast<MdbColumn*>(g_ptr_array_index(definition->columns, c));
    out.Bytes(column->name, std::strlen(column->name));
    out.Number(static_cast<quint32>(column->col_type));
    buffers.emplace_back(new char[kBindSize]);
    mdb_bind_column(definition, static_cast<int>(c) + 1, buffers[c].get(), &lengths[c]);
  }
  // A sound table gives no more rows than its definition counts; a damaged page chain can loop.
  const unsigned long long limit = 2ULL * definition->num_rows + 1000;
  unsigned long long rows = 0;
  char end = kEnd;
  while (mdb_fetch_row(definition)) {
    if (++rows > limit) {
      end = kFailed;
      break;
    }
    out.Tag(kItem);
    for (unsigned c = 0; c < columns; ++c)
      out.Bytes(buffers[c].get(), std::min<size_t>(std::max(lengths[c], 0), kBindSize));
  }
  mdb_free_tabledef(definition);
  out.Tag(end);
  out.Flush();
}

// The child: opens the file, sends its catalog, then each table asked for, until the parent
// closes its end. It uses only libmdb and the C library, and ends with _exit, so nothing of the
// parent's runs twice.
[[noreturn]] void RunChild(int fd, const char* file) {
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) {
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDERR_FILENO);
  }
  ChildOutput out(fd);
  // libmdb hands out text in the charset named by MDBICONV; the parent decodes UTF-8.
  ::setenv("MDBICONV", "UTF-8", 1);
  MdbHandle* mdb = mdb_open(file, MDB_NOFLAGS);
  // Jet 3 text is in the code page the file names in its header; libmdb decodes it with the
  // charset of MDB_JET3_CHARSET, read when its converters are made: they are made again, rather
  // than the file opened twice.
  if (mdb && mdb->f->jet_version == MDB_VER_JET3 && mdb->f->code_page) {
    char charset[16];
    std::snprintf(charset, sizeof charset, "CP%u", static_cast<unsigned>(mdb->f->code_page));
    ::setenv("MDB_JET3_CHARSET", charset, 1);
    mdb_iconv_close(mdb);
    mdb_iconv_init(mdb);
  }
  if (!mdb || !mdb_read_catalog(mdb, MDB_TABLE)) out.Finish(kFailed);
  for (unsigned i = 0; i < mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
    if (entry->object_type != MDB_TABLE || mdb_is_system_table(entry)) continue;
    out.Tag(kItem);
    out.Bytes(entry->object_name, std::strlen(entry->object_name));
  }
  out.Tag(kEnd);
  out.Flush();
  mdb_set_bind_size(mdb, kBindSize);
  // Yes/No columns arrive as "1" and "0" and are kept as integers.
  mdb_set_boolean_fmt_numbers(mdb);
  for (;;) {
    quint32 size = 0;
    if (!ReadRequest(fd, reinterpret_cast<char*>(&size), 4) || size > kMaxNameBytes) ::_exit(0);
    std::string table(size, '\0');
    if (!ReadRequest(fd, table.data(), size)) ::_exit(0);
    SendTable(out, mdb, table.c_str());
  }
}

QString DamagedText(const QString& path) {
  return QStringLiteral("The database file %1 is incomplete or damaged.").arg(path);
}

}  // namespace

MdbProcess::MdbProcess(const QString& path) : path_(path) {
  Start();
}

MdbProcess::~MdbProcess() {
  Stop();
}

void MdbProcess::Start() {
  const QByteArray file = QFile::encodeName(path_);
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) Fail();
  std::fflush(stdout);
  std::fflush(stderr);
  child_ = ::fork();
  if (child_ == 0) {
    ::close(ends[0]);
    RunChild(ends[1], file.constData());
  }
  ::close(ends[1]);
  socket_ = ends[0];
  if (child_ < 0) Fail();
  buffer_.clear();
  position_ = 0;
  tableInFlight_ = false;
  QStringList tables;
  for (char tag = ReadTag(); tag != kEnd; tag = ReadTag()) {
    if (tag != kItem) Fail();
    tables.append(QString::fromUtf8(Read(ReadNumber())));
  }
  tables_ = tables;
}

void MdbProcess::Stop() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  if (child_ > 0) {
    // A child that has finished is only reaped; one that is still at work is stopped first.
    ::kill(child_, SIGKILL);
    while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  child_ = -1;
  tableInFlight_ = false;
}

void MdbProcess::Fail() {
  Stop();
  throw EDatabaseError(DamagedText(path_));
}

void MdbProcess::SetSilenceLimit(std::chrono::milliseconds limit) {
  g_silenceLimit = limit;
}

std::vector<MdbProcess::Column> MdbProcess::BeginTable(const QString& table) {
  // A child stopped after a failure, or one still sending a table left half-read, is replaced.
  if (child_ < 0 || tableInFlight_) {
    Stop();
    Start();
  }
  const QByteArray name = table.toUtf8();
  const quint32 size = static_cast<quint32>(name.size());
  QByteArray request(reinterpret_cast<const char*>(&size), 4);
  request.append(name);
  for (qsizetype sent = 0; sent < request.size();) {
    const ssize_t n = ::send(socket_, request.constData() + sent,
                             static_cast<size_t>(request.size() - sent), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail();
    sent += n;
  }
  const char tag = ReadTag();
  // The child could not read the table's definition; it stays ready for the next request.
  if (tag == kFailed) throw EDatabaseError(DamagedText(path_));
  if (tag != kItem) Fail();
  std::vector<Column> columns(ReadNumber());
  for (Column& column : columns) {
    column.name = QString::fromUtf8(Read(ReadNumber()));
    column.mdbType = static_cast<int>(ReadNumber());
  }
  columnsInFlight_ = columns.size();
  tableInFlight_ = true;
  return columns;
}

bool MdbProcess::NextRow(std::vector<std::string_view>& values) {
  if (!tableInFlight_) return false;
  const char tag = ReadTag();
  if (tag == kEnd || tag == kFailed) tableInFlight_ = false;
  if (tag == kEnd) return false;
  if (tag == kFailed) throw EDatabaseError(DamagedText(path_));
  if (tag != kItem) Fail();
  row_.clear();
  std::vector<size_t> ends(columnsInFlight_);
  for (size_t& end : ends) {
    const quint32 size = ReadNumber();
    row_.append(Take(size), size);
    end = row_.size();
  }
  values.resize(columnsInFlight_);
  for (size_t c = 0, start = 0; c < columnsInFlight_; start = ends[c++])
    values[c] = std::string_view(row_).substr(start, ends[c] - start);
  return true;
}

const char* MdbProcess::Take(size_t size) {
  if (size > kBindSize) Fail();
  while (buffer_.size() - position_ < size) {
    buffer_.erase(0, position_);
    position_ = 0;
    pollfd ready{socket_, POLLIN, 0};
    const int polled = ::poll(&ready, 1, static_cast<int>(g_silenceLimit.count()));
    if (polled < 0 && errno == EINTR) continue;
    // Silent too long: libmdb is caught in the damage.
    if (polled <= 0) Fail();
    constexpr size_t kChunk = 1 << 16;
    const size_t held = buffer_.size();
    buffer_.resize(held + kChunk);
    const ssize_t got = ::read(socket_, buffer_.data() + held, kChunk);
    buffer_.resize(held + static_cast<size_t>(std::max<ssize_t>(got, 0)));
    if (got < 0 && errno == EINTR) continue;
    // The child ended before it finished: it failed or crashed.
    if (got <= 0) Fail();
  }
  const char* bytes = buffer_.data() + position_;
  position_ += size;
  return bytes;
}

QByteArray MdbProcess::Read(size_t size) {
  return QByteArray(Take(size), static_cast<qsizetype>(size));
}

char MdbProcess::ReadTag() {
  return *Take(1);
}

quint32 MdbProcess::ReadNumber() {
  quint32 number = 0;
  std::memcpy(&number, Take(4), 4);
  return number;
}
