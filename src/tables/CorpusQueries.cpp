#include "tables/CorpusQueries.h"

#include <QStringList>

#include <array>

namespace {

// Every letter table of the genre, the notebooks' А table (zaa) included, so that the corpus
// holds all the entries the letter index can open.
QString CorpusUnion(Genre genre) {
  QStringList selects;
  for (int letter = 0; letter < kLetterCount; ++letter)
    selects.append(QStringLiteral("SELECT * FROM ") + *LetterTable(genre, letter));
  return selects.join(QStringLiteral(" UNION ALL "));
}

}  // namespace

const QString& GenreCorpusQuery(Genre genre) {
  static const std::array<QString, 5> texts = [] {
    std::array<QString, 5> t;
    for (Genre g :
         {Genre::Fiction, Genre::Letters, Genre::TravelSketches, Genre::Articles, Genre::Notebooks})
      t[static_cast<size_t>(g)] =
          CorpusUnion(g) + QStringLiteral(" ORDER BY Word, Number, Meaning, Address");
    return t;
  }();
  return texts[static_cast<size_t>(genre)];
}

const QString& CorpusAddressOrderQuery() {
  static const QString text = CorpusUnion(Genre::Fiction) + QStringLiteral(" ORDER BY Address");
  return text;
}
