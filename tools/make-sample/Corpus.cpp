#include "Corpus.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "SyntheticFiction.h"
#include "data/WorkTitles.h"

std::pair<int, int> WorkSpan(const WorkTitles& titles, int titleRow) {
  const auto& rows = titles.Rows();
  size_t first = static_cast<size_t>(titleRow - 1), last = first;
  while (last + 1 < rows.size() && rows[last + 1].title == rows[first].title) ++last;
  return {rows[first].lower, rows[last].upper};
}

namespace {

// The share of a made-up quotation's content words that are new: one in six, so that 150,000
// entries hold about 25,000 headwords.
constexpr double kNewWordShare = 1.0 / 6.0;

GenreCorpus PlaceFiction(const std::vector<SampleText>& texts, const WorkTitles& titles, int scale,
                         int fictionEntries) {
  GenreCorpus corpus;
  std::set<int> used;
  QStringList pool;
  for (const SampleText& text : texts) {
    if (text.genre != kFiction) continue;
    const auto [lower, upper] = WorkSpan(titles, text.titleRow);
    const int n = static_cast<int>(text.contexts.size());
    if (n > upper - lower + 1)
      throw std::runtime_error("a sample work has more quotations than its addresses");
    // Across the boundary of a work's two rows, so that both rows have quotations.
    int start = lower;
    if (upper != titles.Rows()[static_cast<size_t>(text.titleRow - 1)].upper) {
      const int boundary = titles.Rows()[static_cast<size_t>(text.titleRow)].lower;
      start = std::clamp(boundary - n / 2, lower, upper - n + 1);
    }
    for (int i = 0; i < n; ++i) {
      corpus.push_back({start + i, text.contexts[i]});
      used.insert(start + i);
    }
    pool += text.contexts;
  }
  if (fictionEntries > 0) {
    const int first = titles.Rows().front().lower, last = titles.Rows().back().upper;
    std::vector<int> free;
    for (int a = first; a <= last; ++a)
      if (!used.count(a)) free.push_back(a);
    SyntheticFiction made(kNewWordShare);
    std::vector<QString> quotations;
    for (int entries = 0; entries < fictionEntries;) {
      int words = 0;
      quotations.push_back(made.NextQuotation(&words));
      entries += words;
    }
    if (quotations.size() > free.size())
      throw std::runtime_error("more made-up quotations than free fiction addresses");
    for (size_t i = 0; i < quotations.size(); ++i)
      corpus.push_back({free[i * free.size() / quotations.size()], quotations[i]});
  } else if (scale > 1) {
    const int first = titles.Rows().front().lower, last = titles.Rows().back().upper;
    std::vector<int> free;
    for (int a = first; a <= last; ++a)
      if (!used.count(a)) free.push_back(a);
    const size_t extra = std::min(free.size(), static_cast<size_t>(pool.size()) * (scale - 1));
    for (size_t i = 0; i < extra; ++i)
      corpus.push_back(
          {free[i * free.size() / extra], pool[static_cast<qsizetype>(i) % pool.size()]});
  }
  std::sort(corpus.begin(), corpus.end(),
            [](const CorpusContext& a, const CorpusContext& b) { return a.address < b.address; });
  return corpus;
}

}  // namespace

std::array<GenreCorpus, kGenreCount> BuildCorpora(const std::vector<SampleText>& texts,
                                                  const WorkTitles& titles, int scale,
                                                  int fictionEntries) {
  std::array<GenreCorpus, kGenreCount> corpora;
  corpora[kFiction] = PlaceFiction(texts, titles, scale, fictionEntries);
  for (int g = 1; g < kGenreCount; ++g) {
    QStringList pool;
    for (const SampleText& text : texts)
      if (text.genre == g) pool += text.contexts;
    const qsizetype n = pool.size() * scale;
    for (qsizetype i = 0; i < n; ++i)
      corpora[static_cast<size_t>(g)].push_back({static_cast<int>(i + 1), pool[i % pool.size()]});
  }
  return corpora;
}
