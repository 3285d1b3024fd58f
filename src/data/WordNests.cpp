/*
 * Parses the nest table, one head and its tab-separated members a line. It checks the heads, their
 * order, the members and the count. From a nest's members it builds the filter text that a list
 * position selects.
 */
#include "data/WordNests.h"

#include <QRegularExpression>

#include "data/EmbeddedTable.h"
#include "platform/rtl/Cp1251.h"

namespace {

// Covers А to Я, U+0410 to U+042F; Ё (U+0401) lies outside this range.
bool IsCapital(QChar c) {
  return c >= QChar(0x0410) && c <= QChar(0x042F);
}

// A head: Cyrillic capitals without Ё, possibly ending in one homonym digit.
bool IsHead(const QString& head) {
  static const QRegularExpression pattern(QStringLiteral("^[А-Я]+[0-9]?$"));
  return pattern.match(head).hasMatch();
}

// Returns empty when the member is acceptable; otherwise returns the fault text, whose %1 the
// caller fills with the member. Capitals, Ё, digits, '-', '(' and ')' pass. An apostrophe or a
// blank gets its own message before the general one.
QString MemberFault(const QString& member) {
  if (member.isEmpty()) return QStringLiteral("a member is empty");
  for (QChar c : member) {
    if (c == QLatin1Char('\'')) return QStringLiteral("the member \"%1\" holds an apostrophe");
    if (c == QLatin1Char(' ')) return QStringLiteral("the member \"%1\" holds a blank");
    if (!IsCapital(c) && c != QChar(0x0401) && (c < QLatin1Char('0') || c > QLatin1Char('9')) &&
        c != QLatin1Char('-') && c != QLatin1Char('(') && c != QLatin1Char(')'))
      return QStringLiteral(
          "the member \"%1\" holds a character other than capitals, digits, '-', '(' and ')'");
  }
  return {};
}

}  // namespace

WordNests WordNests::Parse(const QString& text, const QString& source) {
  WordNests table;
  QByteArray previousHead;
  int lastLine = 0;
  for (const TableLine& row : TableRows(text)) {
    lastLine = row.number;
    // A line that ends in a tab gives an empty last member, which MemberFault rejects.
    QStringList fields = row.text.split(QLatin1Char('\t'));
    if (fields.size() < 2)
      throw EmbeddedTableError(source, row.number,
                               QStringLiteral("expected a head and at least one member"));
    WordNest nest{fields.takeFirst(), fields};
    if (!IsHead(nest.head))
      throw EmbeddedTableError(
          source, row.number,
          QStringLiteral("the head \"%1\" must be Cyrillic capitals without Ё, with at most one "
                         "final digit")
              .arg(nest.head));
    const QByteArray head = ToCp1251(nest.head);
    // Heads are compared as encoded bytes and must rise strictly, so a repeated head fails too.
    if (!table.nests_.empty() && !(previousHead < head))
      throw EmbeddedTableError(
          source, row.number,
          QStringLiteral("the head \"%1\" must come after the previous head in code page 1251 "
                         "order")
              .arg(nest.head));
    for (const QString& member : nest.members) {
      const QString fault = MemberFault(member);
      if (!fault.isEmpty())
        throw EmbeddedTableError(source, row.number,
                                 fault.contains(QLatin1String("%1")) ? fault.arg(member) : fault);
    }
    previousHead = head;
    table.nests_.push_back(std::move(nest));
  }
  if (table.nests_.size() != kNestCount)
    throw EmbeddedTableError(source, 0,
                             QStringLiteral("expected %1 nests, found %2 (last line %3)")
                                 .arg(kNestCount)
                                 .arg(table.nests_.size())
                                 .arg(lastLine));
  return table;
}

QStringList WordNests::ListItems() const {
  QStringList items;
  items.reserve(Count() + 1);
  for (const WordNest& nest : nests_) items.append(nest.head);
  items.append(QString());
  return items;
}

std::optional<QString> WordNests::FilterAt(int position) const {
  // The unsigned cast turns -1 into a huge value, so one comparison rejects it as well. With 1,253
  // nests, positions 0..1252 give filters, and 1253, the empty item, gives none.
  if (static_cast<unsigned>(position) >= nests_.size()) return std::nullopt;
  return WordNestFilter(Nest(position).members);
}

// {"ДОМ", "ДОМИК"} gives "Word='ДОМ' OR Word='ДОМИК'"; an empty member list gives an empty text.
QString WordNestFilter(const QStringList& members) {
  QString filter;
  for (const QString& member : members) {
    if (!filter.isEmpty()) filter += QLatin1String(" OR ");
    filter += QLatin1String("Word='") + member + QLatin1Char('\'');
  }
  return filter;
}

const WordNests& ShippedWordNests() {
  static const QString source = QStringLiteral("data/word_nests.tsv");
  // Parsed on the first call. A throw leaves the static uninitialised, so a later call parses
  // again.
  static const WordNests table = WordNests::Parse(
      ReadEmbeddedTable(QStringLiteral(":/tables/word_nests.tsv"), source), source);
  return table;
}
