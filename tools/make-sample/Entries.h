// The dictionary entries made from a genre's corpus: every content word of a quotation
// becomes an entry whose context marks it with '*'.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "Corpus.h"

struct EntryRow {
  QString word;  // headword in capitals
  int address;
  QString context;            // with '*' before the headword and sometimes '_' before a letter
  std::optional<int> number;  // meaning 1..24 or usage-mark code 50..58
  QString meaning;
  std::optional<int> frequency;  // entries of the headword in the genre
  std::optional<int> freq;       // entries of the headword with this number
};

struct GenreEntries {
  std::vector<std::vector<EntryRow>> letters;  // 28 letter tables, rows in insertion order
  std::vector<EntryRow> addressRows;           // one row per quotation, in address order
};

GenreEntries MakeEntries(int genre, const GenreCorpus& corpus);
