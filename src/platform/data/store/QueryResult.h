// The rows a query returned, fully fetched, in the query's order.
#pragma once

#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/data/store/Row.h"

// What the database declares about a column of one table: the kind of value it holds (from its
// declared type, by SQLite's affinity rules) and whether it refuses an empty value (NOT NULL).
enum class ColumnType { Any, Integer, Real, Text };
struct ColumnInfo {
  ColumnType type = ColumnType::Any;
  bool required = false;
};

// The columns that say which record a row holds, as against what the record says: a row stored
// under the key read with other values in them holds another record now. `description` names
// them in a refusal's words ("адрес или контекст").
struct RecordIdentity {
  QStringList columns;
  QString description;
};

struct QueryResult {
  QStringList columns;
  std::vector<Row> rows;
  // Set when the rows come from one table of a writable store: where to write each row back.
  QString table;
  std::vector<qint64> rowIds;
  // With `table`: one entry per column.
  std::vector<ColumnInfo> columnInfo;
};
