// How much room a control gives its caption or text, and how much the text needs, in the
// control's own font: for checks that no caption is cut off or wrapped out of its control.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// The room a text has in a control and the text's own size (a caption broken into lines needs
// the widest line and every line's height).
struct Fit {
  QString text;
  QRect room;
  QSize needed;
};

// Empty when the widget is not one that shows a caption or a text.
std::optional<Fit> FitOf(QWidget* widget);
