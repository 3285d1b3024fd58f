#include "platform/rtl/SysUtils.h"

#include <QCollator>
#include <QLocale>
#include <cstdint>
#include <optional>

#include "platform/rtl/Exceptions.h"

namespace {

int HexDigit(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

std::optional<int> ParseInteger(const QString& s) {
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n && s[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    negative = s[i] == u'-';
    ++i;
  }
  bool hex = false;
  if (i < n && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    hex = true;
    i += 2;
  }
  if (i == n) return std::nullopt;
  std::uint64_t value = 0;
  // Decimal magnitudes go up to 2^31 (for the minimum); hexadecimal ones fill 32 bits.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < n; ++i) {
    const int digit =
        hex ? HexDigit(s[i]) : (s[i] >= u'0' && s[i] <= u'9' ? s[i].unicode() - '0' : -1);
    if (digit < 0) return std::nullopt;
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    if (value > limit) return std::nullopt;
  }
  auto bits = static_cast<std::uint32_t>(value);
  if (negative) bits = 0u - bits;
  return static_cast<std::int32_t>(bits);
}

QCollator MakeCollator(Qt::CaseSensitivity sensitivity) {
  QCollator collator{QLocale(QStringLiteral("ru"))};
  collator.setCaseSensitivity(sensitivity);
  return collator;
}

}  // namespace

int StrToInt(const QString& text) {
  if (const auto value = ParseInteger(text)) return *value;
  throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

QString IntToStr(int value) {
  return QString::number(value);
}

int AnsiCompareText(const QString& a, const QString& b) {
  static const QCollator collator = MakeCollator(Qt::CaseInsensitive);
  return collator.compare(a, b);
}

int AnsiCompareStr(const QString& a, const QString& b) {
  static const QCollator collator = MakeCollator(Qt::CaseSensitive);
  return collator.compare(a, b);
}
