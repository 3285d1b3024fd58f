// One prepared SQLite statement, finalized with its owner. A text holding more than one
// statement is refused, so that nothing can be appended to a query.
#pragma once

#include <QString>
#include <QVariant>

#include "platform/data/store/QueryResult.h"

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
 public:
  // Throws EDatabaseError with SQLite's message when the text does not prepare.
  SqliteStatement(sqlite3* db, const QString& sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Prepares into `statement` and returns SQLite's result code; `error` receives the message.
  static int TryPrepare(sqlite3* db, const QString& sql, sqlite3_stmt** statement, QString* error);

  int ParameterCount() const;
  // True when running the statement cannot change the database.
  bool ReadOnly() const;
  // Binds by 1-based position; text stays text, numbers stay numbers, a null QVariant is NULL.
  void Bind(int position, const QVariant& value);
  // Advances to the next row; false when there is none. Throws EDatabaseError on failure.
  bool Step();
  // Makes the statement ready to run again with new bindings.
  void Reset();
  int ColumnCount() const;
  QString ColumnName(int column) const;
  QVariant Value(int column) const;
  // The declaration of the table column a result column comes from; Any for an expression.
  ColumnInfo DeclaredColumn(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};
