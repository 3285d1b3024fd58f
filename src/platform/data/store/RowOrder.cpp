#include "platform/data/store/RowOrder.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>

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

// Puts the rows and their identities into the order of `order` (for each place, the index of the
// row that goes there) where they lie, following each cycle of the permutation: no second copy of
// the rows is made. `order` is used up.
void Permute(QueryResult& result, std::vector<quint32>& order) {
  const bool ids = !result.rowIds.empty();
  for (size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    Row row = std::move(result.rows[start]);
    const qint64 id = ids ? result.rowIds[start] : 0;
    size_t place = start;
    for (;;) {
      const size_t from = order[place];
      order[place] = static_cast<quint32>(place);
      if (from == start) break;
      result.rows[place] = std::move(result.rows[from]);
      if (ids) result.rowIds[place] = result.rowIds[from];
      place = from;
    }
    result.rows[place] = std::move(row);
    if (ids) result.rowIds[place] = id;
  }
}

// Appends one cell's part of a row's key: a kind byte (null, number, text, in that order), then
// for an integer its eight bytes in an order-keeping form, for a text its sort key and a zero
// (which no sort key holds, so that no text's part begins another's). A descending term's bytes
// are inverted. False for a real number: those compare as doubles, which the bytes do not keep.
// `known` holds where in `key` the part of a text met before lies, by the address of its
// characters (and its length): a text shared by several rows (a headword, a meaning) gets its
// sort key made once.
struct KnownText {
  qsizetype characters;
  size_t start;
  size_t length;
};
using KnownTexts = std::unordered_map<quintptr, KnownText>;
bool AppendKeyPart(const QVariant& cell, bool descending, std::string& key, KnownTexts& known) {
  const size_t start = key.size();
  quintptr text = 0;
  // Null and empty strings may all share one address; they are not looked up.
  const auto* string =
      cell.typeId() == QMetaType::QString ? static_cast<const QString*>(cell.constData()) : nullptr;
  if (string && !string->isEmpty()) {
    text = reinterpret_cast<quintptr>(string->constData());
    // Characters lie at even addresses: the lowest bit tells the direction.
    text |= descending ? 1 : 0;
    if (const auto part = known.find(text);
        part != known.end() && part->second.characters == string->size()) {
      key.append(key, part->second.start, part->second.length);
      return true;
    }
  }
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
  if (text) known[text] = {string->size(), start, key.size() - start};
  return true;
}

// Rows whose keys are equal keep the order the query returned them in. `aKeys` and `bKeys` are
// the keys of the runs the items belong to.
bool Before(const SortedRun::Item& a, const char* aKeys, const SortedRun::Item& b,
            const char* bKeys) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix;
  const int c = std::memcmp(aKeys + a.key, bKeys + b.key, std::min(a.length, b.length));
  if (c != 0) return c < 0;
  if (a.length != b.length) return a.length < b.length;
  return a.row < b.row;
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
  std::vector<quint32> places(count);
  for (size_t i = 0; i < count; ++i) places[i] = static_cast<quint32>(items[i].row);
  Permute(result, places);
}

}  // namespace

RowSorter::RowSorter(const QStringList& columns, const QList<SortTerm>& order) : order_(order) {
  for (const SortTerm& term : order) {
    qsizetype index = columns.size() - 1;
    while (index >= 0 && columns[index].compare(term.column, Qt::CaseInsensitive) != 0) --index;
    if (index < 0)
      throw EDatabaseError(QStringLiteral("No column %1 to order by").arg(term.column));
    columns_.push_back(static_cast<int>(index));
  }
}

// Each row's key is one byte string of all its terms; the run's keys lie in one buffer that the
// items name places in, and the items carry the keys' first eight bytes as a number, so that most
// comparisons need no more.
SortedRun RowSorter::Run(std::span<const Row> rows, size_t first) const {
  SortedRun run;
  std::string& key = run.keys;
  // Room for the keys of short rows from the start, so that the buffer seldom moves as it grows.
  key.reserve(std::max<size_t>(64, rows.size() * 48));
  std::vector<size_t> starts;
  starts.reserve(rows.size() + 1);
  KnownTexts known;
  for (const Row& row : rows) {
    // Texts are shared within so many rows of a fetch; the table of those met stays small.
    if (starts.size() % 4096 == 0) known.clear();
    starts.push_back(key.size());
    for (size_t t = 0; t < columns_.size(); ++t)
      if (!AppendKeyPart(row[columns_[t]], order_[t].descending, key, known)) {
        run.real = true;
        return run;
      }
  }
  starts.push_back(key.size());
  run.items.resize(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    const char* bytes = run.keys.data() + starts[i];
    const size_t length = starts[i + 1] - starts[i];
    quint64 prefix = 0;
    for (size_t b = 0; b < 8; ++b)
      prefix = (prefix << 8) | (b < length ? static_cast<unsigned char>(bytes[b]) : 0u);
    run.items[i] = {prefix, starts[i], static_cast<quint32>(length),
                    static_cast<quint32>(first + i)};
  }
  const char* keys = run.keys.data();
  std::sort(run.items.begin(), run.items.end(),
            [keys](const SortedRun::Item& a, const SortedRun::Item& b) {
              return Before(a, keys, b, keys);
            });
  return run;
}

void RowSorter::Finish(QueryResult& result, std::vector<SortedRun> runs) const {
  if (!Sorts()) return;
  if (std::any_of(runs.begin(), runs.end(), [](const SortedRun& run) { return run.real; })) {
    runs.clear();
    SortOnValues(result, order_, columns_);
    return;
  }
  // The runs are merged a row at a time, the run whose next row sorts first taken each time:
  // only the rows' places are written, no copy of the runs.
  std::erase_if(runs, [](const SortedRun& run) { return run.items.empty(); });
  std::vector<size_t> next(runs.size(), 0);
  const auto later = [&](size_t a, size_t b) {
    return Before(runs[b].items[next[b]], runs[b].keys.data(), runs[a].items[next[a]],
                  runs[a].keys.data());
  };
  std::vector<size_t> heads(runs.size());
  std::iota(heads.begin(), heads.end(), 0);
  std::make_heap(heads.begin(), heads.end(), later);
  std::vector<quint32> order;
  order.reserve(result.rows.size());
  while (!heads.empty()) {
    std::pop_heap(heads.begin(), heads.end(), later);
    const size_t run = heads.back();
    order.push_back(runs[run].items[next[run]].row);
    if (++next[run] < runs[run].items.size())
      std::push_heap(heads.begin(), heads.end(), later);
    else
      heads.pop_back();
  }
  // The keys have done their work: their room goes back before the rows are moved.
  runs.clear();
  Permute(result, order);
}

void SortRows(QueryResult& result, const QList<SortTerm>& order) {
  if (order.isEmpty()) return;
  const RowSorter sorter(result.columns, order);
  // The rows go in chunks, each chunk's keys made and sorted on a core of its own.
  constexpr size_t kChunk = 4096;
  std::vector<SortedRun> runs((result.rows.size() + kChunk - 1) / kChunk);
  ForSlices(
      runs.size(),
      [&](size_t firstChunk, size_t endChunk) {
        for (size_t chunk = firstChunk; chunk < endChunk; ++chunk) {
          const size_t begin = chunk * kChunk;
          const size_t end = std::min(result.rows.size(), begin + kChunk);
          runs[chunk] =
              sorter.Run(std::span<const Row>(result.rows).subspan(begin, end - begin), begin);
        }
      },
      1);
  sorter.Finish(result, std::move(runs));
}
