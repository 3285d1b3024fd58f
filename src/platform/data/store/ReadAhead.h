// A query read before it is asked for: the program starts its first load on another thread while
// it makes its windows, and the store hands the rows to the select that asks for that text on that
// file, when the file has not changed since they were read. Only an SQLite file in rollback-journal
// mode is read ahead: there every commit changes the counter in the file's header that tells it.
#pragma once

#include <QString>
#include <optional>

#include "platform/data/store/QueryResult.h"

// Starts reading `sql` (without parameters) from the database file `path` on another thread.
// Does nothing for a file of another kind, or while another read ahead is pending.
void StartReadAhead(const QString& path, const QString& sql);

// Ends the read ahead, if one is pending: its rows when it was of `sql` on `path`, read whole and
// the file unchanged since; nothing otherwise (the caller then reads as usual). Waits for the
// read to finish when it was of that text on that file.
std::optional<QueryResult> TakeReadAhead(const QString& path, const QString& sql);

// Waits for a pending read ahead to end and drops its rows: before the program ends.
void EndReadAhead();
