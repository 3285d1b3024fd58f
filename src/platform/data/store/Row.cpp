/*
 * Packs a row's values into one malloc'd block: a two-byte count, one kind byte per value, then
 * the cells, starting at an offset rounded up to eight, each as large as its kind needs. Make
 * sizes and fills the block, BlockFree destroys its text and variant cells and frees it, and every
 * reader reaches a column by walking from the cells' start, adding each earlier cell's size. A
 * copy reads the values back and makes a block of its own.
 */
#include "platform/data/store/Row.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// One byte per cell; Other keeps any type not listed here as a whole QVariant.
enum Kind : unsigned char { Null, Integer, Real, Text, Other };

// Where the cells begin: after the count (two bytes) and the kinds, at an offset fit for any cell.
size_t CellsStart(size_t count) {
  // Example: three cells give 2 + 3 = 5 header bytes, rounded up to 8; ten cells give 12, rounded
  // up to 16.
  return (2 + count + 7) / 8 * 8;
}

size_t Count(const unsigned char* block) {
  // Low byte first; Make refuses counts above 65535, so two bytes always hold it.
  return block[0] | static_cast<size_t>(block[1]) << 8;
}

size_t CellSize(unsigned char kind) {
  switch (kind) {
    case Null:
      return 0;
    case Integer:
    case Real:
      return 8;
    case Text:
      return sizeof(QString);
    default:
      return sizeof(QVariant);
  }
}

// Only LongLong and Double become numbers: an Int value is kept as Other, in a QVariant cell, so
// it reads back with its own type.
Kind KindOf(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::UnknownType:
      return Null;
    case QMetaType::LongLong:
      return Integer;
    case QMetaType::Double:
      return Real;
    case QMetaType::QString:
      return Text;
    default:
      return Other;
  }
}

// Destroys the first `made` cells of `block`, whose kinds are all written.
void DestroyCells(unsigned char* block, size_t made) noexcept {
  unsigned char* cell = block + CellsStart(Count(block));
  for (size_t c = 0; c < made; ++c) {
    const unsigned char kind = block[2 + c];
    // Only text and other cells own anything; nulls and numbers need no destruction, but their
    // sizes still move the cursor.
    if (kind == Text) std::launder(reinterpret_cast<QString*>(cell))->~QString();
    if (kind == Other) std::launder(reinterpret_cast<QVariant*>(cell))->~QVariant();
    cell += CellSize(kind);
  }
}

}  // namespace

void Row::BlockFree::operator()(unsigned char* block) const noexcept {
  // Make hands out only blocks whose cells are all made, so the whole count can be destroyed here.
  DestroyCells(block, Count(block));
  std::free(block);
}

Row::Row(std::initializer_list<QVariant> values)
    : block_(Make(values.begin(), static_cast<qsizetype>(values.size()))) {}

Row::Row(const QVariantList& values) : block_(Make(values.constData(), values.size())) {}

Row::Row(const Row& other) {
  if (!other.block_) return;
  const QVariantList values = other.Values();
  block_ = Make(values.constData(), values.size());
}

Row& Row::operator=(const Row& other) {
  if (this != &other) *this = Row(other);
  return *this;
}

Row::Block Row::Make(const QVariant* values, qsizetype count) {
  // The count must fit the two header bytes.
  if (count > 0xFFFF) throw std::length_error("a row of more than 65535 values");
  const auto cells = static_cast<size_t>(count);
  size_t bytes = CellsStart(cells);
  // Kinds are worked out here for the size and again when written; both passes see the same
  // values, so the block's size matches what is written.
  for (size_t c = 0; c < cells; ++c) bytes += CellSize(KindOf(values[c]));
  auto* block = static_cast<unsigned char*>(std::malloc(bytes));
  if (!block) throw std::bad_alloc();
  // The count and every kind are written before any cell, so that the cells made so far can be
  // found and destroyed when a later one throws; the block is owned only once all are made.
  block[0] = static_cast<unsigned char>(cells & 0xFF);
  block[1] = static_cast<unsigned char>(cells >> 8);
  for (size_t c = 0; c < cells; ++c) block[2 + c] = KindOf(values[c]);
  unsigned char* cell = block + CellsStart(cells);
  size_t made = 0;
  try {
    for (; made < cells; ++made) {
      const QVariant& value = values[made];
      switch (block[2 + made]) {
        case Integer: {
          const qint64 integer = value.toLongLong();
          std::memcpy(cell, &integer, 8);
          break;
        }
        case Real: {
          const double real = value.toDouble();
          std::memcpy(cell, &real, 8);
          break;
        }
        case Text:
          new (cell) QString(*static_cast<const QString*>(value.constData()));
          break;
        case Other:
          new (cell) QVariant(value);
          break;
        default:
          break;
      }
      // Advancing by the kind just written keeps each cell where the size pass counted it.
      cell += CellSize(block[2 + made]);
    }
  } catch (...) {
    DestroyCells(block, made);
    std::free(block);
    throw;
  }
  return Block(block);
}

qsizetype Row::size() const {
  return block_ ? static_cast<qsizetype>(Count(block_.get())) : 0;
}

QVariant Row::operator[](qsizetype column) const {
  // An index out of range reads as a null, like a null cell.
  if (column < 0 || column >= size()) return QVariant();
  const unsigned char* block = block_.get();
  const unsigned char* cell = block + CellsStart(Count(block));
  // Example: column 3 after Integer, Null and Text cells starts 8 + 0 + sizeof(QString) bytes into
  // the cells.
  for (qsizetype c = 0; c < column; ++c) cell += CellSize(block[2 + c]);
  switch (block[2 + column]) {
    case Integer: {
      qint64 integer;
      std::memcpy(&integer, cell, 8);
      return QVariant(integer);
    }
    case Real: {
      double real;
      std::memcpy(&real, cell, 8);
      return QVariant(real);
    }
    case Text:
      return QVariant(*std::launder(reinterpret_cast<const QString*>(cell)));
    case Other:
      return *std::launder(reinterpret_cast<const QVariant*>(cell));
    default:
      return QVariant();
  }
}

const QString* Row::TextAt(qsizetype column) const {
  // The kind is checked before any walk, so a non-text cell costs no walk.
  if (column < 0 || column >= size() || block_.get()[2 + column] != Text) return nullptr;
  const unsigned char* block = block_.get();
  const unsigned char* cell = block + CellsStart(Count(block));
  for (qsizetype c = 0; c < column; ++c) cell += CellSize(block[2 + c]);
  return std::launder(reinterpret_cast<const QString*>(cell));
}

QVariantList Row::Values() const {
  QVariantList values;
  values.reserve(size());
  // The copy constructor uses this list, so a copy is rebuilt from the values read back, cell by
  // cell.
  for (qsizetype c = 0; c < size(); ++c) values.append((*this)[c]);
  return values;
}

bool Row::operator==(const Row& other) const {
  // A row with no block and a row made from no values both have size 0, so they compare equal.
  if (size() != other.size()) return false;
  for (qsizetype c = 0; c < size(); ++c)
    if ((*this)[c] != other[c]) return false;
  return true;
}
