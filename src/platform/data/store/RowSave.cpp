#include "platform/data/store/RowSave.h"

#include <sqlite3.h>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/SqliteStatement.h"

namespace {

// A save refused for what it would do, told as it is rather than as a failure of the database.
class SaveRefused : public EDatabaseError {
 public:
  using EDatabaseError::EDatabaseError;
};

QString QuotedName(const QString& name) {
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A write transaction, taken before the row is read so that nobody changes it between the
// comparison and the write; rolled back unless committed.
class WriteTransaction {
 public:
  explicit WriteTransaction(sqlite3* db) : db_(db) { Exec("BEGIN IMMEDIATE"); }
  ~WriteTransaction() {
    if (open_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  void Commit() {
    Exec("COMMIT");
    open_ = false;
  }

 private:
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
      throw EDatabaseError(QString::fromUtf8(sqlite3_errmsg(db_)));
    open_ = true;
  }

  sqlite3* db_;
  bool open_ = false;
};

Row ReadRow(SqliteStatement& read, qint64 key) {
  read.Reset();
  read.Bind(1, key);
  QVariantList values;
  if (read.Step())
    for (int c = 0; c < read.ColumnCount(); ++c) values.append(read.Value(c));
  return Row(values);
}

}  // namespace

std::optional<QString> RowKeyName(sqlite3* db, const QString& table) {
  SqliteStatement kind(
      db, QStringLiteral("SELECT type, wr FROM pragma_table_list(?) WHERE schema = 'main'"));
  kind.Bind(1, table);
  if (!kind.Step() || kind.Value(0).toString() != QLatin1String("table") ||
      kind.Value(1).toLongLong() != 0)
    return std::nullopt;

  SqliteStatement columns(db, QStringLiteral("SELECT name, type, pk FROM pragma_table_xinfo(?)"));
  columns.Bind(1, table);
  QStringList names;
  QStringList keyColumns;
  QString integerKey;
  while (columns.Step()) {
    const QString name = columns.Value(0).toString();
    names.append(name);
    if (columns.Value(2).toLongLong() == 0) continue;
    keyColumns.append(name);
    if (columns.Value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
      integerKey = name;
  }
  for (const QString& alias :
       {QStringLiteral("rowid"), QStringLiteral("oid"), QStringLiteral("_rowid_")})
    if (!names.contains(alias, Qt::CaseInsensitive)) return alias;
  if (keyColumns.size() == 1 && !integerKey.isEmpty()) return QuotedName(integerKey);
  return std::nullopt;
}

Row SaveRow(sqlite3* db, const QString& file, const QString& table, qint64 key, const Row& asRead,
            const QStringList& columns, const QVariantList& values) {
  const std::optional<QString> keyName = RowKeyName(db, table);
  if (!keyName)
    throw EDatabaseError(
        QStringLiteral("Запись не сохранена: в таблице «%1» базы данных %2 нет ключа, по которому "
                       "её можно найти.")
            .arg(table, file));
  const QString where = QStringLiteral(" WHERE %1 = ?").arg(*keyName);
  QStringList assignments;
  for (const QString& column : columns)
    assignments.append(QuotedName(column) + QStringLiteral(" = ?"));
  try {
    WriteTransaction transaction(db);
    SqliteStatement read(db, QStringLiteral("SELECT * FROM %1").arg(QuotedName(table)) + where);
    const Row current = ReadRow(read, key);
    if (!current.isEmpty() && current != asRead)
      throw ERecordChanged(
          QStringLiteral("Запись не сохранена: после того как она была прочитана, её изменили в "
                         "базе данных %1. В базе осталось новое значение; ваше изменение "
                         "осталось в поле и будет записано при следующем сохранении.")
              .arg(file),
          current);

    SqliteStatement update(db,
                           QStringLiteral("UPDATE %1 SET %2")
                                   .arg(QuotedName(table), assignments.join(QStringLiteral(", "))) +
                               where);
    for (int i = 0; i < values.size(); ++i) update.Bind(i + 1, values[i]);
    update.Bind(static_cast<int>(values.size()) + 1, key);
    update.Step();
    const int changed = sqlite3_changes(db);
    if (changed != 1)
      throw SaveRefused(
          QStringLiteral("Запись не сохранена: в таблице «%1» базы данных %2 изменилось бы "
                         "записей: %3, а должна измениться одна.")
              .arg(table, file)
              .arg(changed));
    Row stored = ReadRow(read, key);
    transaction.Commit();
    return stored;
  } catch (const ERecordChanged&) {
    throw;
  } catch (const SaveRefused&) {
    throw;
  } catch (const EDatabaseError& e) {
    throw EDatabaseError(QStringLiteral("The record cannot be saved in the database file %1: %2")
                             .arg(file, e.Message()));
  }
}
