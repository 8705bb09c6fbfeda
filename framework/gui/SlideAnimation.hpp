#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "framework/utils/EaseType.hpp"
#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Moves the object just off one side of where it stands (or keeps it), then tweens its
// anchored position to the other end; ends after one frame.
class SlideAnimation : public UIViewAnimation {
 public:
  enum class PosType : int32_t { Left = 0, Right = 1, Top = 2, Down = 3, Center = 4 };

  SlideAnimation(float duration, PosType fromPos, PosType toPos, Utils::EaseType easeType,
                 std::optional<Engyn::AnimationCurve> easeCurve = std::nullopt)
      : _duration(duration),
        _fromPos(fromPos),
        _toPos(toPos),
        _easeType(easeType),
        _easeCurve(std::move(easeCurve)) {}

  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

  // The place of a position kind, from the current local position and the rectangle.
  static Engyn::Vector3 PositionOf(PosType type, const Engyn::RectTransform& rectTransform);

 private:
  float _duration;
  PosType _fromPos;
  PosType _toPos;
  Utils::EaseType _easeType;
  std::optional<Engyn::AnimationCurve> _easeCurve;
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
};
std::span<const Engyn::EnumName> EngynEnumNames(SlideAnimation::PosType*);

class SlideAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(SlideAnimationFactory, (UIViewAnimationFactory))
 public:
  float Duration = 0.f;
  SlideAnimation::PosType FromPos = SlideAnimation::PosType::Center;
  SlideAnimation::PosType ToPos = SlideAnimation::PosType::Center;
  Utils::EaseType EaseType = Utils::EaseType::Linear;
  Engyn::AnimationCurve EaseCurve = Engyn::AnimationCurve(std::vector<Engyn::Keyframe>{});

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Duration", Duration);
    v("FromPos", FromPos);
    v("ToPos", ToPos);
    v("EaseType", EaseType);
    v("EaseCurve", EaseCurve);
  }

  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
