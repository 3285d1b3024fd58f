// The original sample works the sample data set is cut from (texts/*.txt, compiled in).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct SampleText {
  int genre = 0;
  int titleRow = 0;      // fiction: the row of the work-title table the work starts in
  QStringList lines;     // the work as its text file shows it, paragraph by paragraph
  QStringList contexts;  // the quotations, in text order; verse keeps its line breaks
};

// Every sample text, in a fixed order. Throws std::runtime_error on a malformed text.
std::vector<SampleText> LoadSampleTexts();

// A prose paragraph cut into sentences.
QStringList SplitSentences(const QString& paragraph);
