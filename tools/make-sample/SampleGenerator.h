// Builds the sample data set into a folder: slovar.mdb, ТЕКСТЫ/ and tavrine.chm.
#pragma once

#include <QString>

struct SampleOptions {
  QString outDir;
  int scale = 1;  // 1: a few thousand entries; N: the corpora N times over, for benchmarks
  // Above 0: fiction of about this many entries with a sixth as many headwords and quotations
  // of 100-400 characters, the real dictionary's shape (see FullScale).
  int fictionEntries = 0;
};

// The fiction entries of the real dictionary.
constexpr int kFullScaleFictionEntries = 150000;

// The options of "full" (fraction 1) or a fraction of it: about 150,000 fiction entries with
// 25,000 distinct headwords times `fraction`, the other genres as at scale 213 times it (the
// numeric scale whose fiction comes nearest to the real dictionary's entry count).
SampleOptions FullScale(const QString& outDir, double fraction = 1.0);

// Throws std::runtime_error (or EmbeddedTableError) saying what failed.
void MakeSample(const SampleOptions& options);
