/*
 * Parses the title-to-file table. Each row's title is checked against the work titles and its
 * path's form is checked. The first row of each title is indexed, so a title finds its file with
 * one hash lookup.
 */
#include "data/WorkTextFiles.h"

#include "data/EmbeddedTable.h"
#include "data/WorkTitles.h"

namespace {

// Seven characters, the trailing backslash included.
const QString kFolderPrefix = QStringLiteral("ТЕКСТЫ\\");

}  // namespace

WorkTextFiles WorkTextFiles::Parse(const QString& text, const QString& source,
                                   const WorkTitles& titles) {
  WorkTextFiles table;
  QHash<QString, int> lineOfFile;  // file names of the rows that take effect, folded case
  int lastLine = 0;
  for (const TableLine& row : TableRows(text)) {
    lastLine = row.number;
    const QStringList fields = row.text.split(QLatin1Char('\t'));
    if (fields.size() != 2)
      throw EmbeddedTableError(source, row.number,
                               QStringLiteral("expected a title and a path, separated by one tab"));
    WorkTextFile file{fields[0], fields[1]};
    if (!titles.HasTitle(file.title))
      throw EmbeddedTableError(
          source, row.number,
          QStringLiteral("the title \"%1\" is not, byte for byte, a title of the work-title table")
              .arg(file.title));
    // The size bound needs at least one character between the prefix and ".txt": "ТЕКСТЫ\.txt" is
    // 11 characters and fails.
    if (!file.path.startsWith(kFolderPrefix) ||
        !file.path.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive) ||
        file.path.size() <= kFolderPrefix.size() + 4)
      throw EmbeddedTableError(
          source, row.number,
          QStringLiteral("the path must be \"ТЕКСТЫ\\\", a file name and \".txt\""));
    // The search for a backslash starts after the prefix, so only a second backslash, naming a
    // subfolder, fails.
    if (HasControlCharacter(file.path) || !FitsCp1251(file.path) ||
        file.path.indexOf(QLatin1Char('\\'), kFolderPrefix.size()) >= 0 ||
        file.path.indexOf(QLatin1Char('/')) >= 0)
      throw EmbeddedTableError(source, row.number,
                               QStringLiteral("the file name holds a character it cannot hold"));
    // Only the first row of a title takes effect, and its file, compared case-folded, may not
    // already belong to another title's first row. Later rows of the same title are kept in rows_
    // and counted, but their files are not checked for repeats.
    if (!table.firstRowOfTitle_.contains(file.title)) {
      const QString folded = file.path.toCaseFolded();
      if (lineOfFile.contains(folded))
        throw EmbeddedTableError(source, row.number,
                                 QStringLiteral("the file is already named for another title "
                                                "on line %1")
                                     .arg(lineOfFile.value(folded)));
      lineOfFile.insert(folded, row.number);
      table.firstRowOfTitle_.insert(file.title, static_cast<qsizetype>(table.rows_.size()));
    }
    table.rows_.push_back(std::move(file));
  }
  // The count includes the rows of repeated titles.
  if (table.rows_.size() != kRowCount)
    throw EmbeddedTableError(source, 0,
                             QStringLiteral("expected %1 rows, found %2 (last line %3)")
                                 .arg(kRowCount)
                                 .arg(table.rows_.size())
                                 .arg(lastLine));
  return table;
}

std::optional<QString> WorkTextFiles::PathForTitle(const QString& title) const {
  const auto it = firstRowOfTitle_.constFind(title);
  if (it == firstRowOfTitle_.constEnd()) return std::nullopt;
  return rows_[static_cast<size_t>(*it)].path;
}

const WorkTextFiles& ShippedWorkTextFiles() {
  static const QString source = QStringLiteral("data/work_text_files.tsv");
  // Parsing needs the work titles, so they are loaded and checked first if that has not happened
  // yet.
  static const WorkTextFiles table = WorkTextFiles::Parse(
      ReadEmbeddedTable(QStringLiteral(":/tables/work_text_files.tsv"), source), source,
      ShippedWorkTitles());
  return table;
}
