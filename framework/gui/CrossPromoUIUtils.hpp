#pragma once
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Lanternfold::CrossPromotion {

class CrossPromoUIUtils {
 public:
  static constexpr Engyn::Vector2 SpritePivot{0.5f, 0.5f};
  // The image shows the whole picture; without a picture it is left as the template has it.
  static void SetImage(const Engyn::Ref<Engyn::Image>& image, const Engyn::Ref<Engyn::Texture2D>& picture);
};

}  // namespace Lanternfold::CrossPromotion
