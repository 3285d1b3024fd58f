// One prepared SQLite statement, finalized with its owner. A text holding more than one
// statement is refused, so that nothing can be appended to a query.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/data/store/QueryResult.h"

struct sqlite3;
struct sqlite3_stmt;

// Rows as SQLite holds them (numbers, and the bytes of texts and blobs), copied from a statement
// so that they can be made into values on another thread.
struct RawRows {
  struct Cell {
    int type;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
    int bytes;
    size_t offset;  // into `bytes`, for a text or a blob
    qint64 integer;
    double real;
  };
  int columns = 0;
  std::vector<Cell> cells;  // `columns` per row
  std::string bytes;

  size_t Count() const { return columns ? cells.size() / static_cast<size_t>(columns) : 0; }
  void Reserve(size_t rows, size_t textBytes) {
    cells.reserve(rows * static_cast<size_t>(columns));
    bytes.reserve(textBytes);
  }
  const Cell& At(size_t row, int column) const {
    return cells[row * static_cast<size_t>(columns) + static_cast<size_t>(column)];
  }
  // The value of one cell, as SqliteStatement::Value gives it.
  QVariant Value(size_t row, int column) const;
};

// Equal short texts (headwords, meanings) made into one shared string: a fetch keeps its rows
// while the data set is open.
class SharedShortTexts {
 public:
  // The value of the UTF-8 text `data`, shared with an equal one made before when short.
  QVariant Text(const char* data, int bytes);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
  };
  std::unordered_map<std::string, QVariant, Hash, std::equal_to<>> texts_;
};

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
  // Binds UTF-8 text that stays where it is until the statement is reset.
  void BindText(int position, std::string_view utf8);
  // Advances to the next row; false when there is none. Throws EDatabaseError on failure.
  bool Step();
  // Makes the statement ready to run again with new bindings.
  void Reset();
  int ColumnCount() const;
  QString ColumnName(int column) const;
  QVariant Value(int column) const;
  // Appends the current row's cells to `rows` (whose `columns` is ColumnCount()).
  void AppendRaw(RawRows& rows) const;
  // The current row's values from column `first` on, texts made straight from SQLite's bytes.
  Row Values(int first, SharedShortTexts& texts) const;
  // The declaration of the table column a result column comes from; Any for an expression.
  ColumnInfo DeclaredColumn(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};
