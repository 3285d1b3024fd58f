#include "help_viewer/Sitemap.h"

#include <QRegularExpression>

namespace {

// The value of a <param name="..." value="..."> inside an object's text.
QString ParamValue(const QString& object, const QString& name) {
  static const QRegularExpression param(
      QStringLiteral("<param\\s+name\\s*=\\s*\"([^\"]*)\"\\s+value\\s*=\\s*\"([^\"]*)\""),
      QRegularExpression::CaseInsensitiveOption);
  for (auto it = param.globalMatch(object); it.hasNext();) {
    const auto match = it.next();
    if (match.captured(1).compare(name, Qt::CaseInsensitive) == 0) return match.captured(2);
  }
  return QString();
}

QString Unescape(QString text) {
  text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
  text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
  text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
  text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
  return text;
}

}  // namespace

std::vector<SitemapEntry> ParseSitemap(const QString& text) {
  static const QRegularExpression token(
      QStringLiteral("<(/?)ul\\b[^>]*>|<object\\b[^>]*text/sitemap[^>]*>(.*?)</object>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  std::vector<SitemapEntry> top;
  // The lists open at this point below the outermost <ul>, which holds the top entries; `depth`
  // counts every open <ul>, those past the limit too.
  std::vector<std::vector<SitemapEntry>*> open;
  int depth = 0;
  for (auto it = token.globalMatch(text); it.hasNext();) {
    const auto match = it.next();
    if (match.captured(0).startsWith(QStringLiteral("<o"), Qt::CaseInsensitive)) {
      if (depth > kMaxSitemapDepth) continue;
      SitemapEntry entry{Unescape(ParamValue(match.captured(2), QStringLiteral("Name"))),
                         Unescape(ParamValue(match.captured(2), QStringLiteral("Local"))),
                         {}};
      std::vector<SitemapEntry>* list = open.empty() ? &top : open.back();
      list->push_back(std::move(entry));
    } else if (match.captured(1).isEmpty()) {
      // A nested list belongs to the entry before it.
      if (depth > 0 && depth < kMaxSitemapDepth) {
        std::vector<SitemapEntry>* parent = open.empty() ? &top : open.back();
        if (!parent->empty()) {
          open.push_back(&parent->back().children);
        } else {
          open.push_back(parent);
        }
      }
      ++depth;
    } else if (depth > 0) {
      if (depth > 1 && depth <= kMaxSitemapDepth) open.pop_back();
      --depth;
    }
  }
  return top;
}
