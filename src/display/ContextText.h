// A stored context as running text.
#pragma once

#include <QString>

// The context as the context view lets a reader read it, without its markers: the word after a
// '*' and the character after a '_' stay, the marker goes; a stored line break stays. Uses the
// renderer's loop state as scratch.
QString ContextAsText(const QString& context);
