#pragma once
#include <string>

#include "game/model/PlayerSectionStorage.hpp"
#include "platform/engyn/core/Object.hpp"

// A feature's section of the save kept as read, until the feature binds its own storage manager:
// a save then loses nothing of it.
class KeptFeatureSection : public Engyn::Object, public PlayerSectionStorage {
 public:
  explicit KeptFeatureSection(std::string key) : PlayerSectionStorage(std::move(key)) {}
};
