// Saving an edited row of an SQLite table: the row is found again by a key that no column can
// shadow, saved only when it is still as it was read, and only when exactly that one row changes.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

#include "platform/data/store/QueryResult.h"

struct sqlite3;
class DatabaseFolder;

// How `table`'s rows are named for a save: the first of SQLite's names of the rowid (rowid, oid,
// _rowid_) that no column of the table takes, or else the table's INTEGER PRIMARY KEY column,
// which is the rowid under its own name. None for a view, a table without rowids, or a table
// whose columns take all three names and that has no such key: its rows cannot be saved.
std::optional<QString> RowKeyName(sqlite3* db, const QString& table);

// Writes `values` into the named columns of the row of `table` whose key is `key`, in one
// transaction, and returns the row as stored afterwards. Refused (EDatabaseError) when the row
// is no longer as `asRead` (ERecordChanged, carrying the row as stored now), when it has been
// deleted, when the write would change another number of rows than one, when the file is no
// longer a database or the table is gone, and when the database refuses the write (a read-only
// or replaced file, a trigger, a constraint); nothing is written then. The refusal's message says
// why in the reader's words; `file` names the database in it, and `folder`, held since the file
// was opened, tells what became of the file and its folder when the database is not where it was
// or its folder refuses the write.
// The columns of `identity` say which record a row is: a row stored under the key with other
// values in them is another record, one that took the key of a deleted one (SQLite gives a new
// row a freed key) or the record with its identity changed; the save is refused on every try.
Row SaveRow(sqlite3* db, const QString& file, const DatabaseFolder& folder, const QString& table,
            qint64 key, const Row& asRead, const QStringList& columns, const QVariantList& values,
            const RecordIdentity& identity = {});
