// Start-up in a working folder that is gone: the database is refused by its name, in one box,
// and no window is made; no other folder's slovar.mdb is opened in its place.
#include <gtest/gtest.h>

#include <QTimer>

#include "app/StartUp.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/ModalSeam.h"
#include "support/RemovedWorkingFolder.h"

namespace {

TEST(StartUp, InARemovedWorkingFolderTheDatabaseIsRefusedByName) {
  RemovedWorkingFolder removed;
  TModalScript script;
  // A start-up that went on to its window would wait for the reader: the window is closed.
  QTimer windowShown;
  QObject::connect(&windowShown, &QTimer::timeout, [] {
    if (Form1) Form1->Close();
  });
  windowShown.start(5);
  EXPECT_EQ(RunTavrine(), 1);
  ASSERT_EQ(script.Messages.size(), 1u);
  EXPECT_EQ(script.Messages[0].Kind, TMessageKind::Error);
  EXPECT_TRUE(script.Messages[0].Text == removed.Refusal("slovar.mdb"))
      << script.Messages[0].Text.toStdString();
  EXPECT_EQ(Form1, nullptr);
}

}  // namespace
