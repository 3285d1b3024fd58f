#include "features/export/ContextlessLines.h"

#include <algorithm>
#include <array>

#include "platform/data/store/JetTextOrder.h"
#include "platform/rtl/Cp1251.h"

namespace {

// Each code page 1251 byte with its letter case folded, where the folded letter is in the code
// page too.
const std::array<unsigned char, 256>& FoldTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int b = 0; b < 256; ++b) {
      t[b] = static_cast<unsigned char>(b);
      const QString folded = FromCp1251(QByteArray(1, static_cast<char>(b))).toCaseFolded();
      const QByteArray back = ToCp1251(folded);
      if (folded.size() == 1 && back.size() == 1 && (back[0] != '?' || b == '?'))
        t[b] = static_cast<unsigned char>(back[0]);
    }
    return t;
  }();
  return table;
}

unsigned char Fold(char c) {
  static const std::array<unsigned char, 256>& table = FoldTable();
  return table[static_cast<unsigned char>(c)];
}

int CompareFolded(QByteArrayView a, QByteArrayView b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const int x = Fold(a[i]);
    const int y = Fold(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::uint32_t FoldedHash(QByteArrayView line) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : line) hash = (hash ^ Fold(c)) * 16777619u;
  return hash;
}

// The case-folded text of a line, in a buffer of the caller's that is reused from line to line.
const QString& FoldedText(QByteArrayView line, QString& buffer) {
  static const std::array<char16_t, 256> unicode = [] {
    std::array<char16_t, 256> table{};
    for (int b = 0; b < 256; ++b)
      table[b] = FromCp1251(QByteArray(1, static_cast<char>(b))).at(0).unicode();
    return table;
  }();
  buffer.resize(line.size());
  char16_t* out = reinterpret_cast<char16_t*>(buffer.data());
  for (qsizetype i = 0; i < line.size(); ++i) out[i] = unicode[Fold(line[i])];
  return buffer;
}

bool HoldsFilterSequence(QByteArrayView line) {
  // "(пер" and "(авт" in code page 1251.
  static constexpr char kTranslated[] = "(\xEF\xE5\xF0";
  static constexpr char kAuthor[] = "(\xE0\xE2\xF2";
  return line.contains(QByteArrayView(kTranslated, 4)) || line.contains(QByteArrayView(kAuthor, 4));
}

}  // namespace

void ContextlessLines::AddText(QByteArrayView text) {
  const qsizetype n = text.size();
  qsizetype begin = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    AddLine(text.sliced(begin, i - begin));
    if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  if (begin < n) AddLine(text.sliced(begin));
}

void ContextlessLines::Grow() {
  std::vector<std::uint32_t> table(slots_.empty() ? 1024 : slots_.size() * 2, 0);
  const size_t mask = table.size() - 1;
  for (std::uint32_t index = 0; index < lines_.size(); ++index) {
    size_t slot = FoldedHash(Line(index)) & mask;
    while (table[slot] != 0) slot = (slot + 1) & mask;
    table[slot] = index + 1;
  }
  slots_.swap(table);
}

void ContextlessLines::AddLine(QByteArrayView line) {
  if (HoldsFilterSequence(line)) return;
  if (4 * (lines_.size() + 1) > 3 * slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  size_t slot = FoldedHash(line) & mask;
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    // The first of equal lines stays, with its own letter case.
    if (CompareFolded(Line(slots_[slot] - 1), line) == 0) return;
  }
  slots_[slot] = static_cast<std::uint32_t>(lines_.size()) + 1;
  lines_.push_back(bytes_.Append(line));
}

void ContextlessLines::WriteSorted(const std::function<void(const QByteArray&)>& write) {
  std::vector<std::uint32_t>().swap(slots_);
  // Each line's place in the order carries the first bytes of its sort key, which settle
  // most comparisons; lines that begin alike are compared in full. Both are made from the
  // case-folded text, so letter case never counts.
  std::vector<std::uint64_t> order(lines_.size());
  QString left;
  QString right;
  for (std::uint32_t index = 0; index < lines_.size(); ++index)
    order[index] = std::uint64_t{LocaleSortKeyPrefix(FoldedText(Line(index), left))} << 32 | index;
  std::sort(order.begin(), order.end(), [&](std::uint64_t x, std::uint64_t y) {
    if ((x >> 32) != (y >> 32)) return x < y;
    const auto a = static_cast<std::uint32_t>(x);
    const auto b = static_cast<std::uint32_t>(y);
    const int byText = LocaleCompareText(FoldedText(Line(a), left), FoldedText(Line(b), right));
    if (byText != 0) return byText < 0;
    return CompareFolded(Line(a), Line(b)) < 0;
  });

  // The lines go out where they lie; the file's own buffer gathers them.
  const QByteArray lineEnd = QByteArrayLiteral("\r\n");
  for (const std::uint64_t place : order) {
    const QByteArrayView line = Line(static_cast<std::uint32_t>(place));
    write(QByteArray::fromRawData(line.data(), line.size()));
    write(lineEnd);
  }
}
