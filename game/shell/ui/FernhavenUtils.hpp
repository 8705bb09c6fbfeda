#pragma once
#include <span>
#include <utility>
#include <vector>

#include "game/shell/FernhavenRandom.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Camera;
class Canvas;
class Sprite;
class Texture2D;
}  // namespace Engyn

namespace Fernhaven {

// Helpers of the animal rescue screens, used beyond them too; the draws are RandomUtils'.
class Utils : public RandomUtils {
 public:
  static constexpr const char* ANIMATOR_DEFAULT_STATE = "Default";
  static constexpr const char* ANIMATOR_HIGHLIGHT_STATE = "Highlight";
  static constexpr const char* ANIMATOR_APPEAR_STATE = "Appear";
  static constexpr const char* ANIMATOR_DISAPPEAR_STATE = "Disappear";
  static constexpr const char* TOAST_MESSAGE_TEMPLATE = "ToastMessageItem";
  static constexpr const char* TOAST_MESSAGE_ARROW_TEMPLATE = "ToastMessageItem2";
  static constexpr const char* DEFAULT_HOME_SCREEN = "homescreen";
  static constexpr int DEFAULT_SCREEN_HEIGHT = 2436;
  static constexpr int DEFAULT_SCREEN_WIDTH = 1125;

  // The first index of `value`, -1 when absent.
  template <class T>
  static int GetIndex(const std::vector<T>& list, const T& value) {
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == value) return static_cast<int>(i);
    return -1;
  }

  // The sprite's own texture when it spans the texture's width, else a copy of its rectangle.
  static Engyn::Ref<Engyn::Texture2D> TextureFromSprite(const Engyn::Ref<Engyn::Sprite>& sprite);

  // The width in canvas units of a canvas scaled to the reference height.
  static float GetCanvasWidth();

  // A world position seen by `camera`, as the world position of the same point on the canvas.
  static Engyn::Vector3 WorldToUISpace(const Engyn::Canvas& parentCanvas, const Engyn::Camera* camera,
                                       const Engyn::Vector3& worldPos);

  // Starts bringing the picture bundle of the animal being rescued onto the device, unless
  // there is none or it is there already.
  static void PreloadCurrentAnimalImage();
};

}  // namespace Fernhaven
