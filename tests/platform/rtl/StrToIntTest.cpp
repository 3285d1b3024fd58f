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

TEST(StrToInt, IntToStrGivesPlainDecimal) {
  EXPECT_EQ(IntToStr(-2147483647 - 1), QStringLiteral("-2147483648"));
  EXPECT_EQ(IntToStr(32691), QStringLiteral("32691"));
}

}  // namespace
