// The program's four windows on the data set of a folder, made as the program makes them and
// standing as the reader finds them after the start-up load and the click on the free area;
// destroyed in the reverse order. The folder becomes the current one, as the program's is.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QString>

#include <functional>

#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"

class ProgramWindows {
 public:
  explicit ProgramWindows(const QString& folder) {
    QDir::setCurrent(folder);
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Form1->WindowActivated();
    Form1->FreeAreaClicked();
  }
  ~ProgramWindows() {
    for (TForm** form : {reinterpret_cast<TForm**>(&Form4), reinterpret_cast<TForm**>(&Form3),
                         reinterpret_cast<TForm**>(&Form2), reinterpret_cast<TForm**>(&Form1)}) {
      delete *form;
      *form = nullptr;
    }
  }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;
};

// The window benchmarks' main: the registered benchmarks run inside a QApplication (offscreen
// unless a platform is set). `dropWindows` runs before the application ends, so that windows a
// benchmark keeps from one run to the next are destroyed while their toolkit still lives.
inline int RunWindowBenchmarks(int argc, char** argv,
                               const std::function<void()>& dropWindows = {}) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (dropWindows) dropWindows();
  return 0;
}
