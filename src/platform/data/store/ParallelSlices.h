// Work over a range of indexes split into slices run on the machine's cores.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

#include "platform/data/store/WorkThread.h"

// Runs work(begin, end) over [0, count) in slices of at least `minSlice` indexes, one per core;
// a small count stays on the calling thread, and so does a slice no thread can be started for.
// Every slice runs to its end or its exception, and every thread is joined; the first exception
// (in slice order; a failure to start a thread first of all) is then rethrown to the caller.
template <class Work>
void ForSlices(size_t count, Work work, size_t minSlice = 4096) {
  const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                          count / std::max<size_t>(minSlice, 1));
  if (threads <= 1) {
    work(size_t{0}, count);
    return;
  }
  const size_t slice = (count + threads - 1) / threads;
  // The slot of each slice's exception, and the slots of the threads, are made before any thread
  // starts; they outlive `pool`, whose end joins the threads.
  std::vector<std::exception_ptr> errors(threads);
  std::exception_ptr startError;
  std::vector<WorkThread> pool;
  pool.reserve(threads - 1);
  try {
    size_t index = 1;
    for (size_t begin = slice; begin < count; begin += slice, ++index) {
      pool.emplace_back([&work, &errors, begin, index, end = std::min(count, begin + slice)] {
        try {
          work(begin, end);
        } catch (...) {
          errors[index] = std::current_exception();
        }
      });
    }
  } catch (...) {
    startError = std::current_exception();
  }
  if (!startError) {
    try {
      work(size_t{0}, std::min(count, slice));
    } catch (...) {
      errors[0] = std::current_exception();
    }
  }
  pool.clear();
  if (startError) std::rethrow_exception(startError);
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}
