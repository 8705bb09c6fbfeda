#pragma once
#include <atomic>
#include <cstdint>

// When a saved record last changed: each change takes the next value of one counter shared by every
// record, so the newest of a set of stamps moves whenever any of them changes, also when a record is
// replaced by one that changed earlier. Lets the save's change check skip serialising an unchanged
// player.
class ChangeStamp {
 public:
  void Touch() { _value = Counter().fetch_add(1, std::memory_order_relaxed) + 1; }
  uint64_t Value() const { return _value; }

 private:
  static std::atomic<uint64_t>& Counter() {
    static std::atomic<uint64_t> counter{0};
    return counter;
  }
  uint64_t _value = 0;
};
