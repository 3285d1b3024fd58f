// The work titles of the fiction-and-drama corpus by address: 625 contiguous address ranges,
// each naming one work by its tag and title.
#pragma once

#include <QString>
#include <optional>
#include <vector>

struct WorkTitleRange {
  int lower;      // first address, inclusive
  int upper;      // last address, inclusive
  QString title;  // tag, blanks and title, exactly as shown (trailing blanks included)
};

class WorkTitles {
 public:
  static constexpr int kRowCount = 625;

  // Parses and checks a table text; throws EmbeddedTableError naming source and line.
  static WorkTitles Parse(const QString& text, const QString& source);

  const std::vector<WorkTitleRange>& Rows() const { return rows_; }

  // The title of the range that holds the address; none outside every range (below the first
  // or above the last address), in which case the caller leaves the title it shows as it is.
  std::optional<QString> TitleAt(int address) const;

  // Whether the text is, byte for byte, the title of some range.
  bool HasTitle(const QString& title) const;

 private:
  std::vector<WorkTitleRange> rows_;
};

// The table compiled into the program (data/work_titles.tsv), loaded and checked on first use.
const WorkTitles& ShippedWorkTitles();

// The title for a fiction address from the shipped table.
std::optional<QString> WorkTitleForAddress(int address);
