#include "platform/vcl/TApplication.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <exception>

#include "platform/rtl/Exceptions.h"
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

void TApplication::Run() {
  if (!mainForm_ || terminated_) return;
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
