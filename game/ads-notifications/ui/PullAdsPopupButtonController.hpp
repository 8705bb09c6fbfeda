#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"  // complete for the field visitor
#include "game/model/IEconomyManager.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class PlayerModel;

// The board's video button: a rewarded video of the board source for the economy's video-ad
// reward. It is offered from the level the rewarded-video rules allow (tried again at each level
// change), where the game mode allows it, and shows while a video of the board and store's shared
// daily limit is ready.
class PullAdsPopupButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(PullAdsPopupButtonController, (Engyn::Behaviour))
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<PullAdsPopupButtonController>& d);

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
    v("_rewardPopupTemplate", _rewardPopupTemplate);
    v("_boardSceneController", _boardSceneController);
  }

  void TryInit();
  void ShowAd();
  bool Initialised() const { return _initialised; }
  const Engyn::Ref<Engyn::Button>& VideoButton() const { return _button; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool ModeBlocksVideos() const;
  void ShowButton(bool shown);
  void OnRewardedVideoStateUpdated(AdState oldState, AdState newState);
  void GiveReward();
  void RewardFailed();
  void StopListeningForReward();

  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<RewardInstantPopupController> _rewardPopupTemplate;
  Engyn::Ref<BoardSceneController> _boardSceneController;
  std::shared_ptr<IEconomyManager> _economyManager;
  bool _initialised = false;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<RewardedAdsManager> _videoAdsManager;
  Engyn::Subscription _levelSubscription;
  Engyn::Subscription _stateSubscription;
  Engyn::Subscription _rewardGivenSubscription;
  Engyn::Subscription _rewardFailSubscription;
};
