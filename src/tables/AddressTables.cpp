/*
 * Names each genre's address table and builds the query that reads the rows of one address from
 * such a table.
 */
#include "tables/AddressTables.h"

QString AddressTable(Genre genre) {
  switch (genre) {
    case Genre::Fiction:
      return QStringLiteral("belzarv");
    case Genre::Letters:
      return QStringLiteral("piszarv2");
    case Genre::TravelSketches:
      return QStringLiteral("sazarv");
    case Genre::Articles:
      return QStringLiteral("vazarv");
    case Genre::Notebooks:
      return QStringLiteral("zazarv");
  }
  // Reached only by a Genre value outside the five enumerators, and gives an empty name.
  return {};
}

BoundQuery AddressTableQuery(const QString& table, const QString& address) {
  return {QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE Address LIKE ?"),
          {address}};
}
