// A small SQLite dictionary file made in a test: letter tables with the columns of the entry row.
#pragma once

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <initializer_list>
#include <stdexcept>

// One row to insert. Address and number are QVariants so that a null QVariant can be bound as SQL
// NULL; meaning defaults to "m".
struct EntryRow {
  QString word;
  QVariant address;
  QString context;
  QVariant number;
  QString meaning = QStringLiteral("m");
};

class EntryDatabase {
 public:
  // path_ is built from dir_, which works because dir_ is declared before path_. sqlite3_open
  // creates the file inside the temporary directory.
  EntryDatabase() : path_(dir_.filePath(QStringLiteral("slovar.mdb"))) {
    if (sqlite3_open(QFile::encodeName(path_).constData(), &db_) != SQLITE_OK)
      throw std::runtime_error("cannot create the test database");
  }
  ~EntryDatabase() { sqlite3_close(db_); }

  const QString& Path() const { return path_; }
  QString Dir() const { return dir_.path(); }

  // Creates `table` with the entry columns (Number as text unless `integerNumber`) and its rows.
  void AddTable(const QString& table, std::initializer_list<EntryRow> rows,
                bool integerNumber = false) {
    // The table name goes into the SQL unquoted. Frequency and Freq are filled with 3 and 1 in
    // every row.
    Exec(QStringLiteral("CREATE TABLE %1 (Word TEXT, Address INTEGER, Context TEXT, Number %2, "
                        "Meaning TEXT, Frequency INTEGER, Freq INTEGER)")
             .arg(table, integerNumber ? QStringLiteral("INTEGER") : QStringLiteral("TEXT")));
    for (const EntryRow& row : rows) {
      sqlite3_stmt* s = nullptr;
      const QByteArray sql =
          QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?, 3, 1)").arg(table).toUtf8();
      sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr);
      BindText(s, 1, row.word);
      if (row.address.isNull())
        sqlite3_bind_null(s, 2);
      else
        sqlite3_bind_int64(s, 2, row.address.toLongLong());
      BindText(s, 3, row.context);
      if (row.number.isNull())
        sqlite3_bind_null(s, 4);
      else if (row.number.typeId() == QMetaType::Int)
        sqlite3_bind_int64(s, 4, row.number.toLongLong());
      else
        BindText(s, 4, row.number.toString());
      BindText(s, 5, row.meaning);
      sqlite3_step(s);
      sqlite3_finalize(s);
    }
  }

  // Runs SQL without results and throws SQLite's own message on failure. Tests use it for schema
  // changes and for holding locks (BEGIN EXCLUSIVE / COMMIT).
  void Exec(const QString& sql) {
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
  }

 private:
  static void BindText(sqlite3_stmt* s, int i, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `utf8` is destroyed
    // when this function returns.
    sqlite3_bind_text(s, i, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
  }

  // Declaration order matters: the directory has to exist before path_ is built. The destructor
  // closes db_ before dir_, as the last member destroyed, removes the file.
  QTemporaryDir dir_;
  QString path_;
  sqlite3* db_ = nullptr;
};
