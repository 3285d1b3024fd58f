// LIKE as the database evaluates it: '%' any run of characters, '_' one character, letters
// compared without regard to case (Cyrillic included). Every other character stands for itself.
#pragma once

#include <QString>

struct sqlite3;

bool JetLikeMatches(const QString& text, const QString& pattern);

// Replaces SQLite's like() on `db`, so that `x LIKE y` in any statement follows the rule above.
void RegisterJetLike(sqlite3* db);
