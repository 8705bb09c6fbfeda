/*
 * Declares the part of an achievement row that shows a goal's reward and lets the player claim it.
 * CreateVisuals receives the row's data, Fields and Methods register the object references and the
 * click handler by name, and ClaimReward tells by its result whether a claim took place. The
 * reward and the widgets showing it are kept as members and handed out by const reference.
 */
#pragma once
#include <memory>
#include <vector>
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/ui/IAchievementsCellVisualsCreator.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Forward declarations are enough here, since the class holds both models only through shared_ptr.
class AchievementModel;
class GoalModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The row's reward for its current goal and the claim button that gives it.
class AchievementsListCellRewardController : public Engyn::Behaviour, public IAchievementsCellVisualsCreator {
  ENGYN_TYPE(AchievementsListCellRewardController, (Engyn::Behaviour))
 public:
  static constexpr const char* kClaimSound = "sfx_coin_collected_01";

  template <class V>
  void Fields(V& v) {
    // The base class visits its own fields first; without this call they would be left out.
    Super::Fields(v);
    v("_claimButton", _claimButton);
    v("_resourceContainer", _resourceContainer);
    v("_resourceWidgetReference", _resourceWidgetReference);
    v("_rewardPopupPrefab", _rewardPopupPrefab);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClaimButtonClick", &AchievementsListCellRewardController::OnClaimButtonClick);
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AchievementsListCellRewardController>& d);

  void CreateVisuals(const AchievementsListCellData& data) override;
  void OnClaimButtonClick();
  // Claims the current goal when it waits for its claim; the reward popup only once it is given.
  // False when nothing was claimed.
  bool ClaimReward();

  // The reference is to the member itself, so it is valid only as long as this controller lives.
  const ResourcePool& RewardToGive() const { return _rewardToGive; }
  const std::vector<Engyn::Ref<SimpleResourceWidget>>& ResourceViews() const {
    return _instantiatedResourceViews;
  }
  const Engyn::Ref<Engyn::Button>& ClaimButton() const { return _claimButton; }

 private:
  void SetRewards(const ResourcePool& reward);
  void ClearResourceView();
  void InstantiateResourceViews();

  std::shared_ptr<AchievementModel> _achievementModel;
  Engyn::Ref<Engyn::Button> _claimButton;
  std::shared_ptr<GoalModel> _currentGoal;
  // Not listed in Fields, like the models and the reward: this is state of the running object and
  // starts out false.
  bool _initialized = false;
  std::vector<Engyn::Ref<SimpleResourceWidget>> _instantiatedResourceViews;
  Engyn::Ref<Engyn::RectTransform> _resourceContainer;
  Engyn::Ref<SimpleResourceWidget> _resourceWidgetReference;
  Engyn::Ref<RewardInstantPopupController> _rewardPopupPrefab;
  ResourcePool _rewardToGive;
  // The stack holds the screen this row is on.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
