// A whole table of an SQLite file read in parts at once: each part a range of rowids read on a
// connection of its own, on a thread of its own, its rows made and their sort keys sorted there.
// The rowids are named by the table's row key (RowSave.h), which no column of the table shadows.
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

#include "platform/data/store/QueryResult.h"
#include "platform/data/store/RowOrder.h"

struct sqlite3;

// Appends every row of `table` to `result` (whose columns are set), in the order a plain scan
// of the table on `db` gives, with each row's rowid (read as `rowKey`) first when `withRowIds`,
// and the sorted runs of their keys to `runs` when `sorter` sorts. False, with nothing appended,
// when the table is too small to gain or cannot be read in parts with the same rows in the same
// order: the caller then reads it on `db`. A part no thread can be started for is read on the
// calling thread. `bound`, when given, is told the span of the table's row keys (the most rows the
// table can hold) as soon as it is known, before any row is read, whether or not the table is then
// read in parts. Throws EDatabaseError when a part fails after it began, or when `interrupted` is
// set meanwhile; any other error is thrown as it is. Every part's thread has been joined and `db`'s
// read ended when it returns or throws.
bool ReadTableInParts(sqlite3* db, const QString& path, const QString& table, const QString& rowKey,
                      bool withRowIds, const RowSorter& sorter,
                      const std::atomic<bool>& interrupted, QueryResult& result,
                      std::vector<SortedRun>& runs,
                      const std::function<void(size_t most)>& bound = {});
