// A large selection closed is freed off the caller's thread by work its data set owns: its rows are
// gone by the time the data set has ended. With no thread to be had, or any failure to start one,
// the close frees them at once and raises nothing. Closed in a step that the message loop runs,
// a very large selection is held until the loop has delivered the step's other events (its
// repaint), and freed then, unless the step goes on to fetch one that may be an eighth its size.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <new>

#include "platform/data/DataFixture.h"
#include "platform/data/store/WorkThread.h"

namespace {

// A table of `rows` entries whose Address counts from 1.
void AddTable(DataFixture& f, const QString& name, int rows) {
  f.db.AddTable(name, {});
  f.db.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < %1) INSERT INTO %2 (Word, Address, Context, Number) SELECT 'ж', i, "
                           "'контекст ' || i, 1 FROM n")
                .arg(rows)
                .arg(name));
}

// More rows than a selection freed on a thread of its own holds at least.
void AddBigTable(DataFixture& f) {
  AddTable(f, QStringLiteral("big"), 5000);
}
// More rows than a selection held while the step that closed it runs holds at least.
void AddHugeTable(DataFixture& f) {
  AddTable(f, QStringLiteral("huge"), 40000);
}

std::unique_ptr<TADODataSet> Open(DataFixture& f, const QString& sql) {
  auto dataSet = std::make_unique<TADODataSet>();
  dataSet->SetConnection(&f.connection);
  dataSet->SetCommandText(sql);
  dataSet->Open();
  return dataSet;
}

std::unique_ptr<TADODataSet> OpenBig(DataFixture& f) {
  return Open(f, QStringLiteral("SELECT * FROM big"));
}

// Shares its characters with the selection's row while the row lives.
QString HeldContext(TADODataSet& dataSet) {
  return dataSet.FieldByName(QStringLiteral("Context"))->Value().toString();
}

// Stands for the step's repaint: an event posted at the lowest priority the toolkit posts with.
class Repaint : public QObject {
 public:
  explicit Repaint(std::function<void()> paint) : paint_(std::move(paint)) {}
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    paint_();
    return true;
  }

 private:
  std::function<void()> paint_;
};

// Runs `step` from the message loop, then the loop until `done` holds (or a generous bound).
void RunStep(const std::function<void()>& step, const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer::singleShot(0, &loop, step);
  QTimer poll;
  const QDeadlineTimer bound(10000);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (done() || bound.hasExpired()) loop.quit();
  });
  poll.start(1);
  loop.exec();
}

TEST(ClosedSelection, IsFreedByTheTimeItsDataSetEnds) {
  DataFixture f;
  AddBigTable(f);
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
    auto dataSet = OpenBig(f);
    ASSERT_EQ(dataSet->RecordCount(), 5000);
    const QString context = HeldContext(*dataSet);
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

TEST(ClosedSelection, InAStepIsHeldUntilTheStepIsShownThenFreed) {
  DataFixture f;
  AddHugeTable(f);
  const struct {
    const char* what;
    bool refuseThreads;
    bool endInTheStep;  // the data set ends in the step, before the loop goes on
  } cases[] = {
      {"freed on a thread", false, false},
      {"freed on the loop's thread when no thread can be had", true, false},
      {"the data set ends within the step", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dataSet = Open(f, QStringLiteral("SELECT * FROM huge"));
    const QString context = HeldContext(*dataSet);
    std::optional<ThreadStartFailure> failure;
    if (c.refuseThreads) failure.emplace();
    bool heldThroughTheStep = false;
    std::optional<bool> heldAtRepaint;
    Repaint repaint([&] { heldAtRepaint = !context.isDetached(); });
    RunStep(
        [&] {
          dataSet->Close();
          QCoreApplication::postEvent(&repaint, new QEvent(QEvent::User), Qt::LowEventPriority);
          heldThroughTheStep = !context.isDetached();
          if (c.endInTheStep) dataSet.reset();
        },
        [&] { return heldAtRepaint.has_value() && context.isDetached(); });
    EXPECT_TRUE(heldThroughTheStep);
    ASSERT_TRUE(heldAtRepaint.has_value());
    EXPECT_EQ(*heldAtRepaint, !c.endInTheStep);
    EXPECT_TRUE(context.isDetached()) << "freed once the step is shown";
    if (failure) {
      EXPECT_EQ(failure->Failures(), 1);
    }
  }
}

// Only a selection whose freeing would last through the step waits for it to be shown, and only
// while the step goes on to fetch a selection that the store says can hold no more than an eighth
// of its rows; otherwise it is freed at once, or as the new selection is fetched. With no thread to
// be had every freeing runs where it is started, so that the test sees when that is.
TEST(ClosedSelection, InAStepWaitsOnlyWhileTheStepStaysSmall) {
  DataFixture f;
  AddBigTable(f);
  AddHugeTable(f);
  const struct {
    const char* what;
    const char* closed;  // the selection the step closes
    const char* opened;  // the one it opens then
    bool heldThroughTheStep;
  } cases[] = {
      {"a whole table of an eighth as many rows opened", "SELECT * FROM huge", "SELECT * FROM big",
       true},
      {"a whole table of more rows opened", "SELECT * FROM huge", "SELECT * FROM huge", false},
      {"a selection the store cannot bound opened", "SELECT * FROM huge",
       "SELECT * FROM two WHERE 1", false},
      {"too few rows closed to wait", "SELECT * FROM big", "SELECT * FROM two", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dataSet = Open(f, QString::fromUtf8(c.closed));
    const QString first = HeldContext(*dataSet);
    ThreadStartFailure noThreads;
    bool heldThroughTheStep = false;
    RunStep(
        [&] {
          dataSet->Close();
          dataSet->SetCommandText(QString::fromUtf8(c.opened));
          dataSet->Open();
          heldThroughTheStep = !first.isDetached();
        },
        [&] { return first.isDetached(); });
    EXPECT_EQ(heldThroughTheStep, c.heldThroughTheStep);
    EXPECT_TRUE(first.isDetached()) << "freed once the step is shown";
  }
}

}  // namespace
