// Reads of the sample database that the benchmarks share: the letter table they click, and the
// floor's pass over a select's rows.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstddef>

#include <QString>

#include "tables/LetterTables.h"

// The letter's index in the letter list, or -1 when the file at `path` holds no fiction letter
// table that can be counted.
inline int LargestFictionLetter(const char* path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path, &db, SQLITE_OPEN_READONLY, nullptr);
  int best = -1;
  sqlite3_int64 most = -1;
  for (int letter = 0; letter < 28; ++letter) {
    const QString sql =
        QStringLiteral("SELECT count(*) FROM ") + *LetterTable(Genre::Fiction, letter);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    if (sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int64(statement, 0) > most) {
      most = sqlite3_column_int64(statement, 0);
      best = letter;
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return best;
}

// Steps `statement` through its rows, every column's bytes touched, as any reader of them must;
// returns how many bytes they held.
inline size_t TouchEveryRow(sqlite3_stmt* statement) {
  size_t bytes = 0;
  while (sqlite3_step(statement) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
      bytes += static_cast<size_t>(sqlite3_column_bytes(statement, c));
    }
  benchmark::DoNotOptimize(bytes);
  return bytes;
}
