// The rows a query returned, fully fetched, in the query's order.
#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>
#include <vector>

using Row = QList<QVariant>;

struct QueryResult {
  QStringList columns;
  std::vector<Row> rows;
  // Set when the rows come from one table of a writable store: where to write each row back.
  QString table;
  std::vector<qint64> rowIds;
};
