#include "app/StartUp.h"

#include "data/EmbeddedTable.h"
#include "dialogs/Unit2.h"
#include "dialogs/Unit3.h"
#include "dialogs/Unit4.h"
#include "main_window/Tavrine_unit1.h"

int RunTavrine() {
  try {
    Application->Initialize();
    // A broken table is reported once, by file, line and rule, before any window uses it.
    LoadEmbeddedTables();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->Run();
  } catch (...) {
    Application->HandleException();
    return 1;
  }
  return 0;
}
