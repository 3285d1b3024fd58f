#include <gtest/gtest.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct Accepted {
  const char* text;
  int value;
};

TEST(StrToInt, AcceptsWhatTheConversionAccepts) {
  const Accepted cases[] = {
      {"0", 0},
      {"42", 42},
      {"  42", 42},
      {"+7", 7},
      {"-7", -7},
      {" -7", -7},
      {"007", 7},
      {"$1A", 26},
      {"$1a", 26},
      {"0x1A", 26},
      {"x1A", 26},
      {"X1a", 26},
      {"-$10", -16},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},
      {"$80000000", -2147483647 - 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(QString::fromUtf8(c.text)), c.value) << c.text;
  }
}

TEST(StrToInt, RejectsOtherTextsNamingThem) {
  const char* rejected[] = {"",           " ",   "12 ", "1 2",  "+",    "-",          "$",
                            "0x",         "1.5", "1e3", "\t12", "12\t", "2147483648", "-2147483649",
                            "$100000000", "abc", "٣",   "１２", "- 5",  "$G1",        "--1"};
  for (const char* text : rejected) {
    const QString s = QString::fromUtf8(text);
    try {
      StrToInt(s);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(s));
    }
  }
}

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
