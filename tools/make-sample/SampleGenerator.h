// Builds the sample data set into a folder: slovar.mdb, ТЕКСТЫ/ and tavrine.chm.
#pragma once

#include <QString>

struct SampleOptions {
  QString outDir;
  int scale = 1;  // 1: a few thousand entries; N: the corpora N times over, for benchmarks
};

// Throws std::runtime_error (or EmbeddedTableError) saying what failed.
void MakeSample(const SampleOptions& options);
