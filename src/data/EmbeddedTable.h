// Reading and checking the tables the program carries in its resources (data/*.tsv, .txt):
// UTF-8 text, one row a line, lines beginning with '#' are comments.
#pragma once

#include <QString>
#include <vector>

#include "platform/rtl/Exceptions.h"

// A table that breaks one of its rules; the message names the file, the line and the rule. The
// program refuses to start on it rather than show wrong titles, files or nests.
class EmbeddedTableError : public Exception {
 public:
  // line 0 names the table as a whole (a count, a missing file).
  EmbeddedTableError(const QString& source, int line, const QString& rule);
  const QString& Source() const { return source_; }
  int Line() const { return line_; }
  const QString& Rule() const { return rule_; }

 private:
  QString source_;
  int line_;
  QString rule_;
};

struct TableLine {
  int number;  // 1-based line number in the file, comments counted
  QString text;
};

// The rows of a table text: comment lines dropped, a '\r' before the line end dropped, nothing
// else trimmed (blanks at the end of a title belong to it). Empty lines are kept as rows.
std::vector<TableLine> TableRows(const QString& text);

// The text of a table compiled into the program (":/tables/..."). It is read through the
// "tables" search path, which leads to the compiled-in folder; a test may put a folder of its own
// in front of it.
QString ReadEmbeddedTable(const QString& resourcePath, const QString& source);

// Loads and checks every table once; throws EmbeddedTableError on the first rule broken. The
// program checks them before it shows its windows, so no later step meets a broken table.
void LoadEmbeddedTables();
// The part of LoadEmbeddedTables that the main window needs: every table before the reference
// lists, which come last and are needed first by the reference window.
void LoadMainWindowTables();

// Whether a text survives the trip through code page 1251, the encoding of every file the
// program writes and of the database it was designed for.
bool FitsCp1251(const QString& text);
bool HasControlCharacter(const QString& text);
