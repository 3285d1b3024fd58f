// The multi-core sort of fetched rows against a plain single-threaded sort with the database's
// text comparison, and the slices it runs on.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/data/store/JetTextOrder.h"
#include "platform/data/store/ParallelSlices.h"
#include "platform/data/store/RowOrder.h"

namespace {

// The order the database gives, one comparison at a time: NULL first, then numbers by value,
// then text in Russian order without regard to case.
int ReferenceCompare(const QVariant& a, const QVariant& b) {
  const auto kind = [](const QVariant& v) {
    if (v.isNull()) return 0;
    return v.typeId() == QMetaType::LongLong ? 1 : 2;
  };
  if (kind(a) != kind(b)) return kind(a) < kind(b) ? -1 : 1;
  if (kind(a) == 1) return a.toLongLong() < b.toLongLong() ? -1 : a.toLongLong() > b.toLongLong();
  if (kind(a) == 2) return JetCompareText(a.toString(), b.toString());
  return 0;
}

QString RandomWord(QRandomGenerator& random) {
  static const QString letters =
      QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ-'");
  QString word;
  const int length = 1 + random.bounded(6);  // short words, so that many tie
  for (int i = 0; i < length; ++i) word += letters.at(random.bounded(letters.size()));
  return word;
}

TEST(SortRows, ManyRowsOnAllCoresMatchTheSingleThreadedOrder) {
  QRandomGenerator random(20240);
  QueryResult result;
  result.columns = {"Word", "Number", "Row"};
  constexpr int kRows = 30000;
  for (int i = 0; i < kRows; ++i) {
    QVariant word = random.bounded(50) == 0 ? QVariant() : QVariant(RandomWord(random));
    if (random.bounded(40) == 0) word = QVariant(qint64(random.bounded(100)));
    result.rows.push_back({word, QVariant(qint64(random.bounded(5))), QVariant(qint64(i))});
  }
  std::vector<Row> expected = result.rows;
  const QList<SortTerm> order = {{"Word", false}, {"Number", true}};
  std::stable_sort(expected.begin(), expected.end(), [](const Row& a, const Row& b) {
    if (const int c = ReferenceCompare(a[0], b[0])) return c < 0;
    return ReferenceCompare(a[1], b[1]) > 0;
  });

  SortRows(result, order);
  ASSERT_EQ(result.rows.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // The original row number shows that ties kept the order they were fetched in.
    ASSERT_EQ(result.rows[i][2], expected[i][2])
        << "position " << i << ": " << result.rows[i][0].toString().toStdString() << " / "
        << expected[i][0].toString().toStdString();
  }
}

TEST(ForSlices, EveryIndexOnceAndAWorkersExceptionReachesTheCaller) {
  constexpr size_t kCount = 100000;
  std::vector<std::atomic<int>> visits(kCount);
  ForSlices(kCount, [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) ++visits[i];
  });
  EXPECT_TRUE(std::all_of(visits.begin(), visits.end(), [](const auto& v) { return v == 1; }));

  // The last slice runs on another thread whenever the machine has more than one core.
  const struct {
    const char* what;
    bool (*throws)(size_t begin, size_t end);
  } cases[] = {
      {"last slice", [](size_t, size_t end) { return end == kCount; }},
      {"first slice", [](size_t begin, size_t) { return begin == 0; }},
      {"every slice", [](size_t, size_t) { return true; }},
  };
  for (const auto& c : cases) {
    std::atomic<size_t> finished = 0;
    EXPECT_THROW(ForSlices(kCount,
                           [&](size_t begin, size_t end) {
                             if (c.throws(begin, end)) throw std::runtime_error(c.what);
                             finished += end - begin;
                           }),
                 std::runtime_error)
        << c.what;
    // The other slices ran to their end before the exception was passed on.
    EXPECT_LT(finished.load(), kCount) << c.what;
  }
}

}  // namespace

// Real numbers compare by value with the integers of their column, after nulls and before
// texts, in either direction.
TEST(SortRows, RealNumbersAmongIntegersNullsAndTexts) {
  for (const bool descending : {false, true}) {
    QueryResult result;
    result.columns = {"Value"};
    for (const QVariant& v : {QVariant(2.5), QVariant(qint64(2)), QVariant(), QVariant("б"),
                              QVariant(-1.5), QVariant(qint64(3)), QVariant("А")})
      result.rows.push_back({v});
    SortRows(result, {{"Value", descending}});
    QStringList order;
    for (const Row& row : result.rows) order.append(row[0].isNull() ? "null" : row[0].toString());
    QStringList expected = {"null", "-1.5", "2", "2.5", "3", "А", "б"};
    if (descending) std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(order, expected);
  }
}
