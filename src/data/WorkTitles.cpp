/*
 * Parses the work-title table into contiguous, ascending address ranges, each with its title. It
 * answers which title holds an address and whether a title exists.
 */
#include "data/WorkTitles.h"

#include <algorithm>

#include "data/EmbeddedTable.h"

namespace {

// An empty or non-numeric field fails the conversion; the trimmed comparison also rejects blanks
// around the digits.
int ParseAddress(const QString& field, const QString& source, int line, const char* which) {
  bool ok = false;
  const int value = field.toInt(&ok);
  if (!ok || field.trimmed() != field)
    throw EmbeddedTableError(
        source, line,
        QStringLiteral("the %1 address \"%2\" is not an integer").arg(QLatin1String(which), field));
  return value;
}

}  // namespace

WorkTitles WorkTitles::Parse(const QString& text, const QString& source) {
  WorkTitles table;
  int lastLine = 0;
  for (const TableLine& row : TableRows(text)) {
    lastLine = row.number;
    // The title is everything after the second tab; a further tab in it is caught below as a
    // control character.
    const int tab1 = row.text.indexOf(QLatin1Char('\t'));
    const int tab2 = tab1 < 0 ? -1 : row.text.indexOf(QLatin1Char('\t'), tab1 + 1);
    if (tab2 < 0)
      throw EmbeddedTableError(
          source, row.number,
          QStringLiteral("expected first address, last address and title, separated by tabs"));
    WorkTitleRange range{
        ParseAddress(row.text.left(tab1), source, row.number, "first"),
        ParseAddress(row.text.mid(tab1 + 1, tab2 - tab1 - 1), source, row.number, "last"),
        row.text.mid(tab2 + 1)};
    if (range.lower > range.upper)
      throw EmbeddedTableError(source, row.number,
                               QStringLiteral("the first address is above the last address"));
    // Ranges must join with no gap or overlap: after 1..40 the next must begin at 41. So only
    // addresses below the first range or above the last fall outside every range.
    if (!table.rows_.empty() && range.lower != table.rows_.back().upper + 1)
      throw EmbeddedTableError(
          source, row.number,
          QStringLiteral("the range must begin at %1, right after the previous range")
              .arg(table.rows_.back().upper + 1));
    if (range.title.isEmpty())
      throw EmbeddedTableError(source, row.number, QStringLiteral("the title is empty"));
    if (HasControlCharacter(range.title))
      throw EmbeddedTableError(source, row.number,
                               QStringLiteral("the title holds a tab or control character"));
    if (!FitsCp1251(range.title))
      throw EmbeddedTableError(
          source, row.number, QStringLiteral("the title holds a character outside code page 1251"));
    table.rows_.push_back(std::move(range));
  }
  // lastLine is the last non-comment row, reported to show where the table ended.
  if (table.rows_.size() != kRowCount)
    throw EmbeddedTableError(source, 0,
                             QStringLiteral("expected %1 ranges, found %2 (last line %3)")
                                 .arg(kRowCount)
                                 .arg(table.rows_.size())
                                 .arg(lastLine));
  return table;
}

std::optional<QString> WorkTitles::TitleAt(int address) const {
  // Ranges are ascending and contiguous: the candidate is the last range starting at or below.
  auto it = std::upper_bound(rows_.begin(), rows_.end(), address,
                             [](int a, const WorkTitleRange& r) { return a < r.lower; });
  // With ranges 1..40 and 41..90, address 50 works like this: upper_bound finds no range starting
  // above 50 and returns the end, one step back gives 41..90, and 50 <= 90 returns its title.
  // Address 0 stops at begin, and 91 fails the upper check.
  if (it == rows_.begin()) return std::nullopt;
  --it;
  if (address > it->upper) return std::nullopt;
  return it->title;
}

// A linear scan that compares titles exactly; nothing stops one title from heading several ranges.
bool WorkTitles::HasTitle(const QString& title) const {
  return std::any_of(rows_.begin(), rows_.end(),
                     [&](const WorkTitleRange& r) { return r.title == title; });
}

const WorkTitles& ShippedWorkTitles() {
  static const WorkTitles table =
      WorkTitles::Parse(ReadEmbeddedTable(QStringLiteral(":/tables/work_titles.tsv"),
                                          QStringLiteral("data/work_titles.tsv")),
                        QStringLiteral("data/work_titles.tsv"));
  return table;
}

// Loads and checks the table on first use, so a broken table throws here.
std::optional<QString> WorkTitleForAddress(int address) {
  return ShippedWorkTitles().TitleAt(address);
}
