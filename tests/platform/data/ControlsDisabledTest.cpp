// A walk with the controls disabled: the controls hear nothing until the last enable, the
// scroll event is raised as usual; and a closed data set has no fields by position.
#include <gtest/gtest.h>

#include "platform/data/DataFixture.h"
#include "platform/rtl/Exceptions.h"

namespace {

struct CountingObserver : TDataSetObserver {
  void DataSetChanged() override { ++changes; }
  void DataSetDestroyed() override {}
  int changes = 0;
};

TEST(DisableControls, ControlsHearOnceAfterTheLastEnableWhileScrollsAreRaised) {
  DataFixture f;
  f.OpenQuery(QStringLiteral("SELECT * FROM three ORDER BY Word"));
  CountingObserver observer;
  f.dataSet.AddObserver(&observer);
  int scrolls = 0;
  f.dataSet.AfterScroll = [&](TDataSet*) { ++scrolls; };

  f.dataSet.DisableControls();
  f.dataSet.DisableControls();
  for (f.dataSet.First(); !f.dataSet.Eof(); f.dataSet.Next()) {
  }
  f.dataSet.SetRecNo(2);
  // First, two Nexts to the last record, the Next that finds the end, the return to record 2.
  EXPECT_EQ(scrolls, 5);
  f.dataSet.EnableControls();
  EXPECT_EQ(observer.changes, 0);
  EXPECT_TRUE(f.dataSet.ControlsDisabled());
  f.dataSet.EnableControls();
  EXPECT_EQ(observer.changes, 1);
  EXPECT_FALSE(f.dataSet.ControlsDisabled());
  f.dataSet.EnableControls();  // one enable too many changes nothing
  EXPECT_EQ(observer.changes, 1);
  f.dataSet.Next();
  EXPECT_EQ(observer.changes, 2);
  f.dataSet.RemoveObserver(&observer);
}

TEST(DataSetFields, AClosedDataSetHasNoFieldsByPosition) {
  DataFixture f;
  f.OpenQuery(QStringLiteral("SELECT * FROM three ORDER BY Word"));
  EXPECT_EQ(f.dataSet.Fields(0)->AsString(), "ад");
  f.dataSet.Close();
  try {
    f.dataSet.Fields(3);
    FAIL() << "no error";
  } catch (const EListError& error) {
    EXPECT_EQ(error.Message(), "List index out of bounds (3)");
  }
}

}  // namespace
