// The searches of one letter table by a typed text. The reader's text never becomes SQL: the
// query text has one '?' for the match pattern, and the pattern (the text with the form's
// wildcards) is bound to it, so a quote is searched for literally while a typed '%' or '_' keeps
// its meaning as a wildcard of the database's LIKE.
#pragma once

#include <QString>
#include <QVariantList>

enum class LexemeForm {
  AnyPart,    // the headword contains the text: '%text%'
  WholeWord,  // the headword is the text: 'text'
  Prefix,     // the headword begins with the text: 'text%'
};

struct BoundQuery {
  QString text;
  QVariantList parameters;
};

// "SELECT * FROM <table> WHERE Word Like ? ORDER BY Word, Number, Meaning, Address".
BoundQuery LexemeQuery(const QString& table, const QString& searchText, LexemeForm form);

// The entries whose Meaning contains the text:
// "SELECT * FROM <table> WHERE Meaning Like ? ORDER BY Meaning, Number, Meaning, Address".
BoundQuery MeaningQuery(const QString& table, const QString& searchText);
