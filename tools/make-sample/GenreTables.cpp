/*
 * Names the sample database's tables and files headwords under letters. A fixed table holds the
 * five genres. A letter table's name is the genre prefix plus one of 28 suffixes, so letter
 * indexes run 0..27. A headword's letter is the index of its first character in the letter list.
 */
#include "GenreTables.h"

#include <QStringList>

#include "data/LetterList.h"

const std::array<SampleGenre, kGenreCount>& SampleGenres() {
  static const std::array<SampleGenre, kGenreCount> genres = {{
      {"bl", "bl", "belzarv", 26, "row"},      // Ю
      {"pi", "pisbaz", "piszarv2", 24, "pi"},  // Щ
      {"sa", "", "sazarv", 19, "sa"},          // Ф
      {"va", "", "vazarv", 25, "va"},          // Э
      {"za", "", "zazarv", 26, "za"},          // Ю
  }};
  return genres;
}

QString LetterTableName(int genre, int letter) {
  static const QStringList suffixes =
      QStringLiteral("a b v g d e zh z i k l m n o p r s t u f h c ch sh sht ae ju ja")
          .split(QLatin1Char(' '));
  // The one exception to prefix plus suffix: fiction's first letter table is "blea".
  if (genre == kFiction && letter == 0) return QStringLiteral("blea");
  return SampleGenres()[static_cast<size_t>(genre)].prefix + suffixes[letter];
}

std::optional<int> LetterOfHeadword(const QString& word) {
  if (word.isEmpty()) return std::nullopt;
  QChar first = word.front().toUpper();
  // Folding Ё and Й before the lookup files their headwords under the tables of Е and И.
  if (first == QChar(0x0401)) first = QChar(0x0415);  // Ё under Е
  if (first == QChar(0x0419)) first = QChar(0x0418);  // Й under И
  const qsizetype index = LetterListItems().indexOf(QString(first));
  if (index < 0) return std::nullopt;
  return static_cast<int>(index);
}
