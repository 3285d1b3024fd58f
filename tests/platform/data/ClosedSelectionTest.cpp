// A large selection closed is freed off the caller's thread by work its data set owns: its rows are
// gone by the time the data set has ended. With no thread to be had, or any failure to start one,
// the close frees them at once and raises nothing. Closed in a step that the message loop runs,
// the selection is held until the loop has delivered the step's other events (its repaint), and
// freed then.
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

// More rows than a selection freed aside holds at least.
void AddBigTable(DataFixture& f) {
  f.db.AddTable(QStringLiteral("big"), {});
  f.db.Exec(QStringLiteral(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
      "INSERT INTO big (Word, Address, Context, Number) SELECT 'ж', i, 'контекст ' || i, 1 FROM "
      "n"));
}

std::unique_ptr<TADODataSet> OpenBig(DataFixture& f) {
  auto dataSet = std::make_unique<TADODataSet>();
  dataSet->SetConnection(&f.connection);
  dataSet->SetCommandText(QStringLiteral("SELECT * FROM big"));
  dataSet->Open();
  return dataSet;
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
  AddBigTable(f);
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
    auto dataSet = OpenBig(f);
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

// What the step does after the close decides whether the closed rows wait for it to be shown:
// a new selection of an eighth of their number or more has them freed while it is fetched. With no
// thread to be had every freeing runs where it is started, so that the test sees when that is.
TEST(ClosedSelection, InAStepWaitsOnlyWhileTheStepStaysSmall) {
  DataFixture f;
  AddBigTable(f);
  const struct {
    const char* what;
    const char* opened;  // the selection the step opens after the close
    bool heldThroughTheStep;
  } cases[] = {
      {"a small selection opened", "SELECT * FROM big WHERE Address <= 600", true},
      {"an eighth as many rows opened", "SELECT * FROM big WHERE Address <= 625", false},
      {"as many rows opened", "SELECT * FROM big", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dataSet = OpenBig(f);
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
