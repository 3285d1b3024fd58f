// The table of contents of a help file: its sitemap (.hhc), nested lists of named topics.
#pragma once

#include <QString>
#include <vector>

struct SitemapEntry {
  QString name;
  QString local;  // the topic's path inside the help file; may be empty for a heading
  std::vector<SitemapEntry> children;
};

// The entries of a sitemap's text, nested as its lists nest. Unknown markup is skipped.
std::vector<SitemapEntry> ParseSitemap(const QString& text);
