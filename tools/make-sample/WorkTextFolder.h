// Writes the folder of work texts, "ТЕКСТЫ", in code page 1251 with CR LF line ends.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "Corpus.h"
#include "SampleTexts.h"

class WorkTitles;
class WorkTextFiles;

// One file for every row of the title-to-file table (its stored path, the backslash read as a
// folder separator). A sample work gets its own text; a work the scale filled with quotations
// gets those; any other work a short note. A later row repeating a title gets a note that
// it is another edition.
void WriteWorkTexts(const QString& outDir, const WorkTitles& titles, const WorkTextFiles& files,
                    const std::vector<SampleText>& texts, const GenreCorpus& fiction);
