/*
 * Measures, for the control kinds it knows, the rectangle the style leaves for the control's text
 * and the size that text needs in the control's own font. FitOf picks the kind by cast. Push and
 * radio buttons go to ButtonFit, which asks the style for their contents rectangle. Labels use
 * their contents rectangle, and line edits use the style's contents rectangle less their text
 * margins. TextSize measures the text the same way in every case.
 */
#include "CaptionFit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace {

// Width is the widest line and height is the line count times the font's line height, so
// "Ab\nLonger" needs the advance of "Longer" by two line heights; empty text still counts as one
// line of zero width.
QSize TextSize(const QString& text, const QFontMetrics& metrics) {
  const QStringList lines = text.split(u'\n');
  int width = 0;
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width, static_cast<int>(lines.size()) * metrics.height()};
}

// A button's caption against the room its style gives the caption.
Fit ButtonFit(QAbstractButton* button, QStyle::SubElement contents, const QFontMetrics& metrics) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.rect = button->rect();
  option.text = button->text();
  const QRect room = button->style()->subElementRect(contents, &option, button);
  return Fit{button->text(), room, TextSize(button->text(), metrics)};
}

}  // namespace

std::optional<Fit> FitOf(QWidget* widget) {
  const QFontMetrics metrics(widget->font());
  if (auto* button = qobject_cast<QPushButton*>(widget))
    return ButtonFit(button, QStyle::SE_PushButtonContents, metrics);
  if (auto* radio = qobject_cast<QRadioButton*>(widget))
    return ButtonFit(radio, QStyle::SE_RadioButtonContents, metrics);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A wrapping label has no fit, because TextSize measures only the breaks written into the text
    // and not the ones word wrap makes.
    if (label->wordWrap()) return std::nullopt;
    return Fit{label->text(), label->contentsRect(), TextSize(label->text(), metrics)};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    // Without a frame the line width stays zero, so the style keeps no room for a frame.
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QMargins margins = edit->textMargins();
    // The line edit keeps two pixels free on either side of its text.
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // For example, contents at x 0 and 100 wide with no text margins leave a room at x 2 that is
    // 96 wide.
    room = room.marginsRemoved(margins).adjusted(2, 0, -2, 0);
    return Fit{edit->text(), room, TextSize(edit->text(), metrics)};
  }
  // Any other widget, a check box among them, has no fit.
  return std::nullopt;
}
