#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/engyn/core/Object.hpp"

// One picture a player may show, from its unlock level on.
class AvatarModel : public Engyn::Object {
 public:
  AvatarModel(std::string id, std::string texture, int32_t unlockLevel)
      : Id(std::move(id)), Texture(std::move(texture)), UnlockLevel(unlockLevel) {}

  std::string Id;
  std::string Texture;
  int32_t UnlockLevel = 0;
};
