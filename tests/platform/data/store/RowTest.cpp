// A fetched row gives back every value as it was made: its kind, its text, null or not.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/data/store/Row.h"

namespace {

// A value whose copy can be made to throw, counting the copies alive. Small and relocatable, so
// that a variant holds it in place and copies it by its own copy.
struct Fragile {
  static inline int alive = 0;
  static inline int copiesLeft = -1;  // copies that succeed before one throws; -1: all do
  Fragile() { ++alive; }
  Fragile(const Fragile&) {
    if (copiesLeft == 0) throw std::runtime_error("copy refused");
    if (copiesLeft > 0) --copiesLeft;
    ++alive;
  }
  ~Fragile() { --alive; }
  bool operator==(const Fragile&) const { return true; }
};

}  // namespace

Q_DECLARE_TYPEINFO(Fragile, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(Fragile)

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

// A copy that throws part-way leaves nothing behind: no cell of the row being made stays alive,
// and a row assigned from a row that cannot be copied keeps its own values.
TEST(Row, ACopyThatThrowsLeavesNothingBehind) {
  const QVariantList values = {QVariant(QStringLiteral("ёж")), QVariant::fromValue(Fragile()),
                               QVariant(qint64(5)), QVariant::fromValue(Fragile())};
  const int alive = Fragile::alive;
  Fragile::copiesLeft = 1;
  EXPECT_THROW(Row made(values), std::runtime_error);
  EXPECT_EQ(Fragile::alive, alive);

  Fragile::copiesLeft = -1;
  const Row source(values);
  Row target{QStringLiteral("своё"), qint64(1)};
  const Row before = target;
  Fragile::copiesLeft = 3;
  EXPECT_THROW(target = source, std::runtime_error);
  EXPECT_TRUE(target == before);
  Fragile::copiesLeft = -1;
  EXPECT_EQ(Fragile::alive, alive + 2);
}

}  // namespace
