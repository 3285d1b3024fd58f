// A fetched row gives back every value as it was made: its kind, its text, null or not.
#include <gtest/gtest.h>

#include "platform/data/store/Row.h"

namespace {

TEST(Row, EveryValueReadsBackOfItsOwnKind) {
  const QVariantList values = {QVariant(),
                               QVariant(qint64(-5)),
                               QVariant(qint64(1) << 40),
                               QVariant(2.5),
                               QVariant(QStringLiteral("ёж")),
                               QVariant(QString()),
                               QVariant(QStringLiteral("")),
                               QVariant(QByteArray("\x00\x01", 2)),
                               QVariant(7),
                               QVariant(true)};
  const Row row(values);
  ASSERT_EQ(row.size(), values.size());
  for (qsizetype c = 0; c < values.size(); ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(row[c], values[c]);
    EXPECT_EQ(row[c].typeId(), values[c].typeId());
    EXPECT_EQ(row[c].isNull(), values[c].isNull());
  }
  EXPECT_EQ(row[4].toString().isNull(), false);
  EXPECT_TRUE(row[5].toString().isNull());
  EXPECT_FALSE(row[6].toString().isNull());
  EXPECT_EQ(row.Values(), values);
  ASSERT_NE(row.TextAt(4), nullptr);
  EXPECT_EQ(*row.TextAt(4), QStringLiteral("ёж"));
  EXPECT_EQ(row.TextAt(1), nullptr);
  EXPECT_EQ(row.TextAt(values.size()), nullptr);
  EXPECT_FALSE(row[values.size()].isValid());

  // Copies are equal and independent; a moved-from row is empty.
  Row copy = row;
  EXPECT_TRUE(copy == row);
  Row moved = std::move(copy);
  EXPECT_TRUE(moved == row);
  EXPECT_TRUE(copy.isEmpty());
  moved = Row{QStringLiteral("other")};
  EXPECT_FALSE(moved == row);
  EXPECT_TRUE(Row() == Row());
}

}  // namespace
