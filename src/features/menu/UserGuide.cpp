// "Помощь": the user guide in its own viewer, a separate program that outlives the main window.
#include <QCoreApplication>
#include <QDir>

#include "help_viewer/GuideIdentity.h"
#include "main_window/MainWindow.h"
#include "main_window/Messages.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileIo.h"
#include "platform/vcl/DesktopWindows.h"

// Brings the open guide back to its normal size and to the front; without one, starts the viewer
// that lies beside this program on the help file of the working folder, whose name is matched
// without regard to letter case as the work texts' are. Both paths are absolute, so neither a
// shell nor a search of the current folder picks the program.
void TForm1::N2Click(TObject* Sender) {
  const TWindowHandle guide = FindWindowA(kGuideWindowClass, kGuideWindowTitle);
  if (guide) {
    ShowWindow(guide, SW_RESTORE);
    SetForegroundWindow(guide);
    return;
  }
  const QString viewer = QDir(QCoreApplication::applicationDirPath()).filePath(kGuideViewerFile);
  if (!StartProgram(viewer, {ResolveFileName(kGuideHelpFile)}))
    throw Exception(kGuideViewerNotStartedText.arg(QDir::toNativeSeparators(viewer)));
}
