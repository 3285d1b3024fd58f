#include "platform/data/store/AccessReader.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <memory>
#include <vector>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/MdbProcess.h"
#include "platform/data/store/SqliteStatement.h"

namespace {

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
    std::vector<QByteArray> texts;
    while (mdb_->NextRow(texts)) {
      for (size_t c = 0; c < kinds.size(); ++c) {
        QVariant value;
        const QString text = QString::fromUtf8(texts[c]);
        // libmdb gives an empty text for a null; an empty number or text is stored as NULL.
        if (!text.isEmpty()) {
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
        insert.Bind(static_cast<int>(c) + 1, value);
      }
      insert.Step();
      insert.Reset();
    }
  } catch (const EDatabaseError& e) {
    SqliteStatement(db, QStringLiteral("ROLLBACK")).Step();
    throw EDatabaseError(
        QStringLiteral("The table %1 cannot be read: %2").arg(storedName, e.Message()));
  } catch (...) {
    SqliteStatement(db, QStringLiteral("ROLLBACK")).Step();
    throw;
  }
  SqliteStatement(db, QStringLiteral("COMMIT")).Step();
}
