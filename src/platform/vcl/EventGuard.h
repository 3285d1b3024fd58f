// The barrier between the Qt event loop and the application's handlers: an exception that leaves
// a handler run for a user's action is shown by the application's handler and goes no further.
#pragma once

#include <functional>

void RunGuarded(const std::function<void()>& handler);
