#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::LoginButtons {

// The look of a provider's sign-in button: white, white with a black border, or black, with
// square or rounded corners. The object has two child images, "Background" and "Border", and
// one text label.
class LoginButtonStyle : public Engyn::Behaviour {
  ENGYN_TYPE(LoginButtonStyle, (Engyn::Behaviour))
 public:
  enum class Style : int32_t { White = 0, WhiteWithBlackBorder = 1, Black = 2 };
  friend std::span<const Engyn::EnumName> EngynEnumNames(Style*) {
    static const Engyn::EnumName names[] = {{"White", 0}, {"WhiteWithBlackBorder", 1}, {"Black", 2}};
    return names;
  }
  static constexpr const char* BackgroundName = "Background";
  static constexpr const char* BorderName = "Border";
  static constexpr const char* MissingImagesText = "Couldn't find the images";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_style", _style);
    v("_roundedCorners", _roundedCorners);
    v("_circleSprite", _circleSprite);
  }

  void ApplyStyle();

  Style GetStyle() const { return _style; }
  void SetStyle(Style style) { _style = style; }
  bool RoundedCorners() const { return _roundedCorners; }
  void SetRoundedCorners(bool rounded) { _roundedCorners = rounded; }
  const Engyn::Ref<Engyn::Sprite>& CircleSprite() const { return _circleSprite; }
  void SetCircleSprite(Engyn::Ref<Engyn::Sprite> sprite) { _circleSprite = std::move(sprite); }

 protected:
  void Start() override { ApplyStyle(); }

 private:
  Style _style = Style::White;
  bool _roundedCorners = false;
  Engyn::Ref<Engyn::Sprite> _circleSprite;
};

}  // namespace Lanternfold::LoginButtons
