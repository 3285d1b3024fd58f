// Work run on a thread of its own, owned by one object that waits for it before it ends. The
// program's threads only make it faster, so a thread the system cannot start costs only speed:
// the work then runs on the calling thread, at once. Every thread the program starts is started
// here.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class WorkThread {
 public:
  // Nothing to run.
  WorkThread() = default;
  // Starts `work` on a thread of its own, or runs it here when the system refuses a thread (a
  // std::system_error from the start). What the work throws is kept for Wait(). Any other failure
  // to start (memory) is thrown, with the work not run.
  explicit WorkThread(std::function<void()> work);
  WorkThread(WorkThread&& other) noexcept = default;
  // Waits for its own work first.
  WorkThread& operator=(WorkThread&& other) noexcept;
  // Waits for the work; what it threw is dropped.
  ~WorkThread();

  // Waits for the work to end, then throws what it threw (once).
  void Wait();
  // False when the work ran on the thread that made this object.
  bool RanOnItsOwnThread() const { return ownThread_; }
  // True once the work has ended (or when there is none): Wait() then returns at once.
  bool Finished() const { return !state_ || state_->finished; }

 private:
  void Join() noexcept;

  // The work and what it threw, on the heap, so that a move of this object does not move them
  // while the thread uses them.
  struct State {
    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<bool> finished{false};
    void Run() noexcept;
  };
  std::unique_ptr<State> state_;
  std::thread thread_;
  bool ownThread_ = false;
};

// For tests: while one lives, every thread start fails, after `allowed` more have gone through,
// with `error` (by default what the system throws when it can start no more threads).
class ThreadStartFailure {
 public:
  static std::exception_ptr SystemRefusal();

  explicit ThreadStartFailure(std::exception_ptr error = SystemRefusal(), int allowed = 0);
  ~ThreadStartFailure();
  ThreadStartFailure(const ThreadStartFailure&) = delete;
  ThreadStartFailure& operator=(const ThreadStartFailure&) = delete;

  // How many starts it has failed so far.
  int Failures() const;
};
