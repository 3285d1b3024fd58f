// A large selection closed is freed off the caller's thread by work its data set owns: its rows are
// gone by the time the data set has ended. With no thread to be had, or any failure to start one,
// the close frees them at once and raises nothing.
#include <gtest/gtest.h>

#include <new>

#include "platform/data/DataFixture.h"
#include "platform/data/store/WorkThread.h"

namespace {

TEST(ClosedSelection, IsFreedByTheTimeItsDataSetEnds) {
  DataFixture f;
  f.db.AddTable(QStringLiteral("big"), {});
  f.db.Exec(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
      "INSERT INTO big (Word, Address, Context, Number) SELECT 'ж', i, 'контекст ' || i, 1 FROM "
      "n"));
  const struct {
    const char* what;
    std::exception_ptr startFailure;
  } cases[] = {
      {"a thread of its own", nullptr},
      {"no thread to be had", ThreadStartFailure::SystemRefusal()},
      {"no memory to start a thread", std::make_exception_ptr(std::bad_alloc())},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dataSet = std::make_unique<TADODataSet>();
    dataSet->SetConnection(&f.connection);
    dataSet->SetCommandText(QStringLiteral("SELECT * FROM big"));
    dataSet->Open();
    ASSERT_EQ(dataSet->RecordCount(), 5000);
    // Shares its characters with the selection's row while the row lives.
    const QString context = dataSet->FieldByName(QStringLiteral("Context"))->Value().toString();
    ASSERT_FALSE(context.isDetached());
    {
      std::optional<ThreadStartFailure> failure;
      if (c.startFailure) failure.emplace(c.startFailure);
      EXPECT_NO_THROW(dataSet->Close());
      if (failure) {
        EXPECT_EQ(failure->Failures(), 1);
        EXPECT_TRUE(context.isDetached()) << "freed at once";
      }
    }
    dataSet.reset();
    EXPECT_TRUE(context.isDetached());
  }
}

}  // namespace
