// The moment a start-up is over for its reader: the first frame of a window drawn after a
// condition holds (the first entry loaded, or nothing for an empty window). The application
// object watches every event: once a widget of the window has been painted under the
// condition and the outermost event has returned (the frame is then handed to the platform),
// it waits for the display server to have taken it and ends the process at once, so that the
// timing from outside runs from the process's start to that frame.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>

class FirstFrameApplication : public QApplication {
 public:
  static constexpr int kGiveUpMs = 60000;

  // `window` gives the window to watch (null while it does not exist yet); `ready` says whether
  // a frame drawn now shows what the start-up is for.
  FirstFrameApplication(int& argc, char** argv, std::function<QWidget*()> window,
                        std::function<bool()> ready)
      : QApplication(argc, argv), window_(std::move(window)), ready_(std::move(ready)) {
    // A start-up that never gets there (an error box nobody answers) fails instead of hanging.
    QTimer::singleShot(kGiveUpMs, [] {
      std::fputs("no frame drawn in time\n", stderr);
      std::_Exit(1);
    });
  }

  bool notify(QObject* receiver, QEvent* event) override {
    const bool paint = event->type() == QEvent::Paint && receiver->isWidgetType();
    ++depth_;
    const bool result = QApplication::notify(receiver, event);
    --depth_;
    if (paint && !drawn_) {
      QWidget* window = window_();
      drawn_ = window && static_cast<QWidget*>(receiver)->window() == window && ready_();
    }
    if (drawn_ && depth_ == 0) {
      // A round trip to the display server: the frame's requests have reached it.
      QGuiApplication::sync();
      std::fflush(stdout);
      std::_Exit(0);
    }
    return result;
  }

 private:
  std::function<QWidget*()> window_;
  std::function<bool()> ready_;
  int depth_ = 0;
  bool drawn_ = false;
};
