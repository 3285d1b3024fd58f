/*
 * Checks the text-to-integer conversions. StrToInt takes leading spaces, an optional sign, and
 * decimal or hexadecimal digits marked by $, 0x, x or X. DecimalStrToInt takes only decimal
 * digits, but allows spaces after them too. StrToInt64 takes the same shapes with a 64-bit range.
 * Each refusal raises EConvertError, and its message quotes the text exactly as given.
 */
#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct Accepted {
  const char* text;
  int value;
  bool decimal;  // DecimalStrToInt takes it too; it refuses every hexadecimal text
};

// Passes only if convert raises EConvertError with the exact message that names the text. A normal
// return is reported as a failure, and other exception types are not caught here.
void ExpectRefused(int (*convert)(const QString&), const QString& text) {
  try {
    convert(text);
    ADD_FAILURE() << "accepted: " << text.toStdString();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
  }
}

TEST(StrToInt, AcceptsWhatTheConversionAccepts) {
  // Hexadecimal digits are read as 32 bits and wrap into the signed range, so $FFFFFFFF gives -1
  // and $80000000 gives the smallest int. Decimal digits must fit as they are.
  const Accepted cases[] = {
      {"0", 0, true},
      {"42", 42, true},
      {"  42", 42, true},
      {"+7", 7, true},
      {"-7", -7, true},
      {" -7", -7, true},
      {"007", 7, true},
      {"$1A", 26, false},
      {"$1a", 26, false},
      {"$A", 10, false},
      {"0x1A", 26, false},
      {"0x1F", 31, false},
      {"x1A", 26, false},
      {"x10", 16, false},
      {"X1a", 26, false},
      {"-$10", -16, false},
      {"+0x10", 16, false},
      {"2147483647", 2147483647, true},
      {"-2147483648", -2147483647 - 1, true},
      {"$7FFFFFFF", 2147483647, false},
      {"$FFFFFFFF", -1, false},
      {"$80000000", -2147483647 - 1, false},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(StrToInt(text), c.value) << c.text;
    if (c.decimal)
      EXPECT_EQ(DecimalStrToInt(text), c.value) << c.text;
    else
      ExpectRefused(DecimalStrToInt, text);
  }
}

// Tabs do not count as spaces, and digits from other scripts are not digits. A sign must touch the
// digits. One past either 32-bit bound is refused, and so is a ninth hex digit.
TEST(StrToInt, RejectsOtherTextsNamingThem) {
  const char* rejected[] = {"",           " ",   "  ",  "1 2",  "+",    "-",          "$",
                            "0x",         "1.5", "1e3", "\t12", "12\t", "2147483648", "-2147483649",
                            "$100000000", "abc", "٣",   "１２", "- 5",  "$G1",        "--1"};
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    ExpectRefused(StrToInt, QString::fromUtf8(text));
    ExpectRefused(DecimalStrToInt, QString::fromUtf8(text));
  }
}

// A number field takes spaces before and after the number alike; the general conversion keeps
// refusing them after it.
TEST(StrToInt, TheDecimalConversionTakesSpacesOnBothSides) {
  // Trailing spaces are the only difference between the two conversions.
  const Accepted cases[] = {{"12 ", 12, true}, {" 12  ", 12, true}, {"-7 ", -7, true}};
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    EXPECT_EQ(DecimalStrToInt(text), c.value) << c.text;
    ExpectRefused(StrToInt, text);
  }
}

// Hexadecimal wraps at 64 bits here, so sixteen F digits give -1. One past either 64-bit bound, or
// a seventeenth hex digit, is refused with the same message as the 32-bit form.
TEST(StrToInt, TheSixtyFourBitConversionTakesWholeNumbersPast32Bits) {
  const struct {
    const char* text;
    qint64 value;
  } accepted[] = {
      {"2147483648", 2147483648LL},
      {"-2147483649", -2147483649LL},
      {"4294967297", 4294967297LL},
      {" +9223372036854775807", 9223372036854775807LL},
      {"-9223372036854775808", -9223372036854775807LL - 1},
      {"$100000000", 4294967296LL},
      {"$FFFFFFFFFFFFFFFF", -1},
  };
  for (const auto& c : accepted)
    EXPECT_EQ(StrToInt64(QString::fromLatin1(c.text)), c.value) << c.text;
  for (const char* text : {"9223372036854775808", "-9223372036854775809", "$10000000000000000",
                           "18446744073709551616", "1e10", ""}) {
    const QString s = QString::fromLatin1(text);
    try {
      StrToInt64(s);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(s));
    }
  }
}

TEST(StrToInt, IntToStrGivesPlainDecimal) {
  EXPECT_EQ(IntToStr(-2147483647 - 1), QStringLiteral("-2147483648"));
  EXPECT_EQ(IntToStr(32691), QStringLiteral("32691"));
}

}  // namespace
