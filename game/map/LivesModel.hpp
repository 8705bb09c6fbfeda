#pragma once
#include <cstdint>

#include "game/model/RawPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// The player's lives data: the time from which the next refill is counted. The lives themselves
// are the wallet's "lives". Keys of the section that this build does not know are kept as read.
class LivesModel : public Engyn::Object {
 public:
  static constexpr const char* kLastRefillKey = "last_refill_ts";

  LivesModel() = default;
  explicit LivesModel(RawPlayerSection section);

  // Seconds since 1970; 0 without one.
  int64_t LastRefillTimestamp() const { return _lastRefillTimestamp; }
  void SetLastRefillTimestamp(int64_t timestamp) { _lastRefillTimestamp = timestamp; }

  RawPlayerSection Section;

 private:
  int64_t _lastRefillTimestamp = 0;
};
