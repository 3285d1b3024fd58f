// The signals that ask a desktop program to end from outside its window: SIGTERM (the end of the
// session, kill), SIGHUP (the terminal or the session gone) and SIGINT (an interrupt typed in the
// terminal). The handler only writes a byte into a pipe; the main thread reads it through the
// event loop, where the program may save and ask as at any other close.
#pragma once

#include <QObject>
#include <csignal>
#include <functional>
#include <vector>

class QSocketNotifier;

class EndSignals : public QObject {
 public:
  // From now until the object is destroyed, each arrival of one or more of the signals calls
  // `onEndRequested` on the main thread; a call may run inside the local event loop of an earlier
  // one. A signal the program was started ignoring (nohup, a background job) stays ignored.
  // SIGPIPE is caught and dropped meanwhile, so that a write to a connection that broke (the
  // display's among them) fails with an error the writer handles instead of ending the process
  // unsaved. Only one instance lives at a time.
  explicit EndSignals(std::function<void()> onEndRequested);
  // Gives every signal back the handling it had before.
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void Drain();

  struct Previous {
    int signal;
    struct sigaction action;
  };

  std::function<void()> onEndRequested_;
  int pipe_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  std::vector<Previous> previous_;
};
