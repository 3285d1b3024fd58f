#include "platform/vcl/EventGuard.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/TApplication.h"

void RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (...) {
    Application->ShowException(Exception(QString()));
  }
}
