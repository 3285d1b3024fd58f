// Program entry: creates the application and its windows and runs the message loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QString::fromUtf8("Словарь языка Е. Л. Норвина"));
  window.showMaximized();
  return app.exec();
}
