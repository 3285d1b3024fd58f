// The order in which the database compares text: Russian alphabetical order without regard to
// letter case, hyphens and apostrophes not counted (кое-как sorts as коекак).
#pragma once

#include <QCollatorSortKey>
#include <QString>

// A comparable key of one text; keys compare fast, so a sort computes each once.
QCollatorSortKey JetSortKey(const QString& text);

// <0, 0 or >0 as `a` sorts before, with or after `b`.
int JetCompareText(const QString& a, const QString& b);
