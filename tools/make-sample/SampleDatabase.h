// Writes the sample database: an SQLite file with every table the program opens.
#pragma once

#include <QString>
#include <array>

#include "Entries.h"
#include "GenreTables.h"

// Writes the file afresh at `path`: per genre the 28 letter tables, the whole-genre table
// where there is one, and the address table; rows in a fixed order, so that the same entries
// give the same bytes. Throws std::runtime_error with SQLite's message on failure.
void WriteSampleDatabase(const QString& path, const std::array<GenreEntries, kGenreCount>& genres);
