// Program entry: the application object of the toolkit, then the program's start-up.
#include <QApplication>

#include "app/StartUp.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  return RunTavrine();
}
