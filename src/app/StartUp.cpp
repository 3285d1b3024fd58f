#include "app/StartUp.h"

#include <memory>

#include "data/EmbeddedTable.h"
#include "data/ReferenceList.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "help_viewer/GuideIdentity.h"
#include "main_window/MainWindow.h"
#include "platform/data/TADOConnection.h"
#include "platform/data/store/ReadAhead.h"
#include "platform/data/store/WorkThread.h"
#include "platform/rtl/FileIo.h"
#include "platform/vcl/DesktopWindows.h"

namespace {

// The embedded tables checked in their order and the main window made. A broken table is reported
// once, by file, line and rule, and no window is left. The reference lists, the largest table and
// the last, are checked on another thread while the main window is made (or after it, when no
// thread can be started): when they are broken, that window is destroyed unshown.
void CreateMainWindowWhileTablesAreChecked() {
  LoadMainWindowTables();
  WorkThread referenceLists([] { ShippedReferenceList(); });
  Application->CreateForm(Form1);
  try {
    referenceLists.Wait();
  } catch (...) {
    delete Form1;
    Form1 = nullptr;
    throw;
  }
}

// The windows the start-up made, the last made first; their data sets and connection wait, as
// they end, for the work they have left on other threads.
void DestroyWindows() {
  const auto destroy = [](auto*& form) {
    delete form;
    form = nullptr;
  };
  destroy(Form4);
  destroy(Form3);
  destroy(Form2);
  destroy(Form1);
}

}  // namespace

int RunTavrine() {
  int exitCode = 0;
  try {
    // The main window's first activation loads the fiction table from the database: that load
    // starts now, on another thread, while the windows are made. Until the main window's
    // connection takes it, the start-up owns it: its end cancels the read and waits for it.
    std::unique_ptr<ReadAhead> startUpLoad =
        ReadAhead::Start(ResolveFileName(kDatabaseFile), StartUpQuery());
    Application->Initialize();
    SetWindowLookupPrefix(kWindowLookupPrefix);
    CreateMainWindowWhileTablesAreChecked();
    Form1->ADOConnection1->SetReadAhead(std::move(startUpLoad));
    // The toolkit ends the process itself when the display's connection breaks.
    Application->OnAbruptExit = [] {
      if (Form1) Form1->SaveEditWithoutWindow();
    };
    Application->OnSaveRequest = [] { return !Form1 || Form1->SaveEditForSession(); };
    // The find dialog, the reference window and the rich-text window are not shown at start-up:
    // they are made once the main window shows its first entry.
    Application->CreateFormLater(Form2);
    Application->CreateFormLater(Form3);
    Application->CreateFormLater(Form4);
    Application->Run();
  } catch (...) {
    Application->HandleException();
    exitCode = 1;
  }
  // No work of the program outlives it.
  DestroyWindows();
  return exitCode;
}
