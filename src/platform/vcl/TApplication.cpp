#include "platform/vcl/TApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSessionManager>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/EndSignals.h"
#include "platform/vcl/EventGuard.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/ModalSeam.h"
#include "platform/vcl/TForm.h"

TApplication* Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize() {
  DefaultFontName();
  // The toolkit's own dialogs (the save dialog and its overwrite question) speak Russian, as the
  // program's windows do. Without the toolkit's translations installed they stay in English.
  static QTranslator toolkitTexts;
  if (toolkitTexts.isEmpty() &&
      toolkitTexts.load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&toolkitTexts);
  // The main form's close ends the run, not the last window.
  QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::FormDestroyed(TForm* form) {
  if (mainForm_ == form) mainForm_ = nullptr;
}

namespace {

// How long the start-up waits for the platform to activate the main form before it makes the
// forms left for later all the same.
constexpr int kActivationWaitMs = 2000;

// Tells when a part of the main form has been painted after its first activation.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(TForm* form) : form_(form) { qApp->installEventFilter(this); }
  ~FirstFrameWatch() override { qApp->removeEventFilter(this); }
  bool Drawn() const { return drawn_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && form_->Activated() &&
        static_cast<QWidget*>(watched)->window() == form_->Widget())
      drawn_ = true;
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm* form_;
  bool drawn_ = false;
};

}  // namespace

void TApplication::AwaitFirstFrame() {
  const FirstFrameWatch watch(mainForm_);
  bool late = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
  deadline.start(kActivationWaitMs);
  while (!watch.Drawn() && !late && !terminated_ && mainForm_->Visible())
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

namespace {

// A request to end that finds a handler halfway looks again after this long.
constexpr int kEndRetryMs = 20;

// The main thread while Run runs: an exit() on it then ends the process under the program.
std::optional<std::thread::id> g_runningOn;

void EndedByExit() {
  if (!g_runningOn || *g_runningOn != std::this_thread::get_id()) return;
  g_runningOn.reset();
  if (!Application || !Application->OnAbruptExit) return;
  // A step halfway, or a question standing, has not had the reader's answer: nothing it was
  // about may be done in the reader's place.
  if (HandlerRunning() || QuestionStanding()) return;
  try {
    Application->OnAbruptExit();
  } catch (...) {
    // Nothing is left to tell: the process is ending.
  }
}

// Arms the exit hook for the run; the hook is registered on the first run, after the toolkit's
// start-up has made its own objects, so that it runs before their destruction at exit.
class RunInProgress {
 public:
  RunInProgress() {
    static const bool registered = std::atexit(EndedByExit) == 0;
    if (registered) g_runningOn = std::this_thread::get_id();
  }
  ~RunInProgress() { g_runningOn.reset(); }
  RunInProgress(const RunInProgress&) = delete;
  RunInProgress& operator=(const RunInProgress&) = delete;
};

}  // namespace

// The session manager's order to end (its "die") comes as the toolkit's quit event, which would
// close every window at once, a standing question among them, and answer it "Нет". It is taken
// here and goes the program's way of ending instead; the quit that ends the loop itself passes.
class TApplication::SessionEndWatch : public QObject {
 public:
  explicit SessionEndWatch(TApplication* application) : application_(application) {
    qApp->installEventFilter(this);
  }
  ~SessionEndWatch() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != qApp || event->type() != QEvent::Quit || application_->terminated_)
      return QObject::eventFilter(watched, event);
    application_->EndForSession();
    return true;
  }

 private:
  TApplication* application_;
};

void TApplication::Run() {
  if (!mainForm_ || terminated_) return;
  const RunInProgress run;
  EndSignals endSignals([this] { RequestEnd(); });
  // Connected for as long as the signals are taken; the session manager waits for the answer, so
  // the slot runs while it asks. An edit the reader keeps cancels the session's end before the
  // leave to interact is given back, which tells the manager so.
  QObject::connect(
      qApp, &QGuiApplication::commitDataRequest, &endSignals,
      [this](QSessionManager& manager) {
        if (!SaveForSession([&manager] { return manager.allowsInteraction(); }))
          manager.cancel();
        manager.release();
      },
      Qt::DirectConnection);
  const SessionEndWatch sessionEnd(this);
  RunMessageLoop();
}

void TApplication::RunMessageLoop() {
  mainForm_->Show();
  // Ask for the focus: without a window manager that gives it (a bare X server) the window
  // would stay inactive until the first click, and the start-up load would run inside that click.
  mainForm_->Widget()->raise();
  mainForm_->Widget()->activateWindow();
  // The reader sees the first entry before the windows that only later steps show are made.
  if (!laterForms_.empty()) AwaitFirstFrame();
  const auto later = std::move(laterForms_);
  laterForms_.clear();
  for (const auto& create : later) create();
  if (!terminated_) QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  QApplication::quit();
}

void TApplication::RequestEnd() {
  if (!mainForm_ || terminated_) return;
  if (mainForm_->Closing()) {
    // Asked again while the close asks about an edit: the program ends without it.
    if (!AnswerStandingQuestion(mrYes))
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    return;
  }
  QueueEnd(true);
}

void TApplication::EndForSession() {
  if (!mainForm_ || terminated_) return;
  if (mainForm_->Closing()) {
    RequestEnd();
    return;
  }
  QueueEnd(false);
}

bool TApplication::SaveForSession(const std::function<bool()>& mayInteract) {
  if (!mainForm_ || terminated_ || !OnSaveRequest) return true;
  // A step or a close halfway, or an end under way, is left as it stands: its own question, or
  // the end, settles the edit.
  if (mainForm_->Closing() || endPending_ || HandlerRunning() || QuestionStanding() ||
      QApplication::activeModalWidget())
    return true;
  std::optional<bool> granted;
  bool kept = false;
  WithLeave(
      [&] {
        if (!granted) granted = mayInteract();
        return *granted;
      },
      [&] { RunGuarded([&] { kept = !OnSaveRequest(); }); });
  return !kept;
}

bool TApplication::MayAsk() {
  return !mayAsk_ || mayAsk_();
}

void TApplication::QueueEnd(bool mayAsk) {
  endMayAsk_ = endPending_ ? endMayAsk_ && mayAsk : mayAsk;
  if (endPending_) return;
  endPending_ = true;
  EndWhenNoStepIsHalfway();
}

void TApplication::EndWhenNoStepIsHalfway() {
  if (!endPending_) return;
  if (!mainForm_ || terminated_) {
    endPending_ = false;
    return;
  }
  // A question is taken away unanswered: what it asked about is asked again by the close, or left
  // undone. The step it belongs to goes on when its local loop has returned; the end looks again
  // then.
  if (WithdrawStandingQuestion()) {
    QTimer::singleShot(0, qApp, [this] { EndWhenNoStepIsHalfway(); });
    return;
  }
  // So does a closed window's step.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
    QTimer::singleShot(0, qApp, [this] { EndWhenNoStepIsHalfway(); });
    return;
  }
  if (HandlerRunning()) {
    QTimer::singleShot(kEndRetryMs, qApp, [this] { EndWhenNoStepIsHalfway(); });
    return;
  }
  endPending_ = false;
  CloseMainForm(endMayAsk_ ? std::function<bool()>() : [] { return false; });
}

void TApplication::CloseMainForm(std::function<bool()> mayAsk) {
  WithLeave(std::move(mayAsk), [this] { mainForm_->Close(); });
}

void TApplication::WithLeave(std::function<bool()> mayAsk, const std::function<void()>& work) {
  std::swap(mayAsk_, mayAsk);
  try {
    work();
  } catch (...) {
    std::swap(mayAsk_, mayAsk);
    throw;
  }
  std::swap(mayAsk_, mayAsk);
}

QString TApplication::Title() const {
  return TitleFromFileName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

void TApplication::ShowException(const Exception& e) {
  const QString message = e.Message().trimmed().isEmpty()
                              ? QStringLiteral("An error without a description occurred")
                              : e.Message();
  ShowMessageBox(TMessageKind::Error, Title(), ExceptionBoxText(message));
}

void TApplication::HandleException() {
  try {
    throw;
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(Exception(QString::fromUtf8(e.what())));
  } catch (...) {
    ShowException(Exception(QString()));
  }
}

QString TitleFromFileName(const QString& fileName) {
  const QString stem = fileName.section(u'.', 0, 0);
  if (stem.isEmpty()) return stem;
  return stem.left(1) + stem.mid(1).toLower();
}

QString ExceptionBoxText(const QString& message) {
  if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
  return message;
}
