// Test entry point: every test program runs inside one QApplication (offscreen in CI).
#include <gtest/gtest.h>
#include <QApplication>

#include "help_viewer/GuideIdentity.h"
#include "platform/vcl/DesktopWindows.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the programs do, so that a test finds the real guide viewer's window.
  SetWindowLookupPrefix(kWindowLookupPrefix);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
