// The title-to-file table: which text file under "ТЕКСТЫ" holds the work of a title.
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

class WorkTitles;

struct WorkTextFile {
  QString title;  // byte for byte one of the work titles
  QString path;   // "ТЕКСТЫ\" + file name, stored whole, with its backslash
};

class WorkTextFiles {
 public:
  static constexpr int kRowCount = 626;

  // Parses and checks a table text against the work titles; throws EmbeddedTableError.
  static WorkTextFiles Parse(const QString& text, const QString& source, const WorkTitles& titles);

  const std::vector<WorkTextFile>& Rows() const { return rows_; }

  // The stored path for a title compared exactly (case, blanks, tag); the earliest row of a
  // title wins. None when no row has the title.
  std::optional<QString> PathForTitle(const QString& title) const;

 private:
  std::vector<WorkTextFile> rows_;
  QHash<QString, qsizetype> firstRowOfTitle_;
};

// The table compiled into the program (data/work_text_files.tsv), checked against the shipped
// work titles on first use.
const WorkTextFiles& ShippedWorkTextFiles();
