// The word-formation nests of the fiction-and-drama corpus: 1,253 heads, each with the
// headwords of its nest, and the filter text that narrows a selection to one nest.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct WordNest {
  QString head;         // the label in the nest list; it takes no part in the filter
  QStringList members;  // headwords as the Word field holds them, in order, repeats kept
};

class WordNests {
 public:
  static constexpr int kNestCount = 1253;

  // Parses and checks a table text; throws EmbeddedTableError naming source and line.
  static WordNests Parse(const QString& text, const QString& source);

  int Count() const { return static_cast<int>(nests_.size()); }
  const WordNest& Nest(int index) const { return nests_[static_cast<size_t>(index)]; }

  // The items of the nest list: the heads in table order, then one empty item.
  QStringList ListItems() const;

  // The filter text of the nest at a list position; none for a position that names no nest
  // (-1 for no selection, the empty last item, anything else out of range).
  std::optional<QString> FilterAt(int position) const;

 private:
  std::vector<WordNest> nests_;
};

// "Word='A' OR Word='B' ...": one clause per member in order, repeats kept. Members hold no
// apostrophe (the table is checked for it), so nothing is quoted.
QString WordNestFilter(const QStringList& members);

// The table compiled into the program (data/word_nests.tsv), loaded and checked on first use.
const WordNests& ShippedWordNests();
