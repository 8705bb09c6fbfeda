#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/IdentifiedReward.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/ProgressBarWithReward.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class GameModel;
class PlayerModel;
class PlayerMultiplayerModel;
class RewardedAdsManager;
class TopBarView;

// The duel lobby's victory chest: it fills with won duels, opens on the last one with a reward
// drawn from its stack, then rests for a cooldown a rewarded video can shorten.
class MultiplayerChestController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerChestController, (Engyn::Behaviour))
 public:
  static constexpr const char* _kWinsTid = "multiplayer_wins_2";
  static constexpr const char* kRewardStack = "multiplayer_reward";
  static constexpr const char* kCooldownReductionKey = "multiplayer_chest_ads_cooldown_reduction";
  // The opened chest stays this long before the countdown.
  static constexpr float kOpenedChestDuration = 5.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_progressBarWithReward", _progressBarWithReward);
    v("_chestAvailableGameObject", _chestAvailableGameObject);
    v("_chestUnavailableGameObject", _chestUnavailableGameObject);
    v("_videoAdButton", _videoAdButton);
    v("_nextChestCounter", _nextChestCounter);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnPressVideoAd", &MultiplayerChestController::OnPressVideoAd);
  }

  // On each appearance of the lobby.
  void Init(Engyn::Ref<TopBarView> topBar);
  void SetChest();
  // Plays one held victory into the bar; without one, finishes at once.
  void PlayAnim(std::function<void()> onAnimationFinish);
  void OnPressVideoAd();
  void OnAppeared();
  void OnDisappeared();

  const IdentifiedReward& Reward() const { return _reward; }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerChestController>& d);

 protected:
  void OnDestroy() override;

 private:
  void SetCurrentChestProgress();
  void SetNextChestTimer();
  void RegisterRewardCallbacks();
  void UnregisterRewardCallbacks();
  void GiveReward();
  void RewardFail();
  void OnAnimationFinish();
  void ClaimVictory();
  Engyn::Action<> SetChestAction();

  Engyn::Ref<ProgressBarWithReward> _progressBarWithReward;
  Engyn::Ref<Engyn::SceneObject> _chestAvailableGameObject;
  Engyn::Ref<Engyn::SceneObject> _chestUnavailableGameObject;
  Engyn::Ref<Engyn::SceneObject> _videoAdButton;
  Engyn::Ref<CounterComponent> _nextChestCounter;

  Engyn::Ref<TopBarView> _topBar;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerMultiplayerModel> _playerMultiplayer;
  std::shared_ptr<RewardedAdsManager> _rewardedAdsManager;
  IdentifiedReward _reward;
  int32_t _maxValue = 0;
  int32_t _newValue = 0;
  std::function<void()> _onAnimationFinish;
  // The victory of this animation is counted once: when its reward starts to fly, or at its end.
  bool _victoryClaimed = false;
  bool _chestFull = false;
  Engyn::Subscription _rewardFlight;
  Engyn::Subscription _rewardGiven;
  Engyn::Subscription _rewardFailed;
  Liveness _life;
};
