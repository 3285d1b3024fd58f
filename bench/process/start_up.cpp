// The program's start-up for the whole-process benchmarks, started by bench_whole_process as a
// process of its own: the program's own start-up on the data set in DIR, ended as soon as the
// main window has drawn itself with the first entry of the start-up load. Started on the display
// the platform names (QT_QPA_PLATFORM; offscreen when unset).
//
//   bench_start_up DIR
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "FirstFrame.h"
#include "app/StartUp.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/ModalSeam.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_start_up DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A box the start-up shows (a missing or damaged database) is answered at once and ends the run
  // as a failure at the next frame.
  TModalScript boxes;
  FirstFrameApplication app(
      argc, argv, [] { return Form1 ? Form1->Widget() : nullptr; },
      [&boxes] {
        if (!boxes.Messages.empty()) {
          std::fprintf(stderr, "%s\n", qPrintable(boxes.Messages.front().Text));
          std::_Exit(1);
        }
        return Form1->ADODataSet1->Active() && Form1->ADODataSet1->RecNo() == 1;
      });
  if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) return 2;
  RunTavrine();
  // The run ends at the first drawn entry; reaching here means none was drawn.
  std::fprintf(stderr, "no first entry drawn\n");
  return 1;
}
