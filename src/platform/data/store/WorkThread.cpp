#include "platform/data/store/WorkThread.h"

#include <mutex>
#include <system_error>
#include <utility>

namespace {

// The failure a test has asked for, if any.
struct StartFailure {
  std::mutex mutex;
  bool active = false;
  int allowed = 0;
  int failures = 0;
  std::exception_ptr error;
};

StartFailure& TestFailure() {
  static StartFailure failure;
  return failure;
}

// The one place a thread is started.
template <class Body>
std::thread StartThread(Body body) {
  StartFailure& failure = TestFailure();
  {
    std::lock_guard lock(failure.mutex);
    if (failure.active && failure.allowed-- <= 0) {
      ++failure.failures;
      std::rethrow_exception(failure.error);
    }
  }
  return std::thread(std::move(body));
}

}  // namespace

WorkThread::WorkThread(std::function<void()> work) : state_(std::make_unique<State>()) {
  state_->work = std::move(work);
  // The state lives until the thread is joined: only its owner frees it, after Join().
  try {
    thread_ = StartThread([state = state_.get()] { state->Run(); });
    ownThread_ = true;
  } catch (const std::system_error&) {
    state_->Run();
  }
}

// The work's own objects (what its lambda holds) go on the thread that ran it.
void WorkThread::State::Run() noexcept {
  try {
    work();
  } catch (...) {
    error = std::current_exception();
  }
  work = nullptr;
  finished = true;
}

WorkThread& WorkThread::operator=(WorkThread&& other) noexcept {
  if (this != &other) {
    Join();
    state_ = std::move(other.state_);
    thread_ = std::move(other.thread_);
    ownThread_ = other.ownThread_;
  }
  return *this;
}

WorkThread::~WorkThread() {
  Join();
}

void WorkThread::Join() noexcept {
  // A thread joined by its owner is never itself, so join() has nothing to refuse.
  if (thread_.joinable()) thread_.join();
}

void WorkThread::Wait() {
  Join();
  if (state_ && state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
}

std::exception_ptr ThreadStartFailure::SystemRefusal() {
  return std::make_exception_ptr(
      std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)));
}

ThreadStartFailure::ThreadStartFailure(std::exception_ptr error, int allowed) {
  StartFailure& failure = TestFailure();
  std::lock_guard lock(failure.mutex);
  failure.active = true;
  failure.allowed = allowed;
  failure.failures = 0;
  failure.error = std::move(error);
}

ThreadStartFailure::~ThreadStartFailure() {
  StartFailure& failure = TestFailure();
  std::lock_guard lock(failure.mutex);
  failure.active = false;
  failure.error = nullptr;
}

int ThreadStartFailure::Failures() const {
  StartFailure& failure = TestFailure();
  std::lock_guard lock(failure.mutex);
  return failure.failures;
}
