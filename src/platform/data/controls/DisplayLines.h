// The lines a word-wrapping memo shows for a text: each stored line break ends a line and belongs
// to neither line; a longer line is cut where it no longer fits the width in the font, and the
// blank at which it was cut stays at the end of the first piece. A final line break adds no line.
#pragma once

#include <QFont>
#include <QStringList>

QStringList DisplayLines(const QString& text, const QFont& font, int width);
