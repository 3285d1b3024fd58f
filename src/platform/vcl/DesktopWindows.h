// What the application needs of the desktop beyond its own windows: finding a window of another
// of the user's programs by its class and title, restoring it and bringing it to the front, and
// starting a program. A program makes a window findable by holding a TFindableWindow for it;
// the two meet through a local socket that only the same user can reach.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QLocalServer;
class QWidget;

// A found window; empty (false) when no program holds one of that class and title.
struct TWindowHandle {
  QString serverName;
  qint64 processId = 0;  // the holding program; 0 when the system did not tell it
  explicit operator bool() const { return !serverName.isEmpty(); }
};

inline constexpr int SW_RESTORE = 9;

// The start of the socket names by which this program's windows are found, the same in every
// program that finds the others' windows; set once at start-up, before any window is looked up.
void SetWindowLookupPrefix(const QString& prefix);

// The window of that class and title, or an empty handle. Returns at once: the window's program
// is not asked, so one that does not answer is found all the same.
TWindowHandle FindWindowA(const QString& className, const QString& title);
// SW_RESTORE shows the window and brings a minimised or maximised one back to its normal size.
// False when the window did not answer within a moment; it carries the request out when it can.
bool ShowWindow(const TWindowHandle& window, int command);
// Raises and activates the window. False when the window did not answer within a moment.
bool SetForegroundWindow(const TWindowHandle& window);

// Starts a program file (an absolute path) with its arguments, without a shell, in the current
// directory; it runs on when this program ends. False when it cannot be started.
bool StartProgram(const QString& programFile, const QStringList& arguments);

// While an instance lives, every StartProgram call is recorded in it and, unless the log runs
// in Start mode, answered by the log without starting anything. Instances nest.
class TProgramStartLog {
 public:
  enum class Mode { Start, Succeed, Fail };
  explicit TProgramStartLog(Mode mode);
  ~TProgramStartLog();
  TProgramStartLog(const TProgramStartLog&) = delete;
  TProgramStartLog& operator=(const TProgramStartLog&) = delete;
  static TProgramStartLog* Current();

  struct Start {
    QString programFile;
    QStringList arguments;
  };
  std::vector<Start> Starts;
  const Mode StartMode;

 private:
  TProgramStartLog* previous_;
};

// Makes a top-level widget findable by class and title while it lives, and carries out the
// requests of FindWindowA, ShowWindow and SetForegroundWindow on it.
class TFindableWindow : public QObject {
 public:
  TFindableWindow(QWidget* window, const QString& className, const QString& title);
  ~TFindableWindow() override;

  // False when another program holds a window of that class and title, or the socket could not
  // be made.
  bool Listening() const;
  // How many SW_RESTORE requests the window has carried out.
  int Restores() const { return restores_; }

  // Run on each SW_RESTORE request, before the window is shown.
  std::function<void()> OnRestore;

 private:
  QPointer<QWidget> window_;
  std::unique_ptr<QLocalServer> server_;
  int restores_ = 0;
};
