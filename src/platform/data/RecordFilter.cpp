/*
 * Compiles a filter text once into a tree of Node values and then evaluates that tree against each
 * row. The parser reads the text with a single position and descends from OR through AND to single
 * terms, so AND binds tighter than OR. Each `Field = literal` term becomes an Equals node holding
 * the column index of its field. Every error is thrown as EDatabaseError through Malformed.
 */
#include "platform/data/RecordFilter.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "platform/data/store/DatabaseError.h"

struct RecordFilter::Node {
  enum Kind { Equals, Or, And } kind = Equals;
  // Equals: the field and the literal; a numeric literal also matches text holding that number.
  int field = -1;
  // Set only for an unquoted literal, whose value is then in number; a quoted literal keeps its
  // unescaped contents in text.
  bool numeric = false;
  double number = 0;
  QString text;
  std::vector<std::unique_ptr<Node>> children;
  // Or: string equalities of one field gathered into a set, so a long OR list is one lookup.
  std::vector<std::pair<int, QSet<QString>>> textSets;
};

namespace {

using Node = RecordFilter::Node;

// Only the first 200 characters of the filter go into the message, however long the filter is.
[[noreturn]] void Malformed(const QString& text, const QString& why) {
  throw EDatabaseError(QStringLiteral("Invalid filter \"%1\": %2").arg(text.left(200), why));
}

// Parentheses nest at most this deep: the parser and the evaluation recurse once per level, and
// a pasted run of thousands of '(' must not exhaust the stack.
constexpr int kMaxNesting = 64;

class Parser {
 public:
  Parser(const QString& text, const QStringList& fields) : text_(text), fields_(fields) {}

  // The whole text must be used up; anything but blanks after the top-level OR, such as a stray
  // ')', is reported with its 1-based position.
  std::unique_ptr<Node> Parse() {
    auto node = ParseOr();
    SkipBlanks();
    if (pos_ < text_.size())
      Malformed(text_, QStringLiteral("unexpected text at %1").arg(pos_ + 1));
    return node;
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() && text_.at(pos_).isSpace()) ++pos_;
  }

  // A keyword matches without regard to case, and only as a whole word: in `a=1 ORx` the 'OR' is
  // followed by a letter, so it is not taken and pos_ does not move past it.
  bool TakeKeyword(QLatin1String word) {
    SkipBlanks();
    const qsizetype end = pos_ + word.size();
    if (end > text_.size() ||
        QStringView(text_).mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0)
      return false;
    if (end < text_.size() && (text_.at(end).isLetterOrNumber() || text_.at(end) == u'_'))
      return false;
    pos_ = end;
    return true;
  }

  // Builds one flat node for a chain, so `a=1 OR b=2 OR c=3` gives a single Or with three
  // children; a lone operand comes back as it is, with no wrapper.
  std::unique_ptr<Node> Combine(Node::Kind kind, std::unique_ptr<Node> first,
                                std::unique_ptr<Node> (Parser::*next)(), QLatin1String word) {
    if (!TakeKeyword(word)) return first;
    auto node = std::make_unique<Node>();
    node->kind = kind;
    node->children.push_back(std::move(first));
    do node->children.push_back((this->*next)());
    while (TakeKeyword(word));
    return node;
  }

  std::unique_ptr<Node> ParseOr() {
    auto node = Combine(Node::Or, ParseAnd(), &Parser::ParseAnd, QLatin1String("OR"));
    if (node->kind == Node::Or) GatherTextSets(*node);
    return node;
  }

  std::unique_ptr<Node> ParseAnd() {
    return Combine(Node::And, ParseTerm(), &Parser::ParseTerm, QLatin1String("AND"));
  }

  // depth_ counts the parentheses open at once; when it reaches kMaxNesting, the next '(' is
  // refused before any recursion.
  std::unique_ptr<Node> ParseTerm() {
    SkipBlanks();
    if (pos_ < text_.size() && text_.at(pos_) == u'(') {
      if (depth_ == kMaxNesting)
        Malformed(text_, QStringLiteral("parentheses nested deeper than %1").arg(kMaxNesting));
      ++pos_;
      ++depth_;
      auto node = ParseOr();
      --depth_;
      SkipBlanks();
      if (pos_ >= text_.size() || text_.at(pos_) != u')')
        Malformed(text_, QStringLiteral("missing ')'"));
      ++pos_;
      return node;
    }
    auto node = std::make_unique<Node>();
    node->field = ParseField();
    SkipBlanks();
    if (pos_ >= text_.size() || text_.at(pos_) != u'=')
      Malformed(text_, QStringLiteral("'=' expected after a field name"));
    ++pos_;
    ParseLiteral(*node);
    return node;
  }

  // A bracketed name takes every character up to the first ']', blanks included; a bare name is
  // letters, digits and '_' and cannot start with a digit. The result is the index of the first
  // field name equal to it, ignoring case.
  int ParseField() {
    QString name;
    if (pos_ < text_.size() && text_.at(pos_) == u'[') {
      const qsizetype close = text_.indexOf(u']', pos_);
      if (close < 0) Malformed(text_, QStringLiteral("missing ']'"));
      name = text_.mid(pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
    } else {
      const qsizetype start = pos_;
      while (pos_ < text_.size() && (text_.at(pos_).isLetterOrNumber() || text_.at(pos_) == u'_'))
        ++pos_;
      name = text_.mid(start, pos_ - start);
      if (name.isEmpty() || name.at(0).isDigit())
        Malformed(text_, QStringLiteral("a field name expected at %1").arg(start + 1));
    }
    for (qsizetype i = 0; i < fields_.size(); ++i)
      if (fields_[i].compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    Malformed(text_, QStringLiteral("no field %1").arg(name));
  }

  // A quoted literal ends at the first quote that is not doubled, so 'O''Neil' gives O'Neil.
  // Otherwise an optional sign followed by digits and dots must convert, so '1.2.3' or a lone '-'
  // is refused.
  void ParseLiteral(Node& node) {
    SkipBlanks();
    if (pos_ < text_.size() && text_.at(pos_) == u'\'') {
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) Malformed(text_, QStringLiteral("unterminated string"));
        if (text_.at(pos_) == u'\'') {
          if (pos_ + 1 < text_.size() && text_.at(pos_ + 1) == u'\'') {
            node.text += u'\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          return;
        }
        node.text += text_.at(pos_++);
      }
    }
    const qsizetype start = pos_;
    if (pos_ < text_.size() && (text_.at(pos_) == u'-' || text_.at(pos_) == u'+')) ++pos_;
    while (pos_ < text_.size() && (text_.at(pos_).isDigit() || text_.at(pos_) == u'.')) ++pos_;
    bool ok = false;
    node.number = text_.mid(start, pos_ - start).toDouble(&ok);
    if (!ok)
      Malformed(text_, QStringLiteral("a number or a quoted text expected at %1").arg(start + 1));
    node.numeric = true;
    node.text = text_.mid(start, pos_ - start);
  }

  // Moves each quoted equality into one set per field and leaves numeric terms and nested nodes as
  // children. For example, `a='x' OR a='y' OR b=2` becomes the set {x, y} for a, with b=2 as the
  // only child left.
  static void GatherTextSets(Node& node) {
    std::vector<std::unique_ptr<Node>> rest;
    for (auto& child : node.children) {
      if (child->kind == Node::Equals && !child->numeric) {
        auto it = std::find_if(node.textSets.begin(), node.textSets.end(),
                               [&](const auto& s) { return s.first == child->field; });
        if (it == node.textSets.end()) it = node.textSets.insert(it, {child->field, {}});
        it->second.insert(child->text);
      } else {
        rest.push_back(std::move(child));
      }
    }
    node.children = std::move(rest);
  }

  const QString& text_;
  const QStringList& fields_;
  qsizetype pos_ = 0;
  int depth_ = 0;
};

// A null cell never matches. A quoted term compares the cell's text exactly, case included. A
// numeric term compares number cells by value and any other cell by its trimmed text, so 5 matches
// the text ' 5.0 '.
bool CellEquals(const Node& term, const QVariant& cell) {
  if (cell.isNull()) return false;
  if (!term.numeric) return cell.toString() == term.text;
  const auto type = cell.typeId();
  if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double)
    return cell.toDouble() == term.number;
  bool ok = false;
  const double value = cell.toString().trimmed().toDouble(&ok);
  return ok && value == term.number;
}

bool Evaluate(const Node& node, const Row& row) {
  switch (node.kind) {
    case Node::Equals:
      return CellEquals(node, row[node.field]);
    case Node::And:
      for (const auto& child : node.children)
        if (!Evaluate(*child, row)) return false;
      return true;
    case Node::Or:
      for (const auto& [field, texts] : node.textSets) {
        // A text cell is looked up where it lies; another kind as its text.
        if (const QString* text = row.TextAt(field)) {
          if (texts.contains(*text)) return true;
        } else if (const QVariant cell = row[field];
                   !cell.isNull() && texts.contains(cell.toString())) {
          return true;
        }
      }
      for (const auto& child : node.children)
        if (Evaluate(*child, row)) return true;
      return false;
  }
  return false;
}

}  // namespace

// Parsing happens at construction, so a malformed text throws before any row is evaluated.
RecordFilter::RecordFilter(const QString& text, const QStringList& fieldNames)
    : root_(Parser(text, fieldNames).Parse()) {}

RecordFilter::~RecordFilter() = default;
RecordFilter::RecordFilter(RecordFilter&&) noexcept = default;
RecordFilter& RecordFilter::operator=(RecordFilter&&) noexcept = default;

bool RecordFilter::Matches(const Row& row) const {
  return Evaluate(*root_, row);
}
