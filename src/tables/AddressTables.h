// The genres' tables of contexts by address, and the query that reads the rows of one address
// from such a table or from a letter table.
#pragma once

#include <QString>

#include "tables/LetterTables.h"
#include "tables/LexemeQuery.h"

// "belzarv", "piszarv2", "sazarv", "vazarv", "zazarv".
QString AddressTable(Genre genre);

// "SELECT * FROM <table> WHERE Address LIKE ?", with the address text bound to the '?': the rows
// whose address, read as text, is that text. Whatever the text holds, it never becomes SQL.
BoundQuery AddressTableQuery(const QString& table, const QString& address);
