#include "platform/data/store/AccessReader.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/SqliteStatement.h"

struct AccessReader::Handle {
  MdbHandle* mdb = nullptr;
};

namespace {

// Memo columns can hold long texts; a bound value longer than this is cut by libmdb.
constexpr size_t kBindSize = 1 << 20;

enum class ColumnKind { Integer, Real, Text, Skipped };

ColumnKind KindOf(int mdbType) {
  switch (mdbType) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
      return ColumnKind::Integer;
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
      return ColumnKind::Real;
    case MDB_OLE:
    case MDB_BINARY:
      return ColumnKind::Skipped;
    default:
      return ColumnKind::Text;
  }
}

const char* DeclaredType(ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Integer:
      return "INTEGER";
    case ColumnKind::Real:
      return "REAL";
    case ColumnKind::Text:
      return "TEXT";
    case ColumnKind::Skipped:
      break;
  }
  return "BLOB";
}

QString QuotedName(const QString& name) {
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// libmdb prints reals with the C library's locale, whose decimal mark may be a comma.
double RealValue(QString text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : text.replace(u',', u'.').toDouble();
}

// libmdb prints warnings and page dumps on the process's standard output and error when a file
// is damaged. While it works both go to the null device, so the reader never sees that noise on
// the terminal; the store reports the failure itself.
class QuietConsole {
 public:
  QuietConsole() : lock_(Mutex()) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    savedOut_ = ::dup(STDOUT_FILENO);
    savedErr_ = ::dup(STDERR_FILENO);
    if (savedOut_ >= 0) ::dup2(null, STDOUT_FILENO);
    if (savedErr_ >= 0) ::dup2(null, STDERR_FILENO);
    ::close(null);
  }
  ~QuietConsole() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (savedOut_ >= 0) {
      ::dup2(savedOut_, STDOUT_FILENO);
      ::close(savedOut_);
    }
    if (savedErr_ >= 0) {
      ::dup2(savedErr_, STDERR_FILENO);
      ::close(savedErr_);
    }
  }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  std::lock_guard<std::mutex> lock_;
  int savedOut_ = -1;
  int savedErr_ = -1;
};

QString DamagedText(const QString& path) {
  return QStringLiteral("The database file %1 is incomplete or damaged.").arg(path);
}

struct TableCloser {
  void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};

}  // namespace

AccessReader::AccessReader(const QString& path) : handle_(new Handle), path_(path) {
  const QuietConsole quiet;
  // libmdb hands out text in the charset named by MDBICONV; the store decodes UTF-8.
  qputenv("MDBICONV", "UTF-8");
  const QByteArray fileName = QFile::encodeName(path);
  handle_->mdb = mdb_open(fileName.constData(), MDB_NOFLAGS);
  // Jet 3 text is in the code page the file names in its header; libmdb decodes it with the
  // charset of MDB_JET3_CHARSET, read when the file is opened.
  if (handle_->mdb && handle_->mdb->f->jet_version == MDB_VER_JET3 && handle_->mdb->f->code_page) {
    const QByteArray charset = "CP" + QByteArray::number(handle_->mdb->f->code_page);
    if (qgetenv("MDB_JET3_CHARSET") != charset) {
      qputenv("MDB_JET3_CHARSET", charset);
      mdb_close(handle_->mdb);
      handle_->mdb = mdb_open(fileName.constData(), MDB_NOFLAGS);
    }
  }
  if (!handle_->mdb || !mdb_read_catalog(handle_->mdb, MDB_TABLE)) {
    if (handle_->mdb) mdb_close(handle_->mdb);
    delete handle_;
    throw EDatabaseError(DamagedText(path));
  }
  mdb_set_bind_size(handle_->mdb, kBindSize);
  // Yes/No columns arrive as "1" and "0" and are kept as integers.
  mdb_set_boolean_fmt_numbers(handle_->mdb);
  for (unsigned i = 0; i < handle_->mdb->num_catalog; ++i) {
    auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(handle_->mdb->catalog, i));
    if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
      tables_.append(QString::fromUtf8(entry->object_name));
  }
}

AccessReader::~AccessReader() {
  const QuietConsole quiet;
  mdb_close(handle_->mdb);
  delete handle_;
}

QString AccessReader::FindTable(const QString& name) const {
  for (const QString& table : tables_)
    if (table.compare(name, Qt::CaseInsensitive) == 0) return table;
  return {};
}

void AccessReader::CopyTable(const QString& storedName, sqlite3* db) {
  const QuietConsole quiet;
  QByteArray name = storedName.toUtf8();
  std::unique_ptr<MdbTableDef, TableCloser> table(
      mdb_read_table_by_name(handle_->mdb, name.data(), MDB_TABLE));
  if (!table || !mdb_read_columns(table.get()))
    throw EDatabaseError(
        QStringLiteral("The table %1 cannot be read: %2").arg(storedName, DamagedText(path_)));
  mdb_rewind_table(table.get());

  const int columnCount = static_cast<int>(table->num_cols);
  std::vector<ColumnKind> kinds(columnCount);
  // Left uninitialised: libmdb writes each value and its length before it is read.
  std::vector<std::unique_ptr<char[]>> buffers;
  for (int c = 0; c < columnCount; ++c) buffers.emplace_back(new char[kBindSize]);
  std::vector<int> lengths(columnCount, 0);
  QStringList definitions, placeholders;
  for (int c = 0; c < columnCount; ++c) {
    auto* column = static_cast<MdbColumn*>(g_ptr_array_index(table->columns, c));
    kinds[c] = KindOf(column->col_type);
    definitions.append(QuotedName(QString::fromUtf8(column->name)) + u' ' +
                       QLatin1String(DeclaredType(kinds[c])));
    placeholders.append(QStringLiteral("?"));
    mdb_bind_column(table.get(), c + 1, buffers[c].get(), &lengths[c]);
  }
  const QString quotedTable = QuotedName(storedName);
  // One transaction: a table that fails half-way leaves no partial copy behind.
  SqliteStatement(db, QStringLiteral("BEGIN")).Step();
  try {
    SqliteStatement(db, QStringLiteral("CREATE TABLE %1 (%2)")
                            .arg(quotedTable, definitions.join(QStringLiteral(", "))))
        .Step();
    SqliteStatement insert(db, QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                   .arg(quotedTable, placeholders.join(QStringLiteral(", "))));
    while (mdb_fetch_row(table.get())) {
      for (int c = 0; c < columnCount; ++c) {
        QVariant value;
        const QString text = QString::fromUtf8(buffers[c].get(), lengths[c]);
        // libmdb gives an empty text for a null; an empty number or text is stored as NULL.
        if (lengths[c] > 0) {
          switch (kinds[c]) {
            case ColumnKind::Integer:
              value = text.toLongLong();
              break;
            case ColumnKind::Real:
              value = RealValue(text);
              break;
            case ColumnKind::Text:
              value = text;
              break;
            case ColumnKind::Skipped:
              break;
          }
        }
        insert.Bind(c + 1, value);
      }
      insert.Step();
      insert.Reset();
    }
  } catch (...) {
    SqliteStatement(db, QStringLiteral("ROLLBACK")).Step();
    throw;
  }
  SqliteStatement(db, QStringLiteral("COMMIT")).Step();
}
