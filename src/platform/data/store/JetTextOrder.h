// The order in which the database compares text: Russian alphabetical order without regard to
// letter case, hyphens and apostrophes not counted (кое-как sorts as коекак).
#pragma once

#include <QString>

#include <cstdint>
#include <string>

// Appends the sort key of a text to `key`: byte strings that compare (as unsigned bytes) in the
// order of their texts, so a sort computes each key once. Safe to call from several threads.
void AppendJetSortKey(const QString& text, std::string& key);

// <0, 0 or >0 as `a` sorts before, with or after `b`.
int JetCompareText(const QString& a, const QString& b);

// <0, 0 or >0 as `a` sorts before, with or after `b` in Russian alphabetical order without
// regard to letter case, every character counted (ё after е, hyphens included): the order of
// the sorted line lists.
int LocaleCompareText(const QString& a, const QString& b);

// The first four bytes of the sort key of a text in the order of LocaleCompareText, as a number
// (zeros past a shorter key): a smaller number sorts before; equal numbers say nothing.
std::uint32_t LocaleSortKeyPrefix(const QString& text);
