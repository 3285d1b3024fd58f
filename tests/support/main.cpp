// Test entry point: every test program runs inside one QApplication (offscreen in CI).
#include <gtest/gtest.h>
#include <QApplication>

#include "help_viewer/GuideIdentity.h"
#include "platform/data/TDataSet.h"
#include "platform/vcl/DesktopWindows.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the programs do, so that a test finds the real guide viewer's window.
  SetWindowLookupPrefix(kWindowLookupPrefix);
  // A close or a refilter refused for a typed edit is a step that went past the save of the edit:
  // it fails the test that made it, also where the window's event guard only shows the error.
  TDataSet::OnPendingEditRefusal = [](const QString& text) {
    ADD_FAILURE() << "a pending edit in the way: " << text.toStdString();
  };
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
