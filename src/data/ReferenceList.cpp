/*
 * Turns the reference-list table into its item list and checks it against the fixed lines: the
 * count, the first item, and each genre caption with its blank neighbours.
 */
#include "data/ReferenceList.h"

#include <vector>

#include "data/EmbeddedTable.h"

const QStringList& GenreCaptions() {
  static const QStringList captions = {QStringLiteral("Беллетристика и драма"),
                                       QStringLiteral("Письма"), QStringLiteral("Путевые очерки"),
                                       QStringLiteral("Статьи, рецензии, заметки"),
                                       QStringLiteral("Записные книжки, дневники")};
  return captions;
}

// Every row is one item, an empty row too. lineOfItem keeps each item's file line, so a failed
// expect names the right line even though comment lines shift the numbering.
ReferenceList ReferenceList::Parse(const QString& text, const QString& source) {
  ReferenceList list;
  std::vector<int> lineOfItem;
  for (const TableLine& row : TableRows(text)) {
    if (HasControlCharacter(row.text))
      throw EmbeddedTableError(source, row.number,
                               QStringLiteral("the item holds a tab or control character"));
    if (!FitsCp1251(row.text))
      throw EmbeddedTableError(source, row.number,
                               QStringLiteral("the item holds a character outside code page 1251"));
    list.items_.append(row.text);
    lineOfItem.push_back(row.number);
  }
  if (list.items_.size() != kItemCount)
    throw EmbeddedTableError(
        source, 0,
        QStringLiteral("expected %1 items, found %2").arg(kItemCount).arg(list.items_.size()));
  const auto expect = [&](int item, const QString& text) {
    if (list.items_[item] != text)
      throw EmbeddedTableError(source, lineOfItem[static_cast<size_t>(item)],
                               QStringLiteral("item %1 must be \"%2\"").arg(item).arg(text));
  };
  expect(0, QStringLiteral("УСЛОВНЫЕ СОКРАЩЕНИЯ"));
  // For genre 0 the caption must be item 33, and items 32 and 34 must be empty. The count check
  // above keeps every index here in range.
  for (int genre = 0; genre < 5; ++genre) {
    const int item = kGenreCaptionItems[genre];
    expect(item - 1, QString());
    expect(item, GenreCaptions()[genre]);
    expect(item + 1, QString());
  }
  return list;
}

// Parsed on the first call. If Parse throws, the static stays uninitialised and the next call
// tries again.
const ReferenceList& ShippedReferenceList() {
  static const QString source = QStringLiteral("data/reference_list.txt");
  static const ReferenceList list = ReferenceList::Parse(
      ReadEmbeddedTable(QStringLiteral(":/tables/reference_list.txt"), source), source);
  return list;
}
