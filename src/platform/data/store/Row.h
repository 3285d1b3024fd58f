// One fetched row: its values in one block of memory, each cell only as large as its kind needs
// (nothing for a null, eight bytes for a number, a string's own handle for a text). A data set
// keeps every row of its selection, and a list of variants took twice the room. A cell reads back
// as the very value it was made from.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <initializer_list>
#include <memory>

class Row {
 public:
  Row() = default;
  Row(std::initializer_list<QVariant> values);
  explicit Row(const QVariantList& values);
  // A copy that throws (memory) leaves nothing made; an assignment that throws leaves the row as
  // it was.
  Row(const Row& other);
  Row(Row&& other) noexcept = default;
  Row& operator=(const Row& other);
  Row& operator=(Row&& other) noexcept = default;
  ~Row() = default;

  qsizetype size() const;
  bool isEmpty() const { return size() == 0; }
  QVariant operator[](qsizetype column) const;
  // The text of a cell that holds one, without a copy; null for any other cell.
  const QString* TextAt(qsizetype column) const;
  QVariantList Values() const;
  bool operator==(const Row& other) const;

 private:
  // Destroys the cells of a whole block and frees it.
  struct BlockFree {
    void operator()(unsigned char* block) const noexcept;
  };
  using Block = std::unique_ptr<unsigned char, BlockFree>;
  // A block holding `values`, each cell made; nothing is left behind when a copy throws.
  static Block Make(const QVariant* values, qsizetype count);

  // The count, the cells' kinds, then the cells, each at an offset that suits it. Its owner frees
  // it, and a moved-from row holds none.
  Block block_;
};
