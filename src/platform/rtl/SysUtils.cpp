/*
 * Parses whole numbers from text and compares text in Russian alphabetical order. StrToInt,
 * StrToInt64 and DecimalStrToInt all go through ParseInteger, which returns nothing for malformed
 * or out-of-range text, and they turn that into EConvertError quoting the text as given.
 * AnsiCompareText builds one case-insensitive collator on its first call and keeps it for the
 * program's life.
 */
#include "platform/rtl/SysUtils.h"

#include <QCollator>
#include <QLocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/rtl/Exceptions.h"

namespace {

// The value of a hexadecimal digit in either letter case; -1 for any other character, which ends
// the parse as invalid.
int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

enum class Radix { DecimalOrHex, Decimal };

// Parses a whole number of type Int; hexadecimal ones, where taken, may use every bit of it, so
// the largest one reads as -1.
template <typename Int>
std::optional<Int> ParseInteger(const QString& s, Radix radix = Radix::DecimalOrHex) {
  using Bits = std::make_unsigned_t<Int>;
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n && s[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    negative = s[i] == u'-';
    ++i;
  }
  bool hex = false;
  if (radix == Radix::DecimalOrHex) {
    if (i < n && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
      hex = true;
      ++i;
    } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
      hex = true;
      i += 2;
    }
  }
  // Text holding only blanks, a sign or a prefix ("-", "$", "0x") has no digits and is rejected.
  if (i == n) return std::nullopt;
  constexpr auto kMax = static_cast<Bits>(std::numeric_limits<Int>::max());
  // A negative decimal may reach one past the maximum so that the minimum parses: for int32 the
  // limit is 2147483648. Hexadecimal may fill every bit: "$FFFFFFFF" gives 0xFFFFFFFF.
  const Bits limit = hex ? std::numeric_limits<Bits>::max() : (negative ? kMax + 1 : kMax);
  const Bits base = hex ? 16 : 10;
  Bits value = 0;
  for (; i < n; ++i) {
    const int digit =
        hex ? HexDigit(s[i]) : (s[i] >= u'0' && s[i] <= u'9' ? s[i].unicode() - '0' : -1);
    if (digit < 0) return std::nullopt;
    // Checks for overflow before multiplying, since value*base+digit <= limit exactly when value
    // <= (limit-digit)/base. For int32, value 214748364 and digit 8 give (2147483647-8)/10 =
    // 214748363 and are rejected, but with a minus sign (2147483648-8)/10 = 214748364 passes.
    if (value > (limit - static_cast<Bits>(digit)) / base) return std::nullopt;
    value = value * base + static_cast<Bits>(digit);
  }
  // Negation is done in the unsigned type, so 2147483648 becomes INT32_MIN and 0xFFFFFFFF cast to
  // int32 becomes -1.
  return static_cast<Int>(negative ? Bits{0} - value : value);
}

QString NotAnInteger(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

QCollator MakeCollator(Qt::CaseSensitivity sensitivity) {
  QCollator collator{QLocale(QStringLiteral("ru"))};
  collator.setCaseSensitivity(sensitivity);
  return collator;
}

}  // namespace

int StrToInt(const QString& text) {
  if (const auto value = ParseInteger<std::int32_t>(text)) return *value;
  throw EConvertError(NotAnInteger(text));
}

qint64 StrToInt64(const QString& text) {
  if (const auto value = ParseInteger<qint64>(text)) return *value;
  throw EConvertError(NotAnInteger(text));
}

int DecimalStrToInt(const QString& text) {
  // A blank typed after the number is as harmless as one typed before it.
  qsizetype end = text.size();
  while (end > 0 && text[end - 1] == u' ') --end;
  // Leading blanks are skipped inside ParseInteger, and Radix::Decimal makes "$1A" or "0x1A" fail.
  // The error quotes the untrimmed text.
  if (const auto value = ParseInteger<std::int32_t>(text.left(end), Radix::Decimal)) return *value;
  throw EConvertError(NotAnInteger(text));
}

QString IntToStr(int value) {
  return QString::number(value);
}

int AnsiCompareText(const QString& a, const QString& b) {
  // Built once on the first call; every later comparison reuses it.
  static const QCollator collator = MakeCollator(Qt::CaseInsensitive);
  return collator.compare(a, b);
}
