// The generator's command line: --help and anything it does not understand print the usage and
// write nothing; only --help ends with success.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(CommandLine, HelpAndWhatIsNotUnderstoodPrintTheUsageAndWriteNothing) {
  const struct {
    QStringList args;
    bool success;
  } cases[] = {
      {{"--help"}, true},
      {{"out", "--help"}, true},
      {{"--scale", "2", "--help"}, true},
      {{}, false},
      {{"-h"}, false},
      {{"--verbose"}, false},
      {{"--scale", "2", "--out"}, false},
      {{"--scale", "0", "out"}, false},
      {{"--scale", "full*20", "out"}, false},
      {{"out", "more"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    QTemporaryDir dir;
    QProcess run;
    run.setWorkingDirectory(dir.path());
    run.start(QStringLiteral(TAVRINE_MAKE_SAMPLE), c.args);
    ASSERT_TRUE(run.waitForFinished(30000));
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
    const QByteArray usage = c.success ? run.readAllStandardOutput() : run.readAllStandardError();
    EXPECT_TRUE(usage.startsWith("usage: make-sample ")) << usage.toStdString();
    if (c.success)
      EXPECT_EQ(run.exitCode(), 0);
    else
      EXPECT_NE(run.exitCode(), 0);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
  }
}

}  // namespace
