// The headword list of a selection ("schet.txt") and the counts of its tokens ("result.txt").
#pragma once

#include <QByteArray>

// The count list of a text: one line per distinct whitespace-separated token (blank, HT, LF, VT,
// FF, CR separate; every other byte, 0xA0 included, belongs to a token), in ascending order of
// the tokens' unsigned bytes, each "token: count" ending with CR LF.
QByteArray TokenCounts(const QByteArray& text);

// Counts the headword tokens of "schet.txt" (its last line, the record count, is left out) into
// "result.txt". An unreadable "schet.txt" raises EFOpenError and leaves "result.txt" as it was;
// "result.txt" is replaced whole or not at all (EFCreateError), and never when it is "schet.txt"
// by another name or a link (EFReadFileProtected).
void CountTokens();
