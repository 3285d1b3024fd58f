/*
 * Builds parameterised LIKE searches over one table's headwords or meanings, returning SQL with a
 * single '?' and the pattern to bind to it.
 */
#include "tables/LexemeQuery.h"

BoundQuery LexemeQuery(const QString& table, const QString& searchText, LexemeForm form) {
  QString pattern = searchText;
  // Only the bound pattern changes with the form: "бок" gives "%бок%", "бок" or "бок%", while the
  // SQL text stays the same.
  switch (form) {
    case LexemeForm::AnyPart:
      pattern = QLatin1Char('%') + searchText + QLatin1Char('%');
      break;
    case LexemeForm::WholeWord:
      break;
    case LexemeForm::Prefix:
      pattern = searchText + QLatin1Char('%');
      break;
  }
  return {QStringLiteral("SELECT * FROM ") + table +
              QStringLiteral(" WHERE Word Like ? ORDER BY Word, Number, Meaning, Address"),
          {pattern}};
}

BoundQuery MeaningQuery(const QString& table, const QString& searchText) {
  return {QStringLiteral("SELECT * FROM ") + table +
              QStringLiteral(" WHERE Meaning Like ? ORDER BY Meaning, Number, Meaning, Address"),
          {QLatin1Char('%') + searchText + QLatin1Char('%')}};
}
