// Letter clicks in the program's own window, started by bench_whole_process as a process of its
// own: the program's whole start-up on the data set in DIR (as the reader starts it, every window
// made), then the click on the free area, then CLICKS clicks on the letter at LETTER of the letter
// list, each a mouse press and release delivered to the list where the letter stands, each after
// the same pause with nothing left to do. Started on the display the platform names
// (QT_QPA_PLATFORM; offscreen when unset).
//
//   bench_letter_clicks DIR LETTER CLICKS
//
// Writes to standard output the peak resident size when the start-up is over (every window made
// and the message loop waiting for the reader), then a line for each click: the time from the
// press to the main window drawn with the letter's first entry, the frame taken by the display
// server, and the rows of the selection then shown.
//
//   start_up_peak_kib N
//   click_ms T rows R   (once per click)
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/StartUp.h"
#include "dialogs/FindDialog.h"
#include "dialogs/ReferenceWindow.h"
#include "dialogs/RichTextWindow.h"
#include "main_window/MainWindow.h"
#include "platform/vcl/ModalSeam.h"

namespace {

// The pause before each click: the reader's clicks come seconds apart, each into a program with
// nothing left to do.
constexpr int kPauseMs = 500;
constexpr int kGiveUpMs = 120000;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::fflush(stdout);
  std::_Exit(1);
}

long PeakKiB() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toLong();
  return -1;
}

class ClickingApplication : public QApplication {
 public:
  ClickingApplication(int& argc, char** argv, int letter, int clicks)
      : QApplication(argc, argv), letter_(letter), clicks_(clicks) {
    QTimer::singleShot(kGiveUpMs, [] { Fail("the clicks were not over in time"); });
    // The start-up is over when the program's message loop first waits for the reader: the
    // windows made after the first frame exist by then.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
              if (startedUp_ || QThread::currentThread()->loopLevel() < 1) return;
              startedUp_ = true;
              if (!Form1 || !Form2 || !Form3 || !Form4) Fail("a window of the start-up is missing");
              std::printf("start_up_peak_kib %ld\n", PeakKiB());
              QTimer::singleShot(kPauseMs, [this] {
                Form1->FreeAreaClicked();
                QTimer::singleShot(kPauseMs, [this] { Click(); });
              });
            });
  }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool paint = event->type() == QEvent::Paint && receiver->isWidgetType();
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    if (paint && awaitingFrame_ && static_cast<QWidget*>(receiver)->window() == Form1->Widget())
      painted_ = true;
    // The outermost event has returned: the frame has been handed to the platform.
    if (painted_ && depth_ == 0) Drawn();
    return result;
  }

 private:
  void Click() {
    auto* list = static_cast<QListView*>(Form1->ListBox1->Widget());
    const QModelIndex item = list->model()->index(letter_, 0);
    if (!item.isValid() || !list->isVisible()) Fail("the letter is not shown");
    const QPoint at = list->visualRect(item).center();
    QWidget* target = list->viewport();
    const QPointF global = target->mapToGlobal(QPointF(at));
    start_ = std::chrono::steady_clock::now();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    awaitingFrame_ = true;
  }

  void Drawn() {
    // A round trip to the display server: the frame's requests have reached it.
    QGuiApplication::sync();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count();
    awaitingFrame_ = painted_ = false;
    if (!Form1->ADODataSet1->Active() || Form1->ADODataSet1->RecNo() != 1)
      Fail("the letter's first entry is not shown");
    for (const auto& message : boxes_.Messages)
      if (message.Kind == TMessageKind::Error) Fail(qPrintable(message.Text));
    std::printf("click_ms %.3f rows %d\n", ms, Form1->ADODataSet1->RecordCount());
    if (++done_ == clicks_) {
      std::fflush(stdout);
      std::_Exit(0);
    }
    QTimer::singleShot(kPauseMs, [this] { Click(); });
  }

  // A box the program shows is answered at once; an error box fails the run.
  TModalScript boxes_;
  int letter_;
  int clicks_;
  int done_ = 0;
  int depth_ = 0;
  bool startedUp_ = false;
  bool awaitingFrame_ = false;
  bool painted_ = false;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_letter_clicks DIR LETTER CLICKS\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int letter = std::atoi(argv[2]);
  const int clicks = std::atoi(argv[3]);
  if (clicks < 1) return 2;
  ClickingApplication app(argc, argv, letter, clicks);
  if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) return 2;
  RunTavrine();
  // The run ends after the last click; reaching here means the program ended before.
  std::fprintf(stderr, "the program ended before the clicks were over\n");
  return 1;
}
