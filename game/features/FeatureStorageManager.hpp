#pragma once
#include <string>

#include "game/model/PlayerSectionStorage.hpp"
#include "platform/engyn/core/Object.hpp"

// A live-ops feature's player data, as far as the save goes: its section kept as read.
class FeatureStorageManager : public Engyn::Object, public PlayerSectionStorage {
 public:
  static constexpr const char* WrennaKey = "feed_wrenna";
  static constexpr const char* TriviaKey = "trivia";
  explicit FeatureStorageManager(std::string key) : PlayerSectionStorage(std::move(key)) {}
};
