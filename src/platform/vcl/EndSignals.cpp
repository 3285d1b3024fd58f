#include "platform/vcl/EndSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <utility>

namespace {

// The pipe's writing end, read by the handler: a lock-free atomic is safe to read in a signal
// handler, and -1 tells a handler that outlives its instance to do nothing.
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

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

}  // namespace

EndSignals::EndSignals(std::function<void()> onEndRequested)
    : onEndRequested_(std::move(onEndRequested)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
    // Without the pipe the signals keep their default handling: they end the program unsaved, as
    // before, rather than being lost.
    std::perror("the program's end signals");
    return;
  }
  notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
  g_writeEnd.store(pipe_[1]);

  const auto install = [this](int signal, void (*handler)(int)) {
    struct sigaction previous {};
    if (::sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(signal, &action, nullptr) == 0) previous_.push_back({signal, previous});
  };
  for (const int signal : kEndSignals) install(signal, NoteEndSignal);
  install(SIGPIPE, DropBrokenPipe);
}

EndSignals::~EndSignals() {
  g_writeEnd.store(-1);
  for (const Previous& previous : previous_)
    ::sigaction(previous.signal, &previous.action, nullptr);
  delete notifier_;
  for (const int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

// Every byte waiting is read first: signals that came together are one request, and a request
// that arrives while this one is being carried out finds the pipe empty of the earlier bytes.
void EndSignals::Drain() {
  char bytes[64];
  bool requested = false;
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) requested = true;
  if (requested && onEndRequested_) onEndRequested_();
}
