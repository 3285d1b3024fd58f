// The eight usage-mark codes of the Number column and their labels.
#pragma once

#include <QString>

// The label of the code that `number` is, exactly and as a whole; null when it is no code (as
// "52", a meaning number or an empty text).
const QString* UsageMarkLabel(const QString& number);
