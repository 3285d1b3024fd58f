#include "platform/vcl/DesktopWindows.h"

#include <sys/socket.h>

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace {

// How long a request waits for the window's answer. A program that does not answer (stopped,
// or busy) still carries a request out when it comes back; only its answer is given up.
constexpr int kAnswerTimeoutMs = 250;

QString& WindowLookupPrefix() {
  static QString prefix;
  return prefix;
}

// A socket in the user's own runtime folder, named after the window's class and title.
QString ServerName(const QString& className, const QString& title) {
  const QByteArray id =
      QCryptographicHash::hash((className + u'\n' + title).toUtf8(), QCryptographicHash::Sha256)
          .toHex()
          .left(24);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return QDir(folder).filePath(WindowLookupPrefix() + QString::fromLatin1(id));
}

// Sends one request line and returns the answer line, or a null text when nobody answered in
// time. Waits in a local loop that takes no user input, so that the window asked may also be
// one of this process's own.
QByteArray Ask(const QString& serverName, const QByteArray& request) {
  QLocalSocket socket;
  QEventLoop loop;
  QByteArray answer;
  QObject::connect(&socket, &QLocalSocket::connected, &loop, [&] { socket.write(request + '\n'); });
  QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
    answer += socket.readAll();
    if (answer.endsWith('\n')) loop.quit();
  });
  QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, [&] { loop.quit(); });
  QObject::connect(&socket, &QLocalSocket::disconnected, &loop, [&] { loop.quit(); });
  QTimer::singleShot(kAnswerTimeoutMs, &loop, [&] { loop.quit(); });
  socket.connectToServer(serverName);
  if (socket.state() != QLocalSocket::UnconnectedState)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!answer.endsWith('\n')) return QByteArray();
  answer.chop(1);
  return answer;
}

TProgramStartLog* g_startLog = nullptr;

}  // namespace

void SetWindowLookupPrefix(const QString& prefix) {
  WindowLookupPrefix() = prefix;
}

// A window is there while its program listens on the socket; the lookup asks the program
// nothing, so one that does not answer is still found at once and never started again. The
// process is the one that listens, as the system tells it.
TWindowHandle FindWindowA(const QString& className, const QString& title) {
  const QString name = ServerName(className, title);
  QLocalSocket socket;
  socket.connectToServer(name);
  switch (socket.state()) {
    case QLocalSocket::ConnectedState: {
      ucred peer{};
      socklen_t size = sizeof peer;
      const int fd = static_cast<int>(socket.socketDescriptor());
      const qint64 pid =
          ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 ? peer.pid : 0;
      socket.abort();
      return {name, pid};
    }
    // Its queue of connections is full: the program listens but has not taken them for a while.
    case QLocalSocket::ConnectingState:
      socket.abort();
      return {name, 0};
    default:
      return {};
  }
}

bool ShowWindow(const TWindowHandle& window, int command) {
  if (!window || command != SW_RESTORE) return false;
  return Ask(window.serverName, "restore") == "ok";
}

bool SetForegroundWindow(const TWindowHandle& window) {
  return window && Ask(window.serverName, "foreground") == "ok";
}

TProgramStartLog::TProgramStartLog(Mode mode) : StartMode(mode), previous_(g_startLog) {
  g_startLog = this;
}

TProgramStartLog::~TProgramStartLog() {
  g_startLog = previous_;
}

TProgramStartLog* TProgramStartLog::Current() {
  return g_startLog;
}

bool StartProgram(const QString& programFile, const QStringList& arguments) {
  if (TProgramStartLog* log = TProgramStartLog::Current()) {
    log->Starts.push_back({programFile, arguments});
    if (log->StartMode != TProgramStartLog::Mode::Start)
      return log->StartMode == TProgramStartLog::Mode::Succeed;
  }
  if (!QDir::isAbsolutePath(programFile)) return false;
  return QProcess::startDetached(programFile, arguments, QDir::currentPath());
}

TFindableWindow::TFindableWindow(QWidget* window, const QString& className, const QString& title)
    : window_(window), server_(std::make_unique<QLocalServer>()) {
  // Listening would take the name over from a program that holds it, so look first; a socket
  // left by a program that ended without removing it takes no connection and is removed.
  if (FindWindowA(className, title)) return;
  const QString name = ServerName(className, title);
  QLocalServer::removeServer(name);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) return;
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) return;
        const QByteArray request = socket->readLine().trimmed();
        QByteArray answer = "ok";
        if (request == "restore" && window_) {
          if (OnRestore) OnRestore();
          if (window_->isMinimized() || window_->isMaximized()) {
            window_->showNormal();
          } else {
            window_->show();
          }
          ++restores_;
        } else if (request == "foreground" && window_) {
          window_->raise();
          window_->activateWindow();
        } else {
          answer = "unknown";
        }
        socket->write(answer + '\n');
        socket->flush();
      });
    }
  });
}

TFindableWindow::~TFindableWindow() = default;

bool TFindableWindow::Listening() const {
  return server_->isListening();
}
