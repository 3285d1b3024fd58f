#include "platform/vcl/EventGuard.h"

#include "platform/vcl/TApplication.h"

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    Application->HandleException();
  }
}
