// The parts of a query text that the store handles itself: the final ORDER BY clause, which the
// store sorts in the database's text order, and the one table of a plain `SELECT * FROM t ...`,
// whose rows can be written back.
#pragma once

#include <QList>
#include <QString>

struct SortTerm {
  QString column;
  bool descending = false;
};

struct SelectText {
  QString body;  // the text without its final ORDER BY clause
  QList<SortTerm> order;
  // The table of a select of all columns from one table; empty for a union or any other form.
  QString singleTable;
  qsizetype starPosition = -1;  // where the '*' of such a select stands in `body`
  bool wholeTable = false;      // such a select without a WHERE clause: every row of the table
};

// Throws EDatabaseError for an ORDER BY term other than a column name with ASC or DESC.
SelectText ParseSelectText(const QString& sql);
