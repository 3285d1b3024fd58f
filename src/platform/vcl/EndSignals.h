// The signals that ask a desktop program to end from outside its window: SIGTERM (the end of the
// session, kill), SIGHUP (the terminal or the session gone) and SIGINT (an interrupt typed in the
// terminal). The handler only writes a byte into a pipe; the main thread reads it through the
// event loop, where the program may save and ask as at any other close.
//
// Once taken, the signals stay taken until the process exits: after the instance has gone (the
// message loop has ended, the program is ending) a signal is still caught and changes nothing, so
// that no late or repeated request ends an ending program by the signal's default action. Each
// instance takes them again where their handling has been set back to the default since. The
// pipe lives as long as the process, so a handler never writes into a closed descriptor, nor into
// a number the process has since given to another file.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class EndSignals : public QObject {
 public:
  // From now until the object is destroyed, each arrival of one or more of the signals calls
  // `onEndRequested` on the main thread; a call may run inside the local event loop of an earlier
  // one. A signal the program was started ignoring (nohup, a background job) stays ignored.
  // SIGPIPE is caught and dropped, so that a write to a connection that broke (the display's
  // among them) fails with an error the writer handles instead of ending the process unsaved.
  // Signals that came before the instance, or after an earlier one had gone, are not requests to
  // it. Only one instance lives at a time.
  explicit EndSignals(std::function<void()> onEndRequested);
  // Stops the calls. The signals stay caught, and dropped, until the process exits.
  ~EndSignals() override;
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void Drain();

  std::function<void()> onEndRequested_;
  QSocketNotifier* notifier_ = nullptr;
};
