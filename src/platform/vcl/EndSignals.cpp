#include "platform/vcl/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <utility>

namespace {

// The pipe's writing end, read by the handler: a lock-free atomic is safe to read in a signal
// handler. Set once, before any handler is installed, and never closed: a handler may run on any
// thread at any time until the process exits.
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);
// The reading end, for the process's life too.
int g_readEnd = -1;

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Only async-signal-safe calls: write(2), and errno kept for the code the signal interrupted. A
// full pipe already holds a request that has not been read, so a failed write loses nothing.
extern "C" void NoteEndSignal(int) {
  const int saved = errno;
  const int fd = g_writeEnd.load(std::memory_order_relaxed);
  if (fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
  }
  errno = saved;
}

// A caught signal, unlike an ignored one, is set back to the default in a program this one
// starts, which then ends on a broken pipe as programs expect.
extern "C" void DropBrokenPipe(int) {}

// Takes `signal` unless it is ignored (the program was started so: nohup, a background job) or
// taken already; a handling set back to the default since an earlier run is taken again.
void Install(int signal, void (*handler)(int)) {
  struct sigaction previous {};
  if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN ||
      previous.sa_handler == handler)
    return;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

// Makes the pipe once per process; false when there is none.
bool MakePipe() {
  static const bool made = [] {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
      // Without the pipe the signals keep their default handling: they end the program unsaved,
      // as before, rather than being lost.
      std::perror("the program's end signals");
      return false;
    }
    g_readEnd = ends[0];
    g_writeEnd.store(ends[1]);
    return true;
  }();
  return made;
}

// Installs the handlers, at every run: something between runs may have set one back to its
// default, which would end the program unsaved. False when there is no pipe.
bool TakeSignals() {
  if (!MakePipe()) return false;
  for (const int signal : kEndSignals) Install(signal, NoteEndSignal);
  Install(SIGPIPE, DropBrokenPipe);
  return true;
}

// Reads every byte waiting; true when there was one.
bool EmptyPipe() {
  char bytes[64];
  bool any = false;
  while (::read(g_readEnd, bytes, sizeof bytes) > 0) any = true;
  return any;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEndRequested)
    : onEndRequested_(std::move(onEndRequested)) {
  if (!TakeSignals()) return;
  // What came while nobody listened asked nothing of this run.
  EmptyPipe();
  notifier_ = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
}

EndSignals::~EndSignals() {
  delete notifier_;
}

// Every byte waiting is read first: signals that came together are one request, and a request
// that arrives while this one is being carried out finds the pipe empty of the earlier bytes.
void EndSignals::Drain() {
  if (EmptyPipe() && onEndRequested_) onEndRequested_();
}
