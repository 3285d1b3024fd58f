// "Помощь": the first click starts the guide's viewer on the help file of the working folder,
// a later click brings the running guide to the front instead of starting another, also when the
// viewer does not answer.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <csignal>

#include "DictionaryFixture.h"
#include "help_viewer/GuideIdentity.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/DesktopWindows.h"

namespace {

class UserGuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture.AddTable("bl", {{"АЗ", 2, "*аз", 1}, {"БУКИ", 3, "*буки", 1}});
    fixture.CreateWindows();
    fixture.Activate();
    fixture.ClickFreeArea();
    fixture.PressNavigator(nbNext);
  }
  void ClickHelp() { Form1->N2->Action()->trigger(); }
  void ExpectMainWindowAsBefore() {
    EXPECT_EQ(Form1->ADODataSet1->RecNo(), 2);
    EXPECT_EQ(Form1->DBEdit1->Text(), "БУКИ");
    EXPECT_EQ(Form1->StatusBar1->Panels()[0].Text(), " Запись: 2");
  }
  QString Viewer() const {
    return QDir(QCoreApplication::applicationDirPath()).filePath("TavrineHelp");
  }

  DictionaryFixture fixture;
};

// One test, so that no other test of this program starts or finds a guide meanwhile.
TEST_F(UserGuideTest, StartsTheViewerOnceThenRaisesItAndReportsAViewerThatCannotStart) {
  if (FindWindowA(kGuideWindowClass, kGuideWindowTitle))
    GTEST_SKIP() << "a user guide is open on this desktop already";

  {
    TProgramStartLog failing(TProgramStartLog::Mode::Fail);
    ClickHelp();
    ASSERT_EQ(fixture.script.Messages.size(), 1u);
    EXPECT_EQ(fixture.script.Messages[0].Kind, TMessageKind::Error);
    EXPECT_EQ(fixture.script.Messages[0].Text,
              "Не удаётся запустить программу просмотра руководства \"" + Viewer() + "\".");
    ExpectMainWindowAsBefore();
    fixture.script.Messages.clear();
  }

  // The help file is found without regard to letter case.
  const QString helpFile = QDir(fixture.Dir()).filePath("Tavrine.CHM");
  ASSERT_TRUE(QFile::copy(TAVRINE_SAMPLE_GUIDE, helpFile));
  TProgramStartLog log(TProgramStartLog::Mode::Start);
  ClickHelp();
  ASSERT_EQ(log.Starts.size(), 1u);
  EXPECT_EQ(log.Starts[0].programFile, Viewer());
  EXPECT_EQ(log.Starts[0].arguments, QStringList({helpFile}));
  TWindowHandle guide;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return bool(guide = FindWindowA(kGuideWindowClass, kGuideWindowTitle)); }, 15000));
  ASSERT_GT(guide.processId, 0);
  const auto pid = static_cast<pid_t>(guide.processId);
  // The viewer is ended by the test that started it, by its process id, stopped or not.
  const struct Ender {
    pid_t pid;
    ~Ender() {
      ::kill(pid, SIGCONT);
      ::kill(pid, SIGTERM);
    }
  } ender{pid};

  ClickHelp();
  EXPECT_EQ(log.Starts.size(), 1u);
  EXPECT_EQ(FindWindowA(kGuideWindowClass, kGuideWindowTitle).processId, guide.processId);
  EXPECT_TRUE(fixture.script.Messages.empty());
  ExpectMainWindowAsBefore();

  // A viewer that does not answer neither holds the click up nor gets a second viewer beside it.
  ASSERT_EQ(::kill(pid, SIGSTOP), 0);
  QElapsedTimer click;
  click.start();
  for (int i = 0; i < 3; ++i) ClickHelp();
  EXPECT_LT(click.elapsed(), 3000);
  ::kill(pid, SIGCONT);
  EXPECT_EQ(log.Starts.size(), 1u);
  EXPECT_TRUE(fixture.script.Messages.empty());
  ExpectMainWindowAsBefore();
}

}  // namespace
