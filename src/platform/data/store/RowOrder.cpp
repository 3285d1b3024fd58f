#include "platform/data/store/RowOrder.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "platform/data/store/DatabaseError.h"
#include "platform/data/store/JetTextOrder.h"

namespace {

// One cell reduced to what ordering needs; text keys are computed once per cell.
struct SortValue {
  enum Kind { Null, Number, Text } kind = Null;
  bool isInteger = false;
  qint64 integer = 0;
  double real = 0;
  std::optional<QCollatorSortKey> text;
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
        v.text = JetSortKey(cell.toString());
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
  if (a.kind == SortValue::Text) return a.text->compare(*b.text);
  return 0;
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
  // Keys of the first term are needed for every row; later terms only break ties, so their
  // keys are made on first use.
  const size_t count = result.rows.size();
  std::vector<std::vector<std::optional<SortValue>>> keys(
      order.size(), std::vector<std::optional<SortValue>>(count));
  const auto key = [&](size_t term, size_t row) -> const SortValue& {
    auto& slot = keys[term][row];
    if (!slot) slot = ToSortValue(result.rows[row][columns[term]]);
    return *slot;
  };

  std::vector<size_t> permutation(count);
  std::iota(permutation.begin(), permutation.end(), 0);
  std::stable_sort(permutation.begin(), permutation.end(), [&](size_t a, size_t b) {
    for (size_t t = 0; t < columns.size(); ++t) {
      const int c = Compare(key(t, a), key(t, b));
      if (c != 0) return order[t].descending ? c > 0 : c < 0;
    }
    return false;
  });

  std::vector<Row> rows(count);
  for (size_t i = 0; i < count; ++i) rows[i] = std::move(result.rows[permutation[i]]);
  result.rows = std::move(rows);
  if (!result.rowIds.empty()) {
    std::vector<qint64> ids(count);
    for (size_t i = 0; i < count; ++i) ids[i] = result.rowIds[permutation[i]];
    result.rowIds = std::move(ids);
  }
}
