// The program's windows on the bundled sample data set, made in a temporary folder that is the
// current folder while the test runs.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "SampleGenerator.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/ModalSeam.h"

class SampleWindows {
 public:
  SampleWindows() : previous_(QDir::currentPath()) {
    MakeSample({dir_.path(), 1});
    QDir::setCurrent(dir_.path());
  }
  ~SampleWindows() {
    DestroyWindows();
    QDir::setCurrent(previous_);
  }
  SampleWindows(const SampleWindows&) = delete;
  SampleWindows& operator=(const SampleWindows&) = delete;

  // Builds Form1..Form4 as the program does; shown, the main window runs its start-up load as it
  // first becomes active, else the test activates it.
  void CreateWindows(bool shown) {
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    if (shown) {
      Form1->Show();
      Form1->Widget()->activateWindow();
    } else {
      Form1->WindowActivated();
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return Form1->ADODataSet1->Active(); }, 5000))
        << "the start-up load did not run on activation";
  }

  // The reader closes the program and starts it again on the same folder: the main window's close
  // runs (it may keep the window open), then the windows are made anew. False when the window
  // stayed open.
  bool Restart(bool shown) {
    TCloseAction action = caHide;
    Form1->FormClose(Form1, action);
    if (action == caNone) return false;
    DestroyWindows();
    CreateWindows(shown);
    return true;
  }

  QString FilePath(const QString& name) const { return dir_.filePath(name); }

  // Answers the modal windows and records the message boxes.
  TModalScript script;

 private:
  void DestroyWindows() {
    for (TForm** form : {reinterpret_cast<TForm**>(&Form4), reinterpret_cast<TForm**>(&Form3),
                         reinterpret_cast<TForm**>(&Form2), reinterpret_cast<TForm**>(&Form1)}) {
      delete *form;
      *form = nullptr;
    }
  }

  QString previous_;
  QTemporaryDir dir_;
};
