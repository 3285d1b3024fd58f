/* A loadable SQLite extension for the sqlite3 program: the collation "russian", the database's
 * text order (ICU Russian at the secondary strength, so letter case does not count, with hyphens
 * and apostrophes not counted). It lets the command-line tool sort the corpus the way the
 * program does, for a fair comparison of the two. */
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <stdlib.h>
#include <string.h>
#include <unicode/ucol.h>

/* Copies the text without '-' and '\'' into `out` (at least `n` bytes); returns its length. */
static int WithoutWordMarks(const char* text, int n, char* out) {
  int length = 0;
  for (int i = 0; i < n; ++i)
    if (text[i] != '-' && text[i] != '\'') out[length++] = text[i];
  return length;
}

static int CompareRussian(void* collator, int n1, const void* s1, int n2, const void* s2) {
  char small1[512], small2[512];
  char* a = n1 <= (int)sizeof small1 ? small1 : malloc((size_t)n1);
  char* b = n2 <= (int)sizeof small2 ? small2 : malloc((size_t)n2);
  const int la = WithoutWordMarks(s1, n1, a);
  const int lb = WithoutWordMarks(s2, n2, b);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = ucol_strcollUTF8((UCollator*)collator, a, la, b, lb, &status);
  if (a != small1) free(a);
  if (b != small2) free(b);
  return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

static void CloseCollator(void* collator) {
  ucol_close((UCollator*)collator);
}

int sqlite3_extension_init(sqlite3* db, char** error, const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open("ru_RU", &status);
  if (U_FAILURE(status)) {
    *error = sqlite3_mprintf("no Russian collation in ICU");
    return SQLITE_ERROR;
  }
  ucol_setStrength(collator, UCOL_SECONDARY);
  return sqlite3_create_collation_v2(db, "russian", SQLITE_UTF8, collator, CompareRussian,
                                     CloseCollator);
}
