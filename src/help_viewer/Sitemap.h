// The table of contents of a help file: its sitemap (.hhc), nested lists of named topics.
#pragma once

#include <QString>
#include <vector>

struct SitemapEntry {
  QString name;
  QString local;  // the topic's path inside the help file; may be empty for a heading
  std::vector<SitemapEntry> children;
};

// Deeper than any guide's contents go; entries nested deeper are left out, so that a damaged or
// crafted file cannot make the tree deeper than the viewer can walk.
inline constexpr int kMaxSitemapDepth = 64;

// The entries of a sitemap's text, nested as its lists nest, down to kMaxSitemapDepth levels.
// Unknown markup is skipped.
std::vector<SitemapEntry> ParseSitemap(const QString& text);
