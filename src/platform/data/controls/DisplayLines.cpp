#include "platform/data/controls/DisplayLines.h"

#include <QTextLayout>
#include <QTextOption>

#include "platform/rtl/TStrings.h"

QStringList DisplayLines(const QString& text, const QFont& font, int width) {
  QStringList lines;
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  for (const QString& paragraph : SplitLines(text)) {
    if (paragraph.isEmpty()) {
      lines.append(QString());
      continue;
    }
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      lines.append(paragraph.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
  }
  return lines;
}
