// Windows found by class and title through the user's local socket: the lookup, the restore to
// normal size and the hand-over of the front, without a window manager.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUuid>
#include <QWidget>

#include "platform/vcl/DesktopWindows.h"

namespace {

// A title of this test run only, so that parallel runs never meet.
QString UniqueTitle() {
  return QStringLiteral("Окно проверки ") + QUuid::createUuid().toString();
}

// The window is not found before a TFindableWindow holds it. After that, a match needs the exact
// class and title: a trailing space or another class finds nothing. The handle carries this
// process's id.
TEST(DesktopWindows, AHeldWindowIsFoundByClassAndTitleOnly) {
  const QString title = UniqueTitle();
  EXPECT_FALSE(FindWindowA("HH Parent", title));
  QWidget window;
  const TFindableWindow findable(&window, "HH Parent", title);
  ASSERT_TRUE(findable.Listening());
  const TWindowHandle found = FindWindowA("HH Parent", title);
  ASSERT_TRUE(found);
  EXPECT_EQ(found.processId, QCoreApplication::applicationPid());
  EXPECT_FALSE(FindWindowA("HH Parent", title + " "));
  EXPECT_FALSE(FindWindowA("Other", title));
}

TEST(DesktopWindows, RestoreBringsAMinimisedOrMaximisedWindowBackToNormal) {
  const QString title = UniqueTitle();
  QWidget window;
  window.resize(300, 200);
  const TFindableWindow findable(&window, "HH Parent", title);
  // The loop covers minimised, maximised and hidden in turn. Each time, restoring and handing over
  // the front must leave the window visible at normal size, and each SW_RESTORE adds one to
  // Restores.
  for (const auto show : {&QWidget::showMinimized, &QWidget::showMaximized, &QWidget::hide}) {
    (window.*show)();
    const TWindowHandle found = FindWindowA("HH Parent", title);
    ASSERT_TRUE(found);
    EXPECT_TRUE(ShowWindow(found, SW_RESTORE));
    EXPECT_TRUE(SetForegroundWindow(found));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_FALSE(window.isMaximized());
  }
  EXPECT_EQ(findable.Restores(), 3);
}

TEST(DesktopWindows, ASecondHolderOfTheSameWindowDoesNotTakeItOver) {
  const QString title = UniqueTitle();
  QWidget first, second;
  const TFindableWindow held(&first, "HH Parent", title);
  // The second holder of the same class and title does not listen. The restore therefore reaches
  // only the first holder, whose count becomes 1.
  const TFindableWindow again(&second, "HH Parent", title);
  EXPECT_TRUE(held.Listening());
  EXPECT_FALSE(again.Listening());
  ASSERT_TRUE(ShowWindow(FindWindowA("HH Parent", title), SW_RESTORE));
  EXPECT_EQ(held.Restores(), 1);
}

TEST(DesktopWindows, AWindowThatClosedIsNoLongerFoundAndItsNameCanBeHeldAgain) {
  const QString title = UniqueTitle();
  QWidget window;
  { const TFindableWindow findable(&window, "HH Parent", title); }
  EXPECT_FALSE(FindWindowA("HH Parent", title));
  const TFindableWindow again(&window, "HH Parent", title);
  EXPECT_TRUE(again.Listening());
}

TEST(DesktopWindows, StartingAProgramNeedsAnAbsolutePathAndAnExistingFile) {
  EXPECT_FALSE(StartProgram("TavrineHelp", {}));
  EXPECT_FALSE(StartProgram("/nonexistent/folder/TavrineHelp", {}));
  // A relative name and a missing file are refused before anything is logged. In Fail mode the log
  // records the start and makes it fail, and the argument with a space stays one element.
  TProgramStartLog log(TProgramStartLog::Mode::Fail);
  EXPECT_FALSE(StartProgram("/bin/true", {"a b"}));
  ASSERT_EQ(log.Starts.size(), 1u);
  EXPECT_EQ(log.Starts[0].programFile, "/bin/true");
  EXPECT_EQ(log.Starts[0].arguments, QStringList({"a b"}));
}

}  // namespace
