#include "platform/data/store/Row.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

enum Kind : unsigned char { Null, Integer, Real, Text, Other };

// Where the cells begin: after the count (two bytes) and the kinds, at an offset fit for any cell.
size_t CellsStart(size_t count) {
  return (2 + count + 7) / 8 * 8;
}

size_t Count(const unsigned char* block) {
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

}  // namespace

Row::Row(std::initializer_list<QVariant> values) {
  Make(values.begin(), static_cast<qsizetype>(values.size()));
}

Row::Row(const QVariantList& values) {
  Make(values.constData(), values.size());
}

Row::Row(const Row& other) {
  if (!other.block_) return;
  const QVariantList values = other.Values();
  Make(values.constData(), values.size());
}

Row& Row::operator=(const Row& other) {
  if (this != &other) *this = Row(other);
  return *this;
}

Row& Row::operator=(Row&& other) noexcept {
  if (this != &other) {
    Free();
    block_ = other.block_;
    other.block_ = nullptr;
  }
  return *this;
}

Row::~Row() {
  Free();
}

void Row::Make(const QVariant* values, qsizetype count) {
  if (count > 0xFFFF) throw std::length_error("a row of more than 65535 values");
  const auto cells = static_cast<size_t>(count);
  size_t bytes = CellsStart(cells);
  for (size_t c = 0; c < cells; ++c) bytes += CellSize(KindOf(values[c]));
  block_ = static_cast<unsigned char*>(std::malloc(bytes));
  if (!block_) throw std::bad_alloc();
  block_[0] = static_cast<unsigned char>(cells & 0xFF);
  block_[1] = static_cast<unsigned char>(cells >> 8);
  unsigned char* cell = block_ + CellsStart(cells);
  for (size_t c = 0; c < cells; ++c) {
    const Kind kind = KindOf(values[c]);
    block_[2 + c] = kind;
    switch (kind) {
      case Null:
        break;
      case Integer: {
        const qint64 integer = values[c].toLongLong();
        std::memcpy(cell, &integer, 8);
        break;
      }
      case Real: {
        const double real = values[c].toDouble();
        std::memcpy(cell, &real, 8);
        break;
      }
      case Text:
        new (cell) QString(*static_cast<const QString*>(values[c].constData()));
        break;
      case Other:
        new (cell) QVariant(values[c]);
        break;
    }
    cell += CellSize(kind);
  }
}

void Row::Free() {
  if (!block_) return;
  const size_t cells = Count(block_);
  unsigned char* cell = block_ + CellsStart(cells);
  for (size_t c = 0; c < cells; ++c) {
    const unsigned char kind = block_[2 + c];
    if (kind == Text) std::launder(reinterpret_cast<QString*>(cell))->~QString();
    if (kind == Other) std::launder(reinterpret_cast<QVariant*>(cell))->~QVariant();
    cell += CellSize(kind);
  }
  std::free(block_);
  block_ = nullptr;
}

qsizetype Row::size() const {
  return block_ ? static_cast<qsizetype>(Count(block_)) : 0;
}

QVariant Row::operator[](qsizetype column) const {
  if (column < 0 || column >= size()) return QVariant();
  const unsigned char* cell = block_ + CellsStart(Count(block_));
  for (qsizetype c = 0; c < column; ++c) cell += CellSize(block_[2 + c]);
  switch (block_[2 + column]) {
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
  if (column < 0 || column >= size() || block_[2 + column] != Text) return nullptr;
  const unsigned char* cell = block_ + CellsStart(Count(block_));
  for (qsizetype c = 0; c < column; ++c) cell += CellSize(block_[2 + c]);
  return std::launder(reinterpret_cast<const QString*>(cell));
}

QVariantList Row::Values() const {
  QVariantList values;
  values.reserve(size());
  for (qsizetype c = 0; c < size(); ++c) values.append((*this)[c]);
  return values;
}

bool Row::operator==(const Row& other) const {
  if (size() != other.size()) return false;
  for (qsizetype c = 0; c < size(); ++c)
    if ((*this)[c] != other[c]) return false;
  return true;
}
