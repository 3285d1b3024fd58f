#include "app/StartUp.h"

#include "data/EmbeddedTable.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "help_viewer/GuideIdentity.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/DesktopWindows.h"

int RunTavrine() {
  try {
    Application->Initialize();
    SetWindowLookupPrefix(kWindowLookupPrefix);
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
