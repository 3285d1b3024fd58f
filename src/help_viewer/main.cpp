// TavrineHelp FILE: shows the user guide FILE (a .chm). One guide window per user: a second start
// brings the open window to the front and ends.
#include <QApplication>

#include "help_viewer/GuideIdentity.h"
#include "help_viewer/GuideWindow.h"
#include "platform/vcl/DesktopWindows.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SetWindowLookupPrefix(kWindowLookupPrefix);
  const QStringList args = app.arguments().mid(1);
  const QString helpFile = args.isEmpty() ? kGuideHelpFile : args.first();

  if (const TWindowHandle open = FindWindowA(kGuideWindowClass, kGuideWindowTitle)) {
    ShowWindow(open, SW_RESTORE);
    SetForegroundWindow(open);
    return 0;
  }
  GuideWindow window;
  window.Open(helpFile);
  window.show();
  window.MakeFindable(kGuideWindowClass, kGuideWindowTitle);
  return app.exec();
}
