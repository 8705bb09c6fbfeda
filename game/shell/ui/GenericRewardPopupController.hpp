#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/model/ui/RewardPackAnimator.hpp"
#include "game/model/ui/RewardPackController.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class PlayerModel;
class ResourcePool;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// A popup that gives one reward pool: a badge, an optional title and subtitle, a gift box that
// opens by itself once the popup is shown, the pool, and a collect button. The pool is given
// once: on collect, or else when the popup leaves the stack or is destroyed, so a back key or a
// restart never loses a reward already recorded as claimed.
class GenericRewardPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GenericRewardPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr float _kCollectButtonApparitionDuration = 0.2f;
  static constexpr float _kCollectButtonDisappearDuration = 0.3f;
  static constexpr float kBoxChoiceDelay = 0.4f;
  static constexpr float kHideOnRewardDuration = 0.3f;
  static constexpr const char* SelectSound = "sfx_daily_reward_select";
  static constexpr const char* CollectShownSound = "sfx_daily_reward_collect";
  static constexpr const char* CollectSound = "btn_main";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_collectButton", _collectButton);
    v("_collectButtonCanvasGroup", _collectButtonCanvasGroup);
    v("_badgeText", _badgeText);
    v("_title", _title);
    v("_subtitle", _subtitle);
    v("_rewardsWidget", _rewardsWidget);
    v("_rewardPack", _rewardPack);
    v("_choiceButton", _choiceButton);
    v("_hideOnReward", _hideOnReward);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnCollect", &GenericRewardPopupController::OnCollect);
  }

  struct Data {
    std::shared_ptr<ResourcePool> Pool;
    std::string BadgeText;
    std::string Title;     // empty: hidden
    std::string Subtitle;  // empty: hidden
    std::function<void()> OnClaimed;
    std::string TrackingCategory;
    std::string TrackingSubcategory;
    std::string ItemReference;
  };

  void SetData(Data data);
  void ChangeBoxVisual(RewardPackAnimator::GiftSkin skin);
  // The collect step: gives the pool (once) at once, shrinks the button, then runs the
  // on-claimed action, plays "btn_main", closes and hides the box.
  void OnCollect();

  bool Given() const { return _given; }
  bool BoxChosen() const { return _boxChosen; }
  RewardPackAnimator::GiftSkin BoxVisual() const { return _skin; }
  const Data& GetData() const { return _data; }
  const Engyn::Ref<Engyn::Button>& CollectButton() const { return _collectButton; }
  const Engyn::Ref<RewardPackController>& ChoiceButton() const { return _choiceButton; }
  // The services the popup is given at its load or its collect (Services::Inject), optional.
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<GenericRewardPopupController>& d);

 protected:
  void OnLoad() override;
  void OnAppeared() override;
  void OnDisappeared() override;
  void OnDestroy() override;

 private:
  void Give();
  void Claimed();
  void ChooseBox();
  void OnBoxHighlighted(int index);
  void FinishCollect();

  Engyn::Ref<Engyn::Button> _collectButton;
  Engyn::Ref<Engyn::CanvasGroup> _collectButtonCanvasGroup;
  Engyn::Ref<Engyn::TextLabel> _badgeText;
  Engyn::Ref<Engyn::TextLabel> _title;
  Engyn::Ref<Engyn::TextLabel> _subtitle;
  Engyn::Ref<RewardsWidgetView> _rewardsWidget;
  Engyn::Ref<RewardPackAnimator> _rewardPack;
  Engyn::Ref<RewardPackController> _choiceButton;
  Engyn::Ref<Engyn::CanvasGroup> _hideOnReward;
  Data _data;
  RewardPackAnimator::GiftSkin _skin = RewardPackAnimator::GiftSkin::BlueBox;
  Engyn::Subscription _highlightSubscription;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  bool _given = false;
  bool _claimed = false;
  bool _closing = false;
  bool _boxChosen = false;
};
