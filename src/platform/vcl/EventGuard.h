// The barrier between the Qt event loop and the application's handlers: an exception that leaves
// a handler run for a user's action is shown by the application's handler and goes no further.
#pragma once

#include <functional>

void RunGuarded(const std::function<void()>& handler);

// Whether a handler is running: one that waits in a local event loop (a modal window, an answer
// from another program) is still halfway through its step.
bool HandlerRunning();
