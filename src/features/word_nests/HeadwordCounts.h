// The headword list of a selection ("schet.txt") and the counts of its tokens ("result.txt").
#pragma once

#include <QByteArray>
#include <QString>

// The count list of a text: one line per distinct whitespace-separated token (blank, HT, LF, VT,
// FF, CR separate; every other byte, 0xA0 included, belongs to a token), in ascending order of
// the tokens' unsigned bytes, each "token: count" ending with CR LF.
QByteArray TokenCounts(const QByteArray& text);

// Counts the tokens of "schet.txt" into "result.txt". An unreadable "schet.txt" raises
// EFOpenError and leaves "result.txt" as it was; "result.txt" is replaced whole or not at all
// (EFCreateError).
void CountTokens();

// The items of the count list: the lines of a count file without the line of the record count
// that ends the headword list; where a headword token equals the count's digits, the line keeps
// that token's own occurrences.
QStringList CountListItems(const QStringList& lines, const QString& recordCount);
