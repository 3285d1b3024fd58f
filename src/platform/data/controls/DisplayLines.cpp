#include "platform/data/controls/DisplayLines.h"

#include <QFontMetricsF>
#include <vector>

#include "platform/rtl/TStrings.h"

namespace {

bool IsBlank(QChar c) {
  return c == u' ';
}

// The advances of the characters of one font, each measured once: a text's width is the sum of
// its characters' advances, as the memo measures it, so a long text costs one pass.
class Advances {
 public:
  explicit Advances(const QFont& font) : metrics_(font) {}

  qreal Of(QStringView text) {
    qreal width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      if (c.isHighSurrogate() && i + 1 < text.size()) {
        width += metrics_.horizontalAdvance(text.mid(i, 2).toString());
        ++i;
      } else if (c.unicode() < kCached) {
        qreal& cached = cache_[c.unicode()];
        if (cached < 0) cached = metrics_.horizontalAdvance(c);
        width += cached;
      } else {
        width += metrics_.horizontalAdvance(c);
      }
    }
    return width;
  }

 private:
  static constexpr char16_t kCached = 0x2100;  // Latin, Cyrillic, general punctuation
  QFontMetricsF metrics_;
  std::vector<qreal> cache_ = std::vector<qreal>(kCached, -1);
};

// Cuts one paragraph (a text without line breaks) into the lines of a memo `width` pixels wide.
class ParagraphBreaker {
 public:
  ParagraphBreaker(const QString& paragraph, Advances& advances, qreal width, QStringList& lines)
      : text_(paragraph), advances_(advances), width_(width), lines_(lines) {}

  void Run() {
    const qsizetype size = text_.size();
    qsizetype i = 0;
    while (i < size) {
      qsizetype end = i;
      if (IsBlank(text_[i])) {
        while (end < size && IsBlank(text_[end])) ++end;
        // Blanks never break a line: those at a break hang at the end of the first piece.
        x_ += advances_.Of(QStringView(text_).mid(i, end - i));
      } else {
        while (end < size && !IsBlank(text_[end])) ++end;
        PlaceWord(i, end);
      }
      i = end;
    }
    lines_.append(text_.mid(lineStart_));
  }

 private:
  void PlaceWord(qsizetype start, qsizetype end) {
    const qreal wordWidth = advances_.Of(QStringView(text_).mid(start, end - start));
    if (x_ + wordWidth <= width_) {
      x_ += wordWidth;
      return;
    }
    if (start > lineStart_) EndLineAt(start);
    if (wordWidth <= width_) {
      x_ = wordWidth;
      return;
    }
    // A word wider than the line alone is cut where it no longer fits, a character at least on
    // each line, never inside a surrogate pair.
    qsizetype i = start;
    qreal x = 0;
    while (i < end) {
      const qsizetype next = i + (text_[i].isHighSurrogate() && i + 1 < end ? 2 : 1);
      const qreal advance = advances_.Of(QStringView(text_).mid(i, next - i));
      if (x + advance > width_ && i > lineStart_) {
        EndLineAt(i);
        x = 0;
      }
      x += advance;
      i = next;
    }
    x_ = x;
  }

  void EndLineAt(qsizetype position) {
    lines_.append(text_.mid(lineStart_, position - lineStart_));
    lineStart_ = position;
    x_ = 0;
  }

  const QString& text_;
  Advances& advances_;
  const qreal width_;
  QStringList& lines_;
  qsizetype lineStart_ = 0;
  qreal x_ = 0;
};

}  // namespace

QStringList DisplayLines(const QString& text, const QFont& font, int width) {
  QStringList lines;
  Advances advances(font);
  for (const QString& paragraph : SplitLines(text)) {
    if (paragraph.isEmpty()) {
      lines.append(QString());
      continue;
    }
    ParagraphBreaker(paragraph, advances, width, lines).Run();
  }
  return lines;
}
