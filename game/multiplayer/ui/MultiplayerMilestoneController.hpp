#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/shell/ui/ProgressBarWithReward.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class PlayerMultiplayerModel;
class TopBarView;

// The duel lobby's bar to the next trophy milestone: on each appearance it walks through every
// milestone passed since the last one shown, paying each, then stops on the way to the next.
class MultiplayerMilestoneController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerMilestoneController, (Engyn::Behaviour))
 public:
  static constexpr const char* _kTrophiesTid = "multiplayer_trophies";
  static constexpr float kNextMilestoneDelay = 1.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_progressBarWithReward", _progressBarWithReward);
    v("_congratsText", _congratsText);
    v("_nextMilestoneTitle", _nextMilestoneTitle);
  }

  // `milestone` none: every milestone is claimed.
  void InitAndPlayAnim(std::function<void()> onAnimationFinish, Engyn::Ref<TopBarView> topBar,
                       const MultiplayerModel::MilestoneData* milestoneData, int32_t baseValue);

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerMilestoneController>& d);

 protected:
  void OnDestroy() override;

 private:
  void OnAnimationFinish();
  void ShowProgressBar();
  void PlayNextReward();
  void Claim();

  Engyn::Ref<ProgressBarWithReward> _progressBarWithReward;
  Engyn::Ref<Engyn::SceneObject> _congratsText;
  Engyn::Ref<Engyn::SceneObject> _nextMilestoneTitle;

  std::function<void()> _onAnimationFinish;
  Engyn::Ref<TopBarView> _topBar;
  std::optional<MultiplayerModel::MilestoneData> _milestoneData;
  std::shared_ptr<PlayerMultiplayerModel> _playerMultiplayer;
  bool _claimed = false;
  Engyn::Subscription _rewardFlight;
  Liveness _life;
};
