#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/GenericRewardPopupController.hpp"
#include "platform/engyn/anim/TweenComponent.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;
class ResourcePool;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// One month chest on the calendar's bar: unreached (grey), reached (green, its animation playing,
// claimable) or claimed (faded, ticked). Claiming records the threshold and opens the reward popup
// that gives the pool.
class ChestMonthRewardController : public Engyn::Behaviour {
  ENGYN_TYPE(ChestMonthRewardController, (Engyn::Behaviour))
 public:
  // The services it is given at each Init (Services::Inject), all optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<ChestMonthRewardController>& d);
  enum class State : int32_t { NOT_REACHED = 0, REACHED = 1, CLAIMED = 2 };

  static constexpr const char* ReachedColor = "#89c327";
  static constexpr const char* NotReachedColor = "#E5E5E5";
  static constexpr float ClaimedAlpha = 0.2f;
  static constexpr const char* BadgeKey = "daily_puzzle_reward_title";
  static constexpr const char* TrackingCategory = "daily_puzzle";
  static constexpr const char* TrackingSubcategory = "month_milestone";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
    v("_chestImage", _chestImage);
    v("_chestAnimation", _chestAnimation);
    v("_chestNotReachedSprite", _chestNotReachedSprite);
    v("_chestReachedSprite", _chestReachedSprite);
    v("_genericRewardPopupPrefab", _genericRewardPopupPrefab);
    v("_numberLabel", _numberLabel);
    v("_tick", _tick);
  }

  using ClickAction = std::function<void(ChestMonthRewardController&)>;

  // Nothing when `rewardStar` is not one of the current month's thresholds.
  void Init(int32_t rewardStar, ClickAction onClick);
  void OnClickButtonChest();
  void Claim();
  // The first resource's amount, "0" without a pool.
  std::string GetResourceValue() const;
  // The first resource's type, GOLD without a pool.
  QPResourcesUtils::ResourceType GetResourceType() const;

  State RewardState() const { return _rewardState; }
  Engyn::RectTransform* RectTransform() const;
  int32_t RewardStar() const { return _rewardStar; }
  const std::shared_ptr<ResourcePool>& Pool() const { return _resourcePool; }
  const Engyn::Ref<Engyn::Button>& Button() const { return _button; }
  const Engyn::Ref<Engyn::Image>& ChestImage() const { return _chestImage; }
  const Engyn::Ref<Engyn::SceneObject>& Tick() const { return _tick; }
  const Engyn::Ref<Engyn::TweenComponent>& Animation() const { return _chestAnimation; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::Image> _chestImage;
  Engyn::Ref<Engyn::TweenComponent> _chestAnimation;
  Engyn::Ref<Engyn::Sprite> _chestNotReachedSprite;
  Engyn::Ref<Engyn::Sprite> _chestReachedSprite;
  Engyn::Ref<GenericRewardPopupController> _genericRewardPopupPrefab;
  Engyn::Ref<Engyn::TextLabel> _numberLabel;
  Engyn::Ref<Engyn::SceneObject> _tick;

  State _rewardState = State::NOT_REACHED;
  ClickAction _onClickAction;
  std::shared_ptr<ResourcePool> _resourcePool;
  int32_t _rewardStar = 0;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localization;
  // It holds the calendar this chest is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
};
