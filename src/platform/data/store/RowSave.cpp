#include "platform/data/store/RowSave.h"

#include <sqlite3.h>

#include <QDir>
#include <optional>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/DatabaseFolder.h"
#include "platform/data/store/FileFormat.h"
#include "platform/data/store/SqliteStatement.h"

namespace {

// A save refused for what it would do, or for what the database answered, told to the reader
// as it is.
class SaveRefused : public EDatabaseError {
 public:
  using EDatabaseError::EDatabaseError;
};

QString QuotedName(const QString& name) {
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// What the file is when it no longer holds an SQLite database: another program emptied it, cut it
// short or wrote something else over it. Named in the words the open of such a file uses; none
// while it looks like a database, and when it is gone (SQLite's answer names that).
std::optional<QString> NoLongerADatabase(const QString& file) {
  switch (InspectDatabaseFile(file).format) {
    case DatabaseFormat::Foreign:
      return QStringLiteral("формат базы данных %1 не распознан — это не файл Access или SQLite")
          .arg(file);
    case DatabaseFormat::Damaged:
      return QStringLiteral("файл базы данных %1 неполон или повреждён").arg(file);
    default:
      return std::nullopt;
  }
}

// A path as the program's messages name one: in double quotes, with the system's separators.
QString ShownPath(const QString& path) {
  return u'"' + QDir::toNativeSeparators(path) + u'"';
}

// Why the database file could not be written, when its folder tells it; none when it does not.
std::optional<QString> BlockedWrite(const WriteBlock& block, const QString& file) {
  using Cause = WriteBlock::Cause;
  const QString shownFile = ShownPath(file);
  // The file as a sentence that names its folder names it: the folder is the one of the file the
  // path leads to, which a link makes another.
  const QString fileInFolder =
      block.realFile.isEmpty()
          ? shownFile
          : QStringLiteral("%1 (по ссылке — %2)").arg(shownFile, ShownPath(block.realFile));
  const QString folder = ShownPath(block.folder);
  // The folder as the object of the sentence, and as its subject.
  const QString folderObject = (block.workingFolder ? QStringLiteral("рабочую папку программы ")
                                                    : QStringLiteral("папку ")) +
                               folder;
  const QString folderSubject = (block.workingFolder ? QStringLiteral("рабочая папка программы ")
                                                     : QStringLiteral("папка ")) +
                                folder;
  switch (block.cause) {
    // Whether the file went with the folder or had been moved out before is not known.
    case Cause::FolderRemoved:
      return QStringLiteral(
                 "%1, в которой был файл базы данных %2, удалили, и этого файла там больше нет")
          .arg(folderObject, fileInFolder);
    case Cause::FolderMoved:
      return QStringLiteral("%1, в которой был файл базы данных %2, переименовали или переместили")
                 .arg(folderObject, fileInFolder) +
             (block.folderNow.isEmpty()
                  ? QString()
                  : QStringLiteral(": теперь это папка %1").arg(ShownPath(block.folderNow)));
    case Cause::FileGone:
      return QStringLiteral(
                 "файл базы данных %1 переместили или удалили после того, как программа его "
                 "открыла")
          .arg(shownFile);
    case Cause::FileReplaced:
      return QStringLiteral(
                 "файл базы данных %1 заменили другим после того, как программа его открыла")
          .arg(shownFile);
    case Cause::FolderReadOnly:
      return QStringLiteral(
                 "%1 закрыта для записи, а программа записывает в файл базы данных %2 через "
                 "журнал, который создаёт в этой папке; сам файл доступен для записи")
          .arg(folderSubject, fileInFolder);
    case Cause::FileReadOnly:
      return QStringLiteral("файл базы данных %1 доступен только для чтения").arg(shownFile);
    case Cause::BothReadOnly:
      return QStringLiteral(
                 "файл базы данных %1 доступен только для чтения, и %2, в которой он лежит, "
                 "закрыта для записи")
          .arg(fileInFolder, folderSubject);
    case Cause::Unknown:
      break;
  }
  return std::nullopt;
}

// Why SQLite refused a save, from its result code as the connection holds it right after the
// failure; `file` names the database, `folder` tells what became of it when SQLite found it moved
// or could not write beside it. SQLite's own texts are English, so only a trigger's text, which
// the database's author wrote, is passed on.
SaveRefused Refusal(sqlite3* db, const QString& file, const DatabaseFolder& folder) {
  const int code = sqlite3_extended_errcode(db);
  if (code == SQLITE_READONLY_DBMOVED || code == SQLITE_READONLY_DIRECTORY)
    if (const auto why = BlockedWrite(folder.Explain(code), file))
      return SaveRefused(QStringLiteral("Запись не сохранена: ") + *why + u'.');
  QString why;
  switch (code) {
    // Moved, when the folder cannot tell how.
    case SQLITE_READONLY_DBMOVED:
      why = QStringLiteral(
                "файл базы данных %1 заменили или переместили после запуска программы, "
                "и записывать в него нельзя")
                .arg(file);
      break;
    case SQLITE_CONSTRAINT_TRIGGER:
      why = QStringLiteral("база данных %1 отклонила изменение: «%2»")
                .arg(file, QString::fromUtf8(sqlite3_errmsg(db)));
      break;
    case SQLITE_CONSTRAINT_NOTNULL:
      why = QStringLiteral("в базе данных %1 поле, которое вы очистили, должно быть заполнено")
                .arg(file);
      break;
    default:
      switch (code & 0xFF) {
        case SQLITE_READONLY:
          why = QStringLiteral("файл базы данных %1 доступен только для чтения").arg(file);
          break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
          why = QStringLiteral("база данных %1 занята другой программой").arg(file);
          break;
        case SQLITE_FULL:
          why = QStringLiteral("на диске не хватает места для базы данных %1").arg(file);
          break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
          why = NoLongerADatabase(file).value_or(
              QStringLiteral("файл базы данных %1 повреждён").arg(file));
          break;
        case SQLITE_CONSTRAINT:
          why = QStringLiteral("изменение нарушает правило таблицы в базе данных %1").arg(file);
          break;
        case SQLITE_OK:
          why = QStringLiteral("база данных %1 не приняла изменение").arg(file);
          break;
        default:
          why = QStringLiteral("база данных %1 не приняла изменение (код ошибки %2)")
                    .arg(file)
                    .arg(code);
          break;
      }
  }
  return SaveRefused(QStringLiteral("Запись не сохранена: ") + why + u'.');
}

// A write transaction, taken before the row is read so that nobody changes it between the
// comparison and the write; rolled back unless committed.
class WriteTransaction {
 public:
  WriteTransaction(sqlite3* db, const QString& file, const DatabaseFolder& folder)
      : db_(db), file_(file), folder_(folder) {
    Exec("BEGIN IMMEDIATE");
  }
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
      throw Refusal(db_, file_, folder_);
    open_ = true;
  }

  sqlite3* db_;
  QString file_;
  const DatabaseFolder& folder_;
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

bool TableExists(sqlite3* db, const QString& table) {
  SqliteStatement kind(db,
                       QStringLiteral("SELECT 1 FROM pragma_table_list(?) WHERE schema = 'main'"));
  kind.Bind(1, table);
  return kind.Step();
}

// Why a row of `table` cannot be found for a save. An emptied file reads as a database without
// tables, so the file is looked at before the table is called missing.
SaveRefused NoRowKey(sqlite3* db, const QString& file, const DatabaseFolder& folder,
                     const QString& table) {
  QString why;
  if (const auto what = NoLongerADatabase(file)) {
    why = *what;
  } else {
    bool exists = false;
    try {
      exists = TableExists(db, table);
    } catch (const EDatabaseError&) {
      return Refusal(db, file, folder);
    }
    why = exists ? QStringLiteral(
                       "в таблице «%1» базы данных %2 нет ключа, по которому её "
                       "можно найти")
                       .arg(table, file)
                 : QStringLiteral("в базе данных %1 больше нет таблицы «%2»").arg(file, table);
  }
  return SaveRefused(QStringLiteral("Запись не сохранена: ") + why + u'.');
}

// Whether `current` holds the same values as `asRead` in the columns of `read` named in
// `identity`.
bool SameRecord(const SqliteStatement& read, const Row& current, const Row& asRead,
                const QStringList& identity) {
  for (int c = 0; c < read.ColumnCount(); ++c)
    if (identity.contains(read.ColumnName(c), Qt::CaseInsensitive) &&
        (c >= asRead.size() || current[c] != asRead[c]))
      return false;
  return true;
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

Row SaveRow(sqlite3* db, const QString& file, const DatabaseFolder& folder, const QString& table,
            qint64 key, const Row& asRead, const QStringList& columns, const QVariantList& values,
            const RecordIdentity& identity) {
  std::optional<QString> keyName;
  try {
    keyName = RowKeyName(db, table);
  } catch (const EDatabaseError&) {
    throw Refusal(db, file, folder);
  }
  if (!keyName) throw NoRowKey(db, file, folder, table);
  const QString where = QStringLiteral(" WHERE %1 = ?").arg(*keyName);
  QStringList assignments;
  for (const QString& column : columns)
    assignments.append(QuotedName(column) + QStringLiteral(" = ?"));

  WriteTransaction transaction(db, file, folder);
  // The statements outlive the failure's handler below: finishing one sets the connection's
  // result code, which tells why the save failed.
  std::optional<SqliteStatement> read;
  std::optional<SqliteStatement> update;
  Row stored;
  try {
    read.emplace(db, QStringLiteral("SELECT * FROM %1").arg(QuotedName(table)) + where);
    const Row current = ReadRow(*read, key);
    if (current.isEmpty())
      throw SaveRefused(
          QStringLiteral("Запись не сохранена: после того как она была прочитана, её удалили из "
                         "базы данных %1.")
              .arg(file));
    if (!SameRecord(*read, current, asRead, identity.columns))
      throw SaveRefused(QStringLiteral("Запись не сохранена: после того как она была прочитана, в "
                                       "базе данных %1 у неё изменили %2 или её место заняла "
                                       "другая запись.")
                            .arg(file, identity.description));
    if (current != asRead)
      throw ERecordChanged(
          QStringLiteral("Запись не сохранена: после того как она была прочитана, её изменили в "
                         "базе данных %1.")
              .arg(file),
          current);

    update.emplace(db, QStringLiteral("UPDATE %1 SET %2")
                               .arg(QuotedName(table), assignments.join(QStringLiteral(", "))) +
                           where);
    for (int i = 0; i < values.size(); ++i) update->Bind(i + 1, values[i]);
    update->Bind(static_cast<int>(values.size()) + 1, key);
    update->Step();
    // Nothing but this row may change. No row changes when a trigger quietly drops the update.
    const int changed = sqlite3_changes(db);
    if (changed == 0)
      throw SaveRefused(
          QStringLiteral("Запись не сохранена: база данных %1 отклонила изменение.").arg(file));
    if (changed != 1)
      throw SaveRefused(
          QStringLiteral("Запись не сохранена: в таблице «%1» базы данных %2 изменилось бы "
                         "записей: %3, а должна измениться одна.")
              .arg(table, file)
              .arg(changed));
    stored = ReadRow(*read, key);
  } catch (const ERecordChanged&) {
    throw;
  } catch (const SaveRefused&) {
    throw;
  } catch (const EDatabaseError&) {
    throw Refusal(db, file, folder);
  }
  transaction.Commit();
  return stored;
}
