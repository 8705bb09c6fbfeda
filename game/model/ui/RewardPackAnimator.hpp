/*
 * Declares the box's animation states and the references they work on. The skeleton, skin, open
 * position and reward widget come from the template through Fields, though the widget can also be
 * supplied later by SetDailyRewardResourceView. Callers run Init, then PlayIdle, then
 * PlayHighlight or PlayOutro.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

class RewardsWidgetView;

// A gift box: it bounces while waiting, opens to let its reward fly out, or fades away.
class RewardPackAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(RewardPackAnimator, (Engyn::Behaviour))
 public:
  // The numbers are the ones paired with the names in EngynEnumNames, so the two lists must change
  // together.
  enum class GiftSkin : int32_t { BlueBox = 0, GreenBox = 1, YellowBox = 2 };

  static constexpr const char* SkeletonDataPath = "Gift/Gifts_SkeletonData";
  static constexpr const char* IdleAnimation = "idle";
  static constexpr const char* OpenAnimation = "openning";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_giftSkeleton", _giftSkeleton);
    v("_giftSkin", _giftSkin);
    v("_openGiftPosition", _openGiftPosition);
    v("_rewardsWidget", _rewardsWidget);
  }

  static const char* SkinName(GiftSkin skin);

  // Raised when the highlight ends, or straight away when there is no skeleton.
  Engyn::Event<> OnHighlightCompleted;

  void Init(float delayMultiplier);
  void PlayIdle();
  void PlayHighlight();
  void PlayOutro();
  void StopAnimation();
  // Hides the reward and lets this box's skeleton data and picture go; other boxes showing the
  // same data keep it.
  void Hide();
  // Has to be called before PlayHighlight, which copies the reference while building its sequence.
  void SetDailyRewardResourceView(const Engyn::Ref<RewardsWidgetView>& view) { _rewardsWidget = view; }

  const Engyn::Ref<Engyn::SkeletonGraphic>& GiftSkeleton() const { return _giftSkeleton; }
  const Engyn::Ref<RewardsWidgetView>& RewardsWidget() const { return _rewardsWidget; }
  const std::shared_ptr<Engyn::tween::Sequence>& Animation() const { return _animation; }
  GiftSkin Skin() const { return _giftSkin; }
  // Only stores the value; the skeleton takes the new skin at the next Init.
  void SetSkin(GiftSkin skin) { _giftSkin = skin; }

 protected:
  void OnDestroy() override;

 private:
  void AppendFadeOut(Engyn::tween::Sequence& seq);

  Engyn::Ref<Engyn::SkeletonGraphic> _giftSkeleton;
  GiftSkin _giftSkin = GiftSkin::BlueBox;
  Engyn::Ref<Engyn::Transform> _openGiftPosition;
  Engyn::Ref<RewardsWidgetView> _rewardsWidget;
  // The current sequence, or null when none was started or the last was stopped. A sequence that
  // ran to its end stays here until then.
  std::shared_ptr<Engyn::tween::Sequence> _animation;
  // Scales only the wait before each idle bounce, not the bounce itself.
  float _delayMultiplier = 1.f;
};
// The pointer parameter is never read; it only selects the overload for this enum.
std::span<const Engyn::EnumName> EngynEnumNames(RewardPackAnimator::GiftSkin*);
