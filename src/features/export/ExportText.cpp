#include "features/export/ExportText.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "data/WorkTitles.h"
#include "display/UsageMarks.h"
#include "platform/data/TDataSet.h"
#include "platform/data/store/JetTextOrder.h"
#include "platform/rtl/Cp1251.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Column positions of every entry table.
enum Column {
  kWord = 0,
  kAddress = 1,
  kContext = 2,
  kNumber = 3,
  kMeaning = 4,
  kFrequency = 5,
  kFreq = 6
};

QString Text(const TDataSet& data, int column) {
  return data.Fields(column)->AsString();
}

// Lines of the walk's bytes as spans, divided as a memo divides a loaded file.
struct Span {
  std::uint32_t begin;
  std::uint32_t size;
};

std::vector<Span> SplitSpans(const QByteArray& bytes) {
  std::vector<Span> spans;
  const qsizetype n = bytes.size();
  qsizetype begin = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = bytes[i];
    if (c != '\r' && c != '\n') continue;
    spans.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(i - begin)});
    if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  if (begin < n)
    spans.push_back({static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(n - begin)});
  return spans;
}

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

int CompareFolded(QByteArrayView a, QByteArrayView b) {
  const auto& fold = FoldTable();
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const int x = fold[static_cast<unsigned char>(a[i])];
    const int y = fold[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool HoldsFilterSequence(QByteArrayView line) {
  // "(пер" and "(авт" in code page 1251.
  static constexpr char kTranslated[] = "(\xEF\xE5\xF0";
  static constexpr char kAuthor[] = "(\xE0\xE2\xF2";
  return line.contains(QByteArrayView(kTranslated, 4)) || line.contains(QByteArrayView(kAuthor, 4));
}

}  // namespace

QString ExportEntry(const TDataSet& data, const QString* title) {
  const QString number = data.Fields(kNumber)->Text();
  const QString* label = UsageMarkLabel(number);
  QString entry = Text(data, kWord);
  entry += u'\t';
  entry += Text(data, kFrequency);
  entry += u'\t';
  entry += label ? *label : number;
  entry += u"\t\t";
  entry += Text(data, kMeaning);
  entry += u'\t';
  entry += Text(data, kFreq);
  entry += u'\n';
  entry += Text(data, kContext);
  entry += u'\n';
  if (title) {
    entry += *title;
    entry += u'\n';
  }
  return entry;
}

QString EntryWorkTitle(const TDataSet& data) {
  const QString address = Text(data, kAddress);
  if (address.isEmpty()) return {};
  try {
    if (const auto title = WorkTitleForAddress(StrToInt(address))) return *title;
  } catch (const EConvertError&) {
    // An address that is no number names no work: the entry gets an empty title line.
  }
  return {};
}

QString ContextlessEntry(const TDataSet& data) {
  const QString number = data.Fields(kNumber)->Text();
  const QString* label = UsageMarkLabel(number);
  const int numberValue = label ? 0 : data.Fields(kNumber)->AsInteger();
  QString line = Text(data, kWord);
  line += u'\t';
  line += QString::number(data.Fields(kFrequency)->AsInteger());
  line += u'\t';
  if (label) {
    line += *label;
    line += u'\t';
    line += Text(data, kMeaning);
  } else {
    line += numberValue < 10 ? u"  " : u" ";
    line += number;
    line += u'\t';
    line += Text(data, kMeaning);
    line += u'\t';
  }
  line += u'\t';
  line += QString::number(data.Fields(kFreq)->AsInteger());
  return line;
}

QByteArray ContextlessFileBytes(const QByteArray& walkLines) {
  std::vector<Span> lines = SplitSpans(walkLines);
  auto view = [&](const Span& s) {
    return QByteArrayView(walkLines.constData() + s.begin, s.size);
  };
  std::erase_if(lines, [&](const Span& s) { return HoldsFilterSequence(view(s)); });

  // One sort key per line, made from its case-folded text, so that lines equal without regard
  // to case have equal keys and meet in the sort.
  std::string keys;
  std::vector<std::uint32_t> keyEnds;
  keyEnds.reserve(lines.size());
  keys.reserve(walkLines.size());
  const auto& fold = FoldTable();
  QByteArray folded;
  for (const Span& s : lines) {
    folded.resize(s.size);
    for (std::uint32_t i = 0; i < s.size; ++i)
      folded[i] = static_cast<char>(fold[static_cast<unsigned char>(walkLines[s.begin + i])]);
    AppendLocaleTextSortKey(FromCp1251(folded), keys);
    keyEnds.push_back(static_cast<std::uint32_t>(keys.size()));
  }
  auto key = [&](std::uint32_t i) {
    const std::uint32_t begin = i == 0 ? 0 : keyEnds[i - 1];
    return std::string_view(keys.data() + begin, keyEnds[i] - begin);
  };

  std::vector<std::uint32_t> order(lines.size());
  std::iota(order.begin(), order.end(), 0u);
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    const int byKey = key(a).compare(key(b));
    if (byKey != 0) return byKey < 0;
    return CompareFolded(view(lines[a]), view(lines[b])) < 0;
  });
  std::string().swap(keys);
  std::vector<std::uint32_t>().swap(keyEnds);

  QByteArray file;
  file.reserve(walkLines.size());
  for (size_t k = 0; k < order.size(); ++k) {
    const QByteArrayView line = view(lines[order[k]]);
    // Equal lines are neighbours in the order, the earliest of the walk first.
    if (k > 0 && CompareFolded(view(lines[order[k - 1]]), line) == 0) continue;
    file.append(line);
    file.append("\r\n");
  }
  return file;
}
