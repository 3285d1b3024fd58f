// The table names of the sample database: per genre, the 28 letter tables, the whole-genre
// table where the program opens one, and the address table.
#pragma once

#include <QString>
#include <array>
#include <optional>

struct SampleGenre {
  QString prefix;        // bl, pi, sa, va, za
  QString wholeTable;    // bl and pisbaz; empty where the program opens none
  QString addressTable;  // belzarv, piszarv2, sazarv, vazarv, zazarv
  int emptyLetter;       // the letter whose table is left empty, for the empty-table paths
  QString sourceTag;     // the tag that marks the genre's sample texts
};

constexpr int kGenreCount = 5;
constexpr int kLetterCount = 28;
constexpr int kFiction = 0;

const std::array<SampleGenre, kGenreCount>& SampleGenres();

// The letter table of a genre and a letter index 0..27 ("blea" for fiction and А).
QString LetterTableName(int genre, int letter);

// The letter index a headword is filed under: its first letter, Ё under Е and Й under И;
// none for a headword that begins with no letter of the list.
std::optional<int> LetterOfHeadword(const QString& word);
