/*
 * Splits a query text into tokens that carry their parenthesis depth, then looks for the last
 * top-level ORDER BY, turns its terms into SortTerms and cuts it from the body. The tokens left
 * before that clause decide whether the text is a plain select of all columns from one table. Both
 * passes read only the tokens; the text itself is used only to cut the body at a token's start.
 */
#include "platform/data/store/SelectText.h"

#include <QStringList>

#include "platform/data/store/DatabaseError.h"

namespace {

// start is the offset of the token's first character in the query text, so the body can be cut
// there; depth counts the parentheses open around the token.
struct Token {
  enum Kind { Word, Quoted, Text, Symbol } kind;
  QString text;
  qsizetype start;
  int depth;
};

bool IsWordChar(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Words, quoted names, string literals and single symbols, with their nesting depth in
// parentheses; enough to find the clauses at the top level.
QList<Token> Tokenize(const QString& sql) {
  QList<Token> tokens;
  int depth = 0;
  qsizetype i = 0;
  while (i < sql.size()) {
    const QChar c = sql.at(i);
    const qsizetype start = i;
    if (c.isSpace()) {
      ++i;
    } else if (c == u'\'' || c == u'"' || c == u'[' || c == u'`') {
      // A bracket closes with ']' and every other quote closes with itself; a string literal
      // becomes Text and the other quotes a Quoted name, both without their quotes.
      const QChar close = c == u'[' ? QChar(u']') : c;
      QString text;
      ++i;
      while (i < sql.size()) {
        if (sql.at(i) == close) {
          // Inside quotes other than brackets, a doubled closing character stands for one, so
          // 'it''s' gives the text it's.
          if (close != u']' && i + 1 < sql.size() && sql.at(i + 1) == close) {
            text += close;
            i += 2;
            continue;
          }
          break;
        }
        text += sql.at(i++);
      }
      // Steps past the closing character; an unclosed quote runs to the end of the text and ends
      // the loop.
      ++i;
      tokens.append({c == u'\'' ? Token::Text : Token::Quoted, text, start, depth});
    } else if (IsWordChar(c)) {
      while (i < sql.size() && IsWordChar(sql.at(i))) ++i;
      tokens.append({Token::Word, sql.mid(start, i - start), start, depth});
    } else {
      // A closing parenthesis takes the depth after it and an opening one the depth before it, so
      // both carry the level outside them: in count(x), '(' and ')' are at 0 and x is at 1.
      if (c == u')') --depth;
      tokens.append({Token::Symbol, QString(c), start, depth});
      if (c == u'(') ++depth;
      ++i;
    }
  }
  return tokens;
}

bool IsKeyword(const Token& t, const char* word) {
  return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool IsName(const Token& t) {
  return t.kind == Token::Word || t.kind == Token::Quoted;
}

// Reads every token after ORDER BY: each term is a top-level name with an optional ASC or DESC,
// and terms are joined by commas, so a call or a LIMIT after them throws.
QList<SortTerm> ParseOrderTerms(const QList<Token>& tokens, qsizetype from) {
  QList<SortTerm> terms;
  qsizetype i = from;
  while (i < tokens.size()) {
    if (!IsName(tokens[i]) || tokens[i].depth != 0)
      throw EDatabaseError(QStringLiteral("ORDER BY accepts column names only"));
    SortTerm term{tokens[i].text, false};
    ++i;
    if (i < tokens.size() && (IsKeyword(tokens[i], "ASC") || IsKeyword(tokens[i], "DESC"))) {
      term.descending = IsKeyword(tokens[i], "DESC");
      ++i;
    }
    terms.append(term);
    // A semicolon is accepted only as the very last token.
    if (i < tokens.size() && tokens[i].kind == Token::Symbol && tokens[i].text == u";" &&
        i + 1 == tokens.size())
      break;
    if (i == tokens.size()) break;
    if (tokens[i].kind != Token::Symbol || tokens[i].text != u",")
      throw EDatabaseError(QStringLiteral("ORDER BY accepts column names only"));
    ++i;
  }
  if (terms.isEmpty()) throw EDatabaseError(QStringLiteral("ORDER BY without a column"));
  return terms;
}

}  // namespace

SelectText ParseSelectText(const QString& sql) {
  const QList<Token> tokens = Tokenize(sql);
  SelectText result;
  result.body = sql;
  qsizetype bodyEnd = tokens.size();
  // Scans back from the second-to-last token, because BY must follow ORDER, so the last top-level
  // ORDER BY is the one taken.
  for (qsizetype i = tokens.size() - 2; i >= 0; --i) {
    if (tokens[i].depth == 0 && IsKeyword(tokens[i], "ORDER") && IsKeyword(tokens[i + 1], "BY")) {
      result.order = ParseOrderTerms(tokens, i + 2);
      result.body = sql.left(tokens[i].start);
      bodyEnd = i;
      break;
    }
  }
  // A top-level UNION, INTERSECT, EXCEPT, JOIN or comma in the body means more than one select or
  // table, so the text keeps no single table.
  for (qsizetype i = 0; i < bodyEnd; ++i) {
    const Token& t = tokens[i];
    if (t.depth == 0 &&
        (IsKeyword(t, "UNION") || IsKeyword(t, "INTERSECT") || IsKeyword(t, "EXCEPT") ||
         IsKeyword(t, "JOIN") || (t.kind == Token::Symbol && t.text == u",")))
      return result;
  }
  // Only the exact run SELECT * FROM name, alone or followed by WHERE, counts as plain: SELECT *
  // FROM t WHERE id = 1 gives singleTable t, while SELECT * FROM t LIMIT 5 gives none.
  const bool plain = bodyEnd >= 4 && IsKeyword(tokens[0], "SELECT") &&
                     tokens[1].kind == Token::Symbol && tokens[1].text == u"*" &&
                     IsKeyword(tokens[2], "FROM") && IsName(tokens[3]) &&
                     (bodyEnd == 4 || IsKeyword(tokens[4], "WHERE"));
  if (plain) {
    result.singleTable = tokens[3].text;
    result.starPosition = tokens[1].start;
    result.wholeTable = bodyEnd == 4;
  }
  return result;
}
