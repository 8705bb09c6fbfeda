#pragma once
#include <cstdint>

#include "game/model/RawPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// The player's lives data. This build's lives never run out, so the section is kept as read.
class LivesModel : public Engyn::Object {
 public:
  static constexpr const char* kLastRefillKey = "last_refill_ts";

  LivesModel() = default;
  explicit LivesModel(RawPlayerSection section) : Section(std::move(section)) {}

  // The time of the last refill; 0 without one.
  int64_t LastRefillTimestamp() const;

  RawPlayerSection Section;
};
