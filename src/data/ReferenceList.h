// The items of the reference-lists window: the usage-mark abbreviations, then the headwords
// of every genre under the genre's caption, with the blank items where they stand.
#pragma once

#include <QString>
#include <QStringList>

class ReferenceList {
 public:
  static constexpr int kItemCount = 67038;
  // Item numbers of the fixed lines the table is checked against.
  static constexpr int kGenreCaptionItems[5] = {33, 25087, 44170, 53025, 62044};

  // Parses and checks a table text; throws EmbeddedTableError naming source and line.
  static ReferenceList Parse(const QString& text, const QString& source);

  // Every item in stored order; a blank item is an empty text.
  const QStringList& Items() const { return items_; }

 private:
  QStringList items_;
};

// The genre captions, in the order of the genre buttons; the reference list heads each
// genre's headwords with them.
const QStringList& GenreCaptions();

// The list compiled into the program (data/reference_list.txt), loaded on first use.
const ReferenceList& ShippedReferenceList();
