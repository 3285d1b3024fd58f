/*
 * Counts the handlers that are running and passes any exception escaping one to the application's
 * exception handler.
 */
#include "platform/vcl/EventGuard.h"

#include "platform/vcl/TApplication.h"

namespace {

int g_running = 0;

struct Running {
  Running() { ++g_running; }
  ~Running() { --g_running; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
};

}  // namespace

void RunGuarded(const std::function<void()>& handler) {
  // The count drops again on every exit, a thrown exception included.
  const Running running;
  try {
    handler();
  } catch (...) {
    Application->HandleException();
  }
}

bool HandlerRunning() {
  return g_running > 0;
}
