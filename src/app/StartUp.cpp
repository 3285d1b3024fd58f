#include "app/StartUp.h"

#include <future>

#include "data/EmbeddedTable.h"
#include "data/ReferenceList.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "help_viewer/GuideIdentity.h"
#include "main_window/MainWindow.h"
#include "platform/data/store/ReadAhead.h"
#include "platform/rtl/FileIo.h"
#include "platform/vcl/DesktopWindows.h"

namespace {

// The embedded tables checked in their order and the main window made. A broken table is reported
// once, by file, line and rule, and no window is left. The reference lists, the largest table and
// the last, are checked on another thread while the main window is made: when they are broken,
// that window is destroyed unshown.
void CreateMainWindowWhileTablesAreChecked() {
  LoadMainWindowTables();
  std::future<void> referenceLists = std::async(std::launch::async, [] { ShippedReferenceList(); });
  Application->CreateForm(Form1);
  try {
    referenceLists.get();
  } catch (...) {
    delete Form1;
    Form1 = nullptr;
    throw;
  }
}

// The main window's first activation loads the fiction table from the database: that load
// starts now, on another thread, while the windows are made.
void StartTheStartUpLoad() {
  StartReadAhead(ResolveFileName(kDatabaseFile), StartUpQuery());
}

}  // namespace

int RunTavrine() {
  // However the run ends, a load still read ahead is waited for before the program ends.
  struct ReadAheadEnd {
    ~ReadAheadEnd() { EndReadAhead(); }
  } readAheadEnd;
  try {
    StartTheStartUpLoad();
    Application->Initialize();
    SetWindowLookupPrefix(kWindowLookupPrefix);
    CreateMainWindowWhileTablesAreChecked();
    // The find dialog, the reference window and the rich-text window are not shown at start-up:
    // they are made once the main window shows its first entry.
    Application->CreateFormLater(Form2);
    Application->CreateFormLater(Form3);
    Application->CreateFormLater(Form4);
    Application->Run();
  } catch (...) {
    Application->HandleException();
    return 1;
  }
  return 0;
}
