/*
 * Copies one Access table into SQLite by mapping each libmdb column type to one of four kinds,
 * creating a table with one declared type per column and inserting each row through a single
 * prepared statement with one placeholder per column. Every cell arrives from MdbProcess as text
 * and is bound by its column's kind: integers and reals are parsed, texts go in as they are, and
 * skipped kinds and empty cells become NULL. The whole copy runs in one transaction that is rolled
 * back on any failure, and libmdb errors are rethrown naming the table. FindTable resolves a name
 * to its stored spelling without regard to letter case.
 */
#include "platform/data/store/AccessReader.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <charconv>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/MdbProcess.h"
#include "platform/data/store/SqliteStatement.h"

namespace {

enum class ColumnKind { Integer, Real, Text, Skipped };

// OLE and binary columns are skipped; any type not listed here is copied as text.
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
  // Skipped columns are declared BLOB, yet only NULL is ever bound to them.
  return "BLOB";
}

QString QuotedName(const QString& name) {
  // Embedded quotes are doubled: a"b becomes "a""b".
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

qint64 IntegerValue(std::string_view text) {
  qint64 value = 0;
  // The fast path accepts only a text parsed to its end; "42.0" stops at the dot and falls back to
  // QString::toLongLong, which gives 0 when it cannot parse it either.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size()) return value;
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toLongLong();
}

// libmdb prints reals with the C library's locale, whose decimal mark may be a comma.
double RealValue(QString text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  // A text like "3,5" fails the first parse and becomes "3.5", giving 3.5.
  return ok ? value : text.replace(u',', u'.').toDouble();
}

}  // namespace

AccessReader::AccessReader(const QString& path) : mdb_(std::make_unique<MdbProcess>(path)) {}

AccessReader::~AccessReader() = default;

QString AccessReader::FindTable(const QString& name) const {
  for (const QString& table : mdb_->Tables())
    if (table.compare(name, Qt::CaseInsensitive) == 0) return table;
  return {};
}

void AccessReader::CopyTable(const QString& storedName, sqlite3* db) {
  std::vector<MdbProcess::Column> columns;
  try {
    // Errors from reading the table's columns are reported with the table's name.
    columns = mdb_->BeginTable(storedName);
  } catch (const EDatabaseError& e) {
    throw EDatabaseError(
        QStringLiteral("The table %1 cannot be read: %2").arg(storedName, e.Message()));
  }
  std::vector<ColumnKind> kinds;
  QStringList definitions, placeholders;
  for (const MdbProcess::Column& column : columns) {
    kinds.push_back(KindOf(column.mdbType));
    definitions.append(QuotedName(column.name) + u' ' + QLatin1String(DeclaredType(kinds.back())));
    placeholders.append(QStringLiteral("?"));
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
    std::vector<std::string_view> texts;
    while (mdb_->NextRow(texts)) {
      for (size_t c = 0; c < kinds.size(); ++c) {
        // SQLite numbers its parameters from 1, so column 0 binds to position 1.
        const int position = static_cast<int>(c) + 1;
        const std::string_view text = texts[c];
        // libmdb gives an empty text for a null; an empty number or text is stored as NULL.
        if (text.empty() || kinds[c] == ColumnKind::Skipped) {
          insert.Bind(position, QVariant());
        } else if (kinds[c] == ColumnKind::Text) {
          // The text goes in as libmdb's UTF-8, which the statement holds until it is reset.
          insert.BindText(position, text);
        } else if (kinds[c] == ColumnKind::Integer) {
          insert.Bind(position, IntegerValue(text));
        } else {
          insert.Bind(position, RealValue(QString::fromUtf8(text.data(),
                                                            static_cast<qsizetype>(text.size()))));
        }
      }
      insert.Step();
      // Resetting after each step lets the same statement take the next row's bindings.
      insert.Reset();
    }
  } catch (const EDatabaseError& e) {
    SqliteStatement(db, QStringLiteral("ROLLBACK")).Step();
    throw EDatabaseError(
        QStringLiteral("The table %1 cannot be read: %2").arg(storedName, e.Message()));
  } catch (...) {
    // Errors of other types are rolled back too, then rethrown unchanged.
    SqliteStatement(db, QStringLiteral("ROLLBACK")).Step();
    throw;
  }
  // Reached only after every row has been inserted, so the table appears complete or not at all.
  SqliteStatement(db, QStringLiteral("COMMIT")).Step();
}
