// Number conversion and text comparison as the application's code expects them.
#pragma once

#include <QString>

// A whole number in a text: optional leading blanks, an optional sign, then decimal digits or a
// hexadecimal number written "$1A", "0x1A" or "x1A", and nothing after it. Decimal values must
// fit a signed 32-bit integer; hexadecimal ones may use all 32 bits ("$FFFFFFFF" is -1).
// Raises EConvertError "'%s' is not a valid integer value" otherwise.
int StrToInt(const QString& text);

// The same for a signed 64-bit integer: decimal values must fit it, hexadecimal ones may use all
// 64 bits.
qint64 StrToInt64(const QString& text);

// A whole number written in decimal only, as a reader types one into a number field: an optional
// sign and decimal digits, fitting a signed 32-bit integer, with any spaces before and after it.
// Raises StrToInt's EConvertError otherwise, for a hexadecimal text too.
int DecimalStrToInt(const QString& text);

QString IntToStr(int value);

// Case-insensitive comparison in Russian alphabetical order (negative, zero, positive).
int AnsiCompareText(const QString& a, const QString& b);
