// Work over a range of indexes split into slices run on the machine's cores.
#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

// Runs work(begin, end) over [0, count) in slices of at least `minSlice` indexes, one per core;
// a small count stays on the calling thread. Every slice runs to its end or its exception; the
// first exception (in slice order) is then rethrown to the caller, never ending the process.
template <class Work>
void ForSlices(size_t count, Work work, size_t minSlice = 4096) {
  const size_t threads = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                          count / std::max<size_t>(minSlice, 1));
  if (threads <= 1) {
    work(size_t{0}, count);
    return;
  }
  const size_t slice = (count + threads - 1) / threads;
  std::vector<std::exception_ptr> errors(threads);
  std::vector<std::thread> pool;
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
    work(size_t{0}, std::min(count, slice));
  } catch (...) {
    errors[0] = std::current_exception();
  }
  for (std::thread& t : pool) t.join();
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}
