// The program's start-up and end with its threads: a thread that cannot be started only slows the
// start-up (the same first entry, no message), and a large selection closed as the program ends
// is freed, like any work left on a thread, before the program has ended.
#include <gtest/gtest.h>

#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "DictionaryFixture.h"
#include "app/StartUp.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"
#include "platform/data/store/DataStore.h"
#include "platform/data/store/WorkThread.h"

namespace {

// More rows than a selection freed on a thread of its own holds at least.
constexpr int kRows = 5000;

// Runs the program until its main window shows the first entry of the start-up load, closes the
// window as the reader does and ends the process at once: with 0 when everything a reader and
// the end of the program rely on held, else with 1 and what did not on standard error.
[[noreturn]] void StartCloseAndEnd(const DictionaryFixture& dictionary, bool refuseThreads) {
  const QString firstWord =
      DataStore::Open(dictionary.Dir() + QStringLiteral("/slovar.mdb"), QString())
          ->Select(StartUpQuery())
          .rows.at(0)[0]
          .toString();
  std::optional<ThreadStartFailure> refused;
  if (refuseThreads) refused.emplace();
  int records = 0;
  QString word;
  QString context;  // shares its characters with the selection's row while that lives
  QTimer firstEntry;
  QObject::connect(&firstEntry, &QTimer::timeout, [&] {
    if (!Form1 || !Form4 || !Form1->ADODataSet1->Active() || Form1->ADODataSet1->RecNo() != 1)
      return;
    firstEntry.stop();
    records = Form1->ADODataSet1->RecordCount();
    word = Form1->ADODataSet1->FieldByName(QStringLiteral("Word"))->Value().toString();
    context = Form1->ADODataSet1->FieldByName(QStringLiteral("Context"))->Value().toString();
    Form1->Close();
  });
  firstEntry.start(5);
  const int exitCode = RunTavrine();

  QStringList faults;
  if (exitCode != 0) faults << QStringLiteral("exit code %1").arg(exitCode);
  for (const TMessageRecord& message : dictionary.script.Messages)
    faults << QStringLiteral("a message: ") + message.Text;
  if (records != kRows) faults << QStringLiteral("%1 records").arg(records);
  if (word != firstWord) faults << QStringLiteral("the first entry is %1").arg(word);
  if (context.isEmpty() || !context.isDetached())
    faults << QStringLiteral("the closed selection's rows are still held");
  if (Form1) faults << QStringLiteral("the main window outlives the run");
  if (refused && refused->Failures() < 3)
    faults << QStringLiteral("%1 threads asked for").arg(refused->Failures());
  for (const QString& fault : faults) std::fprintf(stderr, "%s\n", qPrintable(fault));
  std::fflush(stderr);
  std::exit(faults.isEmpty() ? 0 : 1);
}

TEST(StartUpThreads, ThreadsThatCannotStartCostOnlySpeedAndNoWorkOutlivesTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  DictionaryFixture dictionary;
  dictionary.AddTable(QStringLiteral("bl"), {});
  dictionary.Exec(
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO bl (Word, Address, Context, Number, Meaning, Frequency, Freq) "
                     "SELECT 'слово' || (i % 97), i, 'контекст ' || i, 1, 'значение', 3, 1 FROM n")
          .arg(kRows));
  for (const bool refuseThreads : {false, true}) {
    SCOPED_TRACE(refuseThreads ? "no thread can be started" : "threads as the system gives them");
    EXPECT_EXIT(StartCloseAndEnd(dictionary, refuseThreads), ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
