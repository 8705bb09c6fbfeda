#pragma once

// Checks an internal invariant: when `condition` is false, prints the condition and the message
// with the file and line, and aborts. On in every build but the benchmarks' (ENGYN_ASSERTS=0,
// which compiles the check out without running the condition), whatever NDEBUG says, so the
// builds the tests run check them. Faults of callers or data are exceptions, not assertions.
//   ENGYN_ASSERT(index < size, "the slot was reserved before");
#ifndef ENGYN_ASSERTS
#define ENGYN_ASSERTS 1
#endif
#if ENGYN_ASSERTS
#define ENGYN_ASSERT(condition, message)               \
  (static_cast<bool>(condition) ? static_cast<void>(0) \
                                : ::Engyn::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#else
#define ENGYN_ASSERT(condition, message) static_cast<void>(sizeof(static_cast<bool>(condition)))
#endif

// The engine's entry points are main-thread only: this asserts that the caller is on the thread
// of the running engine (any thread passes while no engine runs).
#define ENGYN_ASSERT_MAIN_THREAD() \
  ENGYN_ASSERT(::Engyn::detail::OnMainThread(), "engine calls are made on the engine's own thread")

namespace Engyn::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
// Set by the engine while it runs: the thread that made it is the main thread.
void SetMainThread(bool engineRunning);
bool OnMainThread();
}  // namespace Engyn::detail
