#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::CrossPromotion {

// An animated icon, carried by the campaign's icon bundle as its object "CrossPromoButton".
class CrossPromotionIconConfiguration : public Engyn::Object {
 public:
  // The bundle's description of "CrossPromoButton" and the one type it may hold.
  static constexpr const char* ObjectFile = "CrossPromoButton.json";
  static constexpr const char* TypeName = "CrossPromotionIconConfiguration";
  static constexpr size_t MaxTextures = 64;

  const std::vector<Engyn::Ref<Engyn::Texture2D>>& Textures() const { return _textures; }
  float FrameDelay() const { return _frameDelay; }
  float StartDelay() const { return _startDelay; }

  // From a downloaded bundle pack. The bundle is outside data: it may hold only the object's
  // description, of type CrossPromotionIconConfiguration, and the PNG pictures it names; anything
  // else, a picture that does not decode or a missing one makes it none, with `error` set.
  static std::shared_ptr<CrossPromotionIconConfiguration> FromBundle(std::span<const uint8_t> pack,
                                                                     std::string& error);

 private:
  std::vector<Engyn::Ref<Engyn::Texture2D>> _textures;
  float _frameDelay = 0.0333f;
  float _startDelay = 0.f;
};

}  // namespace Lanternfold::CrossPromotion
