#include "platform/data/store/JetLike.h"

#include <sqlite3.h>

namespace {

// Iterative matcher with backtracking to the last '%': linear in practice, no recursion depth.
bool MatchFolded(const QString& text, const QString& pattern, QChar escape) {
  qsizetype t = 0, p = 0, starP = -1, starT = 0;
  while (t < text.size()) {
    if (p < pattern.size()) {
      const QChar pc = pattern.at(p);
      if (!escape.isNull() && pc == escape && p + 1 < pattern.size()) {
        if (pattern.at(p + 1) == text.at(t)) {
          p += 2;
          ++t;
          continue;
        }
      } else if (pc == u'%') {
        starP = p++;
        starT = t;
        continue;
      } else if (pc == u'_' || pc == text.at(t)) {
        ++p;
        ++t;
        continue;
      }
    }
    if (starP < 0) return false;
    p = starP + 1;
    t = ++starT;
  }
  while (p < pattern.size() && pattern.at(p) == u'%') ++p;
  return p == pattern.size();
}

QString ValueText(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return QString::fromUtf8(bytes, sqlite3_value_bytes(value));
}

// SQLite calls like(pattern, text[, escape]) for `text LIKE pattern`.
void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  QChar escape;
  if (argc == 3) {
    const QString e = ValueText(argv[2]);
    if (e.size() != 1) {
      sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
      return;
    }
    escape = e.at(0).toCaseFolded();
  }
  // The pattern is the same on every row of a statement: fold it once and keep it with SQLite.
  const auto* cached = static_cast<const QString*>(sqlite3_get_auxdata(context, 0));
  QString pattern;
  if (!cached) {
    pattern = ValueText(argv[0]).toCaseFolded();
    sqlite3_set_auxdata(context, 0, new QString(pattern),
                        [](void* p) { delete static_cast<QString*>(p); });
    cached = &pattern;
  }
  sqlite3_result_int(context, MatchFolded(ValueText(argv[1]).toCaseFolded(), *cached, escape));
}

}  // namespace

bool JetLikeMatches(const QString& text, const QString& pattern) {
  return MatchFolded(text.toCaseFolded(), pattern.toCaseFolded(), QChar());
}

void RegisterJetLike(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(db, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr);
  sqlite3_create_function(db, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr);
}
