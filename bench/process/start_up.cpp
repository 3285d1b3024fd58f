// The program's start-up for the whole-process benchmarks, started by bench_whole_process as a
// process of its own: the windows made on the data set in DIR up to the first record shown, then
// the run ends.
//
//   bench_start_up DIR
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "data/EmbeddedTable.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"

namespace {

// As the program starts: the tables checked, the four windows made, the main window shown and
// activated (the start-up load of the fiction table and its first record's display), and drawn
// once; activation runs the load once per showing, so a later activation event does not repeat
// it.
int StartUp(const QString& dir) {
  QDir::setCurrent(dir);
  Application->Initialize();
  LoadEmbeddedTables();
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->CreateForm(Form4);
  Form1->Show();
  Form1->WindowActivated();
  QApplication::processEvents();
  Form1->Widget()->repaint();
  if (Form1->ADODataSet1->RecNo() != 1) {
    std::fprintf(stderr, "no first record shown\n");
    return 1;
  }
  std::printf("%d\n", Form1->ADODataSet1->RecordCount());
  std::fflush(stdout);
  // The run ends here: what follows the first record is not measured.
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_start_up DIR\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return StartUp(QString::fromLocal8Bit(argv[1]));
}
