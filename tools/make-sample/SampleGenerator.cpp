/*
 * Drives the whole build. It loads the compiled-in texts and builds each genre's corpus at the
 * chosen scale. It turns each corpus into entries and writes the database under a temporary name
 * before moving it into place. It then writes the work-text folder from the same texts and fiction
 * corpus, and copies the user guide.
 */
#include "SampleGenerator.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <stdexcept>

#include "Corpus.h"
#include "Entries.h"
#include "SampleDatabase.h"
#include "SampleTexts.h"
#include "WorkTextFolder.h"
#include "data/WorkTextFiles.h"
#include "data/WorkTitles.h"

SampleOptions FullScale(const QString& outDir, double fraction) {
  SampleOptions options;
  options.outDir = outDir;
  // Rounded to the nearest whole number and never below 1: a fraction of 0.1 gives 213 × 0.1 + 0.5
  // = 21.8, so a scale of 21.
  options.scale = std::max(1, static_cast<int>(213 * fraction + 0.5));
  // Truncated: a fraction of 0.01 gives 1,500 fiction entries.
  options.fictionEntries = std::max(1, static_cast<int>(kFullScaleFictionEntries * fraction));
  return options;
}

void MakeSample(const SampleOptions& options) {
  if (options.scale < 1) throw std::runtime_error("the scale must be 1 or more");
  const QDir out(options.outDir);
  if (!out.mkpath(QStringLiteral(".")))
    throw std::runtime_error(("cannot create " + options.outDir).toStdString());

  const std::vector<SampleText> texts = LoadSampleTexts();
  const auto corpora =
      BuildCorpora(texts, ShippedWorkTitles(), options.scale, options.fictionEntries);
  std::array<GenreEntries, kGenreCount> entries;
  for (int g = 0; g < kGenreCount; ++g)
    entries[static_cast<size_t>(g)] = MakeEntries(g, corpora[static_cast<size_t>(g)]);

  // A new database replaces the old one only when it is complete.
  const QString database = out.filePath(QStringLiteral("slovar.mdb"));
  const QString partial = database + QStringLiteral(".part");
  WriteSampleDatabase(partial, entries);
  // QFile::rename does not overwrite an existing file, so the old database is removed first. A
  // failed write has already thrown, leaving the old file in place.
  QFile::remove(database);
  if (!QFile::rename(partial, database))
    throw std::runtime_error(("cannot replace " + database).toStdString());

  WriteWorkTexts(options.outDir, ShippedWorkTitles(), ShippedWorkTextFiles(), texts,
                 corpora[kFiction]);

  const QString help = out.filePath(QStringLiteral("tavrine.chm"));
  // QFile::copy also refuses to overwrite, so any earlier guide is removed.
  QFile::remove(help);
  if (!QFile::copy(QStringLiteral(TAVRINE_HELP_CHM), help))
    throw std::runtime_error("cannot copy the user guide " TAVRINE_HELP_CHM);
}
