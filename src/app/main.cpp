// Program entry: creates the application and its four windows in order and runs the message
// loop. An exception while the windows are created is shown and ends the program.
#include <QApplication>

#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "main_window/Tavrine_unit1.h"
#include "platform/rtl/Exceptions.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->Run();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    // Anything else is shown as a platform exception without a message.
    Application->ShowException(Exception(QString()));
  }
  return 0;
}
