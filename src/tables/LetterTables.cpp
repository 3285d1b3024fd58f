/*
 * Builds the dictionary's table names by joining a two-letter genre prefix to a Latin letter
 * suffix, and builds the headword-ordered query that opens such a table.
 */
#include "tables/LetterTables.h"

#include <array>

namespace {

// Indexed by letter position 0..27 and shared by all five genres; only fiction's index 0 is
// overridden, in LetterSuffix.
constexpr std::array<const char*, kLetterCount> kSuffixes = {
    "a", "b", "v", "g", "d", "e", "zh", "z", "i",  "k",  "l",   "m",  "n",  "o",
    "p", "r", "s", "t", "u", "f", "h",  "c", "ch", "sh", "sht", "ae", "ju", "ja",
};

}  // namespace

QString GenrePrefix(Genre genre) {
  switch (genre) {
    case Genre::Fiction:
      return QStringLiteral("bl");
    case Genre::Letters:
      return QStringLiteral("pi");
    case Genre::TravelSketches:
      return QStringLiteral("sa");
    case Genre::Articles:
      return QStringLiteral("va");
    case Genre::Notebooks:
      return QStringLiteral("za");
  }
  return {};
}

QString LetterSuffix(Genre genre, int letterIndex) {
  if (letterIndex < 0 || letterIndex >= kLetterCount) return {};
  // The one irregular name: the fiction table of А is "blea".
  if (genre == Genre::Fiction && letterIndex == 0) return QStringLiteral("ea");
  return QString::fromLatin1(kSuffixes[letterIndex]);
}

// Checks the range itself, so LetterSuffix's empty result never reaches a name. For example,
// Letters with 22 gives "pi" + "ch" = "pich", and Fiction with 0 gives "blea".
std::optional<QString> LetterTable(Genre genre, int letterIndex) {
  if (letterIndex < 0 || letterIndex >= kLetterCount) return std::nullopt;
  return GenrePrefix(genre) + LetterSuffix(genre, letterIndex);
}

QString LetterBrowseQuery(const QString& table) {
  return QStringLiteral("SELECT * FROM ") + table +
         QStringLiteral(" ORDER BY Word, Number, Meaning, Address");
}

QString WholeGenreQuery(const QString& table) {
  return LetterBrowseQuery(table);
}
