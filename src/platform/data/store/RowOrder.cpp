#include "platform/data/store/RowOrder.h"

#include <algorithm>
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

  std::vector<Row> rows(count);
  for (size_t i = 0; i < count; ++i) rows[i] = std::move(result.rows[items[i].row]);
  result.rows = std::move(rows);
  if (!result.rowIds.empty()) {
    std::vector<qint64> ids(count);
    for (size_t i = 0; i < count; ++i) ids[i] = result.rowIds[items[i].row];
    result.rowIds = std::move(ids);
  }
}
