// The order of the sorted line lists: Russian, without regard to case, every character
// counted; the key prefix never contradicts the full comparison.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QStringList>

#include "platform/data/store/JetTextOrder.h"
#include "support/QtPrinters.h"

namespace {

int Sign(int value) {
  return (value > 0) - (value < 0);
}

TEST(LocaleOrder, RussianWithoutCaseEveryCharacterCounted) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // The hyphen counts, before the letters (the database's own order leaves it out).
  const Case cases[] = {
      {"еж", "ЕЖ", 0},
      {"еж", "ёж", -1},
      {"ёж", "ель", -1},
      {"кое-как", "коекак", -1},
      {"б", "a", -1},
      {"пара", "Пара", 0},
      {"я", "аб", 1},
      {"ab", "AB", 0},
      {"слово\t1", "слово1", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sign(LocaleCompareText(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.order)
        << c.a << " / " << c.b;
  }
}

TEST(LocaleOrder, KeyPrefixAgreesWithTheFullComparison) {
  QRandomGenerator random(1251);
  const QString letters = QStringLiteral("абвгдеёжзАБВЁЕ -\t1a");
  QStringList words;
  for (int i = 0; i < 300; ++i) {
    QString word;
    const int length = random.bounded(0, 7);
    for (int k = 0; k < length; ++k) word += letters.at(random.bounded(letters.size()));
    words.append(word);
  }
  for (const QString& a : words) {
    for (const QString& b : words) {
      const std::uint32_t x = LocaleSortKeyPrefix(a);
      const std::uint32_t y = LocaleSortKeyPrefix(b);
      if (x < y) {
        ASSERT_LT(LocaleCompareText(a, b), 0) << a.toStdString() << " / " << b.toStdString();
      }
      if (LocaleCompareText(a, b) == 0) {
        ASSERT_EQ(x, y) << a.toStdString() << " / " << b.toStdString();
      }
    }
  }
}

}  // namespace
