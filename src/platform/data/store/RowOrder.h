// Sorting fetched rows by ORDER BY terms: NULL first, numbers by value, text in the database's
// text order. The sort is stable, so rows that tie keep the order the query returned them in.
#pragma once

#include "platform/data/store/QueryResult.h"
#include "platform/data/store/SelectText.h"

// Throws EDatabaseError when a term names no column of the result.
void SortRows(QueryResult& result, const QList<SortTerm>& order);
