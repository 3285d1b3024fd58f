// Sorting fetched rows by ORDER BY terms: NULL first, numbers by value, text in the database's
// text order. The sort is stable, so rows that tie keep the order the query returned them in.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/data/store/QueryResult.h"
#include "platform/data/store/SelectText.h"

// The sort keys of a run of consecutive fetched rows, in the run's order. The items name their
// keys by place in `keys`, never by address, so that a run can be moved or copied as a value.
struct SortedRun {
  struct Item {
    quint64 prefix;  // the key's first eight bytes, big-endian
    size_t key;      // where the key begins in `keys`
    quint32 length;
    quint32 row;  // in the whole result
  };
  std::string keys;
  std::vector<Item> items;
  bool real = false;  // a term holds a real number: the run has no keys
};

// The sort of one result, made while its rows are fetched: each run of rows gets its keys and
// its order as soon as it is made (on any thread), and the runs are merged at the end. Each row's
// terms become one byte string (see RowOrder.cpp); terms holding real numbers fall back to a sort
// on the values.
class RowSorter {
 public:
  // Throws EDatabaseError when a term names no column of `columns`.
  RowSorter(const QStringList& columns, const QList<SortTerm>& order);

  bool Sorts() const { return !columns_.empty(); }
  // The keys of `rows`, the result's rows from `first` on, sorted. Safe to call from several
  // threads at once.
  SortedRun Run(std::span<const Row> rows, size_t first) const;
  // Puts the rows of `result` in order, given runs that together cover each of its rows once.
  void Finish(QueryResult& result, std::vector<SortedRun> runs) const;

 private:
  QList<SortTerm> order_;
  std::vector<int> columns_;
};

// Throws EDatabaseError when a term names no column of the result.
void SortRows(QueryResult& result, const QList<SortTerm>& order);
