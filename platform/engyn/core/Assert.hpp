#pragma once

// Checks an internal invariant in debug builds: when `condition` is false, prints the message
// with the place and aborts. Release builds compile the check out (the condition is not run).
// Faults of callers or data are exceptions, not assertions.
//   ENGYN_ASSERT(index < size, "the slot was reserved before");
#ifdef NDEBUG
#define ENGYN_ASSERT(condition, message) static_cast<void>(sizeof(static_cast<bool>(condition)))
#else
#define ENGYN_ASSERT(condition, message)               \
  (static_cast<bool>(condition) ? static_cast<void>(0) \
                                : ::Engyn::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace Engyn::detail {
[[noreturn]] void AssertFailed(const char* condition, const char* message, const char* file, int line);
}
