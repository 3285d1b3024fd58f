#include "platform/data/store/RowOrder.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/JetTextOrder.h"
#include "platform/data/store/ParallelSlices.h"

namespace {

// One cell reduced to what ordering needs; a text's sort key is computed once.
struct SortValue {
  enum Kind { Null, Number, Text } kind = Null;
  bool isInteger = false;
  qint64 integer = 0;
  double real = 0;
  std::string key;
};

SortValue ToSortValue(const QVariant& cell) {
  SortValue v;
  switch (cell.typeId()) {
    case QMetaType::UnknownType:
      break;
    case QMetaType::LongLong:
    case QMetaType::Int:
      v.kind = SortValue::Number;
      v.isInteger = true;
      v.integer = cell.toLongLong();
      break;
    case QMetaType::Double:
      v.kind = SortValue::Number;
      v.real = cell.toDouble();
      break;
    default:
      if (!cell.isNull()) {
        v.kind = SortValue::Text;
        AppendJetSortKey(cell.toString(), v.key);
      }
  }
  return v;
}

int Compare(const SortValue& a, const SortValue& b) {
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  if (a.kind == SortValue::Number) {
    if (a.isInteger && b.isInteger) return a.integer < b.integer ? -1 : a.integer > b.integer;
    const double x = a.isInteger ? double(a.integer) : a.real;
    const double y = b.isInteger ? double(b.integer) : b.real;
    return x < y ? -1 : x > y;
  }
  if (a.kind == SortValue::Text) return a.key.compare(b.key);
  return 0;
}

// The first eight bytes of a text's key, big-endian, so that comparing two of them as numbers
// orders them as their keys begin; 0 for a null or a number. Keys hold no zero byte, so a text
// always sorts after a null or a number here too, as it does in Compare.
quint64 KeyPrefix(const SortValue& v) {
  quint64 prefix = 0;
  for (size_t i = 0; i < 8; ++i)
    prefix = (prefix << 8) | (i < v.key.size() ? static_cast<unsigned char>(v.key[i]) : 0u);
  return prefix;
}

// Puts the rows and their identities into the order of `sorted` (indexes of the old order).
template <class Items>
void Permute(QueryResult& result, const Items& items) {
  const size_t count = result.rows.size();
  std::vector<Row> rows(count);
  for (size_t i = 0; i < count; ++i) rows[i] = std::move(result.rows[items[i].row]);
  result.rows = std::move(rows);
  if (!result.rowIds.empty()) {
    std::vector<qint64> ids(count);
    for (size_t i = 0; i < count; ++i) ids[i] = result.rowIds[items[i].row];
    result.rowIds = std::move(ids);
  }
}

// Appends one cell's part of a row's key: a kind byte (null, number, text, in that order), then
// for an integer its eight bytes in an order-keeping form, for a text its sort key and a zero
// (which no sort key holds, so that no text's part begins another's). A descending term's bytes
// are inverted. False for a real number: those compare as doubles, which the bytes do not keep.
bool AppendKeyPart(const QVariant& cell, bool descending, std::string& key) {
  const size_t start = key.size();
  switch (cell.typeId()) {
    case QMetaType::UnknownType:
      key.push_back('\x01');
      break;
    case QMetaType::LongLong:
    case QMetaType::Int: {
      key.push_back('\x02');
      const quint64 bits = static_cast<quint64>(cell.toLongLong()) ^ (quint64{1} << 63);
      for (int shift = 56; shift >= 0; shift -= 8)
        key.push_back(static_cast<char>((bits >> shift) & 0xFF));
      break;
    }
    case QMetaType::Double:
      return false;
    default:
      if (cell.isNull()) {
        key.push_back('\x01');
      } else {
        key.push_back('\x03');
        AppendJetSortKey(cell.toString(), key);
        key.push_back('\0');
      }
  }
  if (descending)
    for (size_t i = start; i < key.size(); ++i) key[i] = static_cast<char>(~key[i]);
  return true;
}

// The sort on whole-row keys: each row's terms become one byte string, made on all cores, and
// the sort compares their first eight bytes as a number before it compares the rest. False
// (nothing changed) when a term holds a real number.
bool SortOnRowKeys(QueryResult& result, const QList<SortTerm>& order,
                   const std::vector<int>& columns) {
  struct Item {
    quint64 prefix;
    const char* key;
    size_t length;
    size_t row;
  };
  const size_t count = result.rows.size();
  std::vector<Item> items(count);
  // The rows go in chunks, each chunk's keys in one string of its own that the items point into.
  constexpr size_t kChunk = 4096;
  std::vector<std::string> keys((count + kChunk - 1) / kChunk);
  std::atomic<bool> real{false};
  ForSlices(
      keys.size(),
      [&](size_t firstChunk, size_t endChunk) {
        std::vector<size_t> starts;
        for (size_t chunk = firstChunk; chunk < endChunk && !real; ++chunk) {
          const size_t begin = chunk * kChunk, end = std::min(count, begin + kChunk);
          std::string& key = keys[chunk];
          starts.clear();
          for (size_t row = begin; row < end; ++row) {
            starts.push_back(key.size());
            for (size_t t = 0; t < columns.size(); ++t)
              if (!AppendKeyPart(result.rows[row][columns[t]], order[t].descending, key)) {
                real = true;
                return;
              }
          }
          starts.push_back(key.size());
          for (size_t row = begin; row < end; ++row) {
            const size_t i = row - begin;
            const char* bytes = key.data() + starts[i];
            const size_t length = starts[i + 1] - starts[i];
            quint64 prefix = 0;
            for (size_t b = 0; b < 8; ++b)
              prefix = (prefix << 8) | (b < length ? static_cast<unsigned char>(bytes[b]) : 0u);
            items[row] = {prefix, bytes, length, row};
          }
        }
      },
      1);
  if (real) return false;
  // Rows whose keys are equal keep the order the query returned them in.
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    const int c = std::memcmp(a.key, b.key, std::min(a.length, b.length));
    if (c != 0) return c < 0;
    if (a.length != b.length) return a.length < b.length;
    return a.row < b.row;
  });
  Permute(result, items);
  return true;
}

// The sort on cell values, for terms that hold real numbers.
void SortOnValues(QueryResult& result, const QList<SortTerm>& order,
                  const std::vector<int>& columns) {
  // The first term's values are needed for every row and are made up front on all cores; the
  // later terms only break ties, so theirs are made on first use.
  struct Item {
    quint64 prefix;
    size_t row;
  };
  const size_t count = result.rows.size();
  std::vector<SortValue> firstValues(count);
  std::vector<Item> items(count);
  ForSlices(count, [&](size_t begin, size_t end) {
    for (size_t row = begin; row < end; ++row) {
      firstValues[row] = ToSortValue(result.rows[row][columns[0]]);
      items[row] = {KeyPrefix(firstValues[row]), row};
    }
  });
  std::vector<std::vector<std::optional<SortValue>>> laterValues(
      order.size() - 1, std::vector<std::optional<SortValue>>(count));
  const auto value = [&](size_t term, size_t row) -> const SortValue& {
    if (term == 0) return firstValues[row];
    auto& slot = laterValues[term - 1][row];
    if (!slot) slot = ToSortValue(result.rows[row][columns[term]]);
    return *slot;
  };

  // Rows that tie on every term keep the order the query returned them in.
  std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
    if (a.prefix != b.prefix) return (a.prefix < b.prefix) != order[0].descending;
    for (size_t t = 0; t < columns.size(); ++t) {
      const int c = Compare(value(t, a.row), value(t, b.row));
      if (c != 0) return order[t].descending ? c > 0 : c < 0;
    }
    return a.row < b.row;
  });
  Permute(result, items);
}

}  // namespace

void SortRows(QueryResult& result, const QList<SortTerm>& order) {
  if (order.isEmpty()) return;
  std::vector<int> columns;
  for (const SortTerm& term : order) {
    qsizetype index = result.columns.size() - 1;
    while (index >= 0 && result.columns[index].compare(term.column, Qt::CaseInsensitive) != 0)
      --index;
    if (index < 0)
      throw EDatabaseError(QStringLiteral("No column %1 to order by").arg(term.column));
    columns.push_back(static_cast<int>(index));
  }
  if (!SortOnRowKeys(result, order, columns)) SortOnValues(result, order, columns);
}
