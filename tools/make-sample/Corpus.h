// The corpus of each genre: the quotations of the sample texts placed at their addresses.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "GenreTables.h"
#include "SampleTexts.h"

class WorkTitles;

struct CorpusContext {
  int address;
  QString text;  // plain: no marks yet
};

using GenreCorpus = std::vector<CorpusContext>;  // ascending addresses

// Fiction: each sample work at the addresses of its title rows (a work spanning two rows is
// placed across the boundary, so both rows show it); other genres from address 1 on. Scale
// N > 1 repeats the quotations: other genres N times over, fiction over the free addresses of
// every work, up to the last fiction address. With `fictionEntries` above 0, fiction's free
// addresses take made-up quotations of 100-400 characters instead, until they give about that
// many entries, with a sixth as many distinct headwords.
std::array<GenreCorpus, kGenreCount> BuildCorpora(const std::vector<SampleText>& texts,
                                                  const WorkTitles& titles, int scale,
                                                  int fictionEntries = 0);

// The first and last address of the work that starts in a title row, over every adjacent row
// with the same title.
std::pair<int, int> WorkSpan(const WorkTitles& titles, int titleRow);
