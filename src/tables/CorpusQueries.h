// The queries and filters over a genre's whole corpus: all of its letter tables in one
// selection, in headword order or (fiction) in address order, and the category filters that
// narrow a loaded selection by usage-mark code.
#pragma once

#include <QString>

#include "tables/LetterTables.h"

// The genre's 28 letter tables, А to Я, joined by UNION ALL and ordered
// "Word, Number, Meaning, Address".
const QString& GenreCorpusQuery(Genre genre);

// The fiction union ordered by Address alone.
const QString& CorpusAddressOrderQuery();

// The category options, by their item in the category group.
enum CategoryOption { kPhraseology = 0, kProperNames = 1, kWordNests = 2 };

// The filter texts of the category options.
inline constexpr const char* kPhraseologyFilter = "Number = 50 OR Number = 56";
inline constexpr const char* kProperNameFilter = "Number = 57";
