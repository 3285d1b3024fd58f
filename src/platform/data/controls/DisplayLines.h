// The lines a word-wrapping memo shows for a text: each stored line break ends a line and belongs
// to neither line; a longer line is cut at the last blank before the word that no longer fits the
// width in the font, and the blanks at which it was cut stay at the end of the first piece. Only
// blanks break a line (not a hyphen, a slash or a dash); a word wider than the whole line is cut
// where it no longer fits. A final line break adds no line.
#pragma once

#include <QFont>
#include <QStringList>

QStringList DisplayLines(const QString& text, const QFont& font, int width);
