// std::mutex and std::condition_variable for building GoogleTest with mingw-w64's win32
// thread model, whose GCC 12 library has neither. GoogleTest needs them only for a helper of
// its own thread tests; our tests run on one thread, so a yielding spin lock is enough.
// Forced into every translation unit that sees GoogleTest's headers (see KestrovaTesting.cmake).
#pragma once

#if defined(__cplusplus) && defined(__MINGW32__)
#include <bits/c++config.h>
#if !defined(_GLIBCXX_HAS_GTHREADS)

#include <atomic>
#include <mutex>
#include <thread>

namespace std {

class mutex {
 public:
  mutex() = default;
  mutex(const mutex&) = delete;
  mutex& operator=(const mutex&) = delete;
  void lock() {
    while (locked_.test_and_set(memory_order_acquire)) this_thread::yield();
  }
  bool try_lock() { return !locked_.test_and_set(memory_order_acquire); }
  void unlock() { locked_.clear(memory_order_release); }

 private:
  atomic_flag locked_ = ATOMIC_FLAG_INIT;
};

// Waiting polls its predicate, which a condition variable is allowed to do.
class condition_variable {
 public:
  void notify_one() {}
  void notify_all() {}
  template <typename Predicate>
  void wait(unique_lock<mutex>& lock, Predicate ready) {
    while (!ready()) {
      lock.unlock();
      this_thread::yield();
      lock.lock();
    }
  }
};

}  // namespace std

#endif  // !_GLIBCXX_HAS_GTHREADS
#endif  // __cplusplus && __MINGW32__
