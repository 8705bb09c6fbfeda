#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/engyn/core/Object.hpp"

namespace Engyn {
class Texture2D;
template <class T>
class Ref;
}  // namespace Engyn

// One picture a player may show, from its unlock level on.
class AvatarModel : public Engyn::Object {
 public:
  static constexpr const char* kAvatarsFolder = "Avatars/";

  AvatarModel(std::string id, std::string texture, int32_t unlockLevel, bool unlockBySubscription = false)
      : Id(std::move(id)),
        Texture(std::move(texture)),
        UnlockLevel(unlockLevel),
        UnlockBySubscription(unlockBySubscription) {}

  // The picture "Avatars/" + Texture of the built-in resources, looked up on every call; none
  // when missing.
  Engyn::Ref<Engyn::Texture2D> GetTexture() const;

  std::string Id;
  std::string Texture;
  int32_t UnlockLevel = 0;
  // Offered only while the subscription perks are on.
  bool UnlockBySubscription = false;
};
