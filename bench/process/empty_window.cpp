// The floor of a start-up's window: the toolkit's empty window, made and shown as the program
// shows its main window (maximised) and ended as soon as it has been drawn.
//
//   bench_empty_window
#include <QMainWindow>

#include "FirstFrame.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QMainWindow* window = nullptr;
  FirstFrameApplication app(
      argc, argv, [&] { return window; }, [] { return true; });
  window = new QMainWindow;
  window->setCentralWidget(new QWidget);
  window->showMaximized();
  window->raise();
  window->activateWindow();
  return QApplication::exec();
}
