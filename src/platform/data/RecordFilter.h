// The filter of a data set: `Field = literal` terms (unquoted numbers, single-quoted strings)
// joined by AND and OR, with parentheses, evaluated over fetched rows. Never turned into SQL.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/data/store/QueryResult.h"

class RecordFilter {
 public:
  // Throws EDatabaseError when the text is malformed or names a field the rows lack.
  RecordFilter(const QString& text, const QStringList& fieldNames);
  ~RecordFilter();
  RecordFilter(RecordFilter&&) noexcept;
  RecordFilter& operator=(RecordFilter&&) noexcept;

  bool Matches(const Row& row) const;

  struct Node;

 private:
  std::unique_ptr<Node> root_;
};
