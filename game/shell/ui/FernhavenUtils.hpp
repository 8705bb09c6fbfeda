#pragma once
#include <span>
#include <utility>
#include <vector>

#include "platform/engyn/core/Random.hpp"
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

// Helpers of the animal rescue screens, used beyond them too.
class Utils {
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

  // The class's generator, one per engine so each engine (each test's) starts clean; it draws
  // from the engine's seedable generator.
  class Rng {
   public:
    explicit Rng(Engyn::Engine&) {}
    // [0, maxExclusive).
    int Next(int maxExclusive) { return Engyn::Random::Range(0, maxExclusive); }
  };
  static Rng& rng() { return Engyn::Engine::Current().Module<Rng>(); }

  // An index drawn with a chance proportional to its weight; each draw is from what remains,
  // so a single weight (or the last) is taken without drawing. An empty list gives 0.
  static int GetRandomWeightedIndex(std::span<const int> weights);
  static int GetRandomWeightedIndex(const std::vector<int>& weights) {
    return GetRandomWeightedIndex(std::span<const int>(weights));
  }

  template <class T>
  static void FHShuffle(std::vector<T>& list) {
    auto n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = rng().Next(n);
      --n;
      using std::swap;
      swap(list[k], list[n]);
    }
  }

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
