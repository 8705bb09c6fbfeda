/*
 * Reports a broken invariant and ends the process, and keeps the id of the engine's thread for the
 * main-thread check.
 */
#include "platform/engyn/core/Assert.hpp"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace Engyn::detail {

namespace {
// The default id belongs to no running thread and stands for "no engine runs".
std::atomic<std::thread::id> g_mainThread{};
}

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
  std::string text = std::string(file) + ":" + std::to_string(line) + ": assertion failed: " + condition +
                     ": " + message + "\n";
  std::fputs(text.c_str(), stderr);
  // Flushed first because abort need not flush streams.
  std::fflush(stderr);
  std::abort();
}

void SetMainThread(bool engineRunning) {
  g_mainThread.store(engineRunning ? std::this_thread::get_id() : std::thread::id{});
}

bool OnMainThread() {
  const std::thread::id main = g_mainThread.load();
  return main == std::thread::id{} || main == std::this_thread::get_id();
}

}  // namespace Engyn::detail
