#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/events/EventsRankingData.hpp"
#include "game/events/EventsRankingRules.hpp"
#include "game/events/IEventsRankingLoader.hpp"
#include "game/events/ui/EventsRankingListController.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class EventModel;
class EventRewardsModel;
class EventsTrackingManager;
class GameModel;
class PlayerEventTournamentModel;
class TournamentEventModel;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The tournament's ranking screen: the player's group with points, portraits and what each place
// earns; while the tournament runs a countdown and a refresh every "event_ranking_refresh_seconds",
// and once it has finished the player's final place with the reward to claim. It starts from the
// last answer stored.
class EventsRankingController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(EventsRankingController, (Lanternfold::GUIControl::UIViewController))
 public:
  using EventState = EventsRanking::EventState;
  using LoaderFactory = std::function<std::shared_ptr<IEventsRankingLoader>()>;
  static constexpr const char* kTemplateName = "EventsRankingScreen";
  static constexpr const char* kPositionFormat = "#{0}";

  // What the template sets.
  struct Views {
    Engyn::Ref<Engyn::Image> Background;
    Engyn::Ref<Engyn::Button> ClaimButton;
    Engyn::Ref<Engyn::Button> ContinueButton;
    Engyn::Ref<Engyn::SceneObject> EndEventContainer;
    Engyn::Ref<EventsRankingListController> List;
    std::vector<Engyn::Ref<Engyn::TextLabel>> MultiRewardAmounts;
    Engyn::Ref<Engyn::SceneObject> MultiRewardContainer;
    std::vector<Engyn::Ref<Engyn::Image>> MultiRewardImages;
    Engyn::Ref<Engyn::TextLabel> PositionLabel;
    Engyn::Ref<Engyn::RectTransform> RectWithButton;
    Engyn::Ref<Engyn::RectTransform> RectWithoutButton;
    Engyn::Ref<Engyn::TextLabel> RewardAmount;
    Engyn::Ref<Engyn::SceneObject> RewardContainer;
    Engyn::Ref<Engyn::Image> RewardImage;
    Engyn::Ref<RewardInstantPopupController> RewardPopupPrefab;
    Engyn::Ref<Engyn::TextLabel> RewardPosition;
    Engyn::Ref<Engyn::SceneObject> TimeLeftContainer;
    Engyn::Ref<CounterComponent> TimeLeftCounter;
    Engyn::Ref<Engyn::RectTransform> WhiteBackground;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_background", _views.Background);
    v("_claimButton", _views.ClaimButton);
    v("_continueButton", _views.ContinueButton);
    v("_endEventContainer", _views.EndEventContainer);
    v("_listController", _views.List);
    v("_multiRewardAmounts", _views.MultiRewardAmounts);
    v("_multiRewardContainer", _views.MultiRewardContainer);
    v("_multiRewardImages", _views.MultiRewardImages);
    v("_positionLabel", _views.PositionLabel);
    v("_rectWithButton", _views.RectWithButton);
    v("_rectWithoutButton", _views.RectWithoutButton);
    v("_rewardAmount", _views.RewardAmount);
    v("_rewardContainer", _views.RewardContainer);
    v("_rewardImage", _views.RewardImage);
    v("_rewardPopupPrefab", _views.RewardPopupPrefab);
    v("_rewardPosition", _views.RewardPosition);
    v("_timeLeftContainer", _views.TimeLeftContainer);
    v("_timeLeftCounter", _views.TimeLeftCounter);
    v("_whiteBackground", _views.WhiteBackground);
  }
  template <class M>
  static void Methods(M& m) {
    m("ClaimReward", &EventsRankingController::ClaimReward);
    m("Close", &EventsRankingController::Close);
  }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventsRankingController>& d);
  // The template of the built-in resources; none when missing.
  static Engyn::Ref<EventsRankingController> LoadPrefab();

  // Where the screen's loader comes from (before it starts); the back end's loader by default.
  void SetLoaderFactory(LoaderFactory makeLoader) { _makeLoader = std::move(makeLoader); }
  // The claim button's action: only in FINISHED, once per record.
  void ClaimReward();
  // Plays "btn_close", then closes.
  void Close() override;

  EventState RankingState() const { return _state; }
  const Views& Parts() const { return _views; }
  const std::optional<EventsRankingData>& Ranking() const { return _eventsRankingData; }
  const std::shared_ptr<PlayerEventTournamentModel>& Record() const { return _playerEventModel; }
  const Liveness& Life() const { return _life; }

 protected:
  void OnStart() override;
  void OnDisappearing() override;
  void OnDestroyed() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TryInitialize();
  void OnCurrentEvent(const std::shared_ptr<EventModel>& event);
  void OnOldEventSaved(const std::shared_ptr<PlayerEventTournamentModel>& record);
  void OnCountdownEnded();
  void LoadData(std::function<void()> followUp = {});
  void FillInfo();
  const EventRewardsModel& RewardTable() const;
  void ShowRewardToGive();
  void ShowPool(size_t index, const Engyn::Ref<Engyn::Image>& image,
                const Engyn::Ref<Engyn::TextLabel>& label);
  void ShowFinalMessage();
  Engyn::Routine AutoRefresh();
  // Calls `toInvoke` in the frame after `instance` is no longer the top of the stack.
  Engyn::Routine InvokeWhenViewLeavesStackCoroutine(
      Engyn::Ref<Lanternfold::GUIControl::UIViewController> instance, std::function<void()> toInvoke);

  Views _views;
  float _autoRefreshTimer = 0.f;
  std::shared_ptr<TournamentEventModel> _eventModel;
  std::optional<EventsRankingData> _eventsRankingData;
  std::shared_ptr<IEventsRankingLoader> _eventsRankingDataLoader;
  LoaderFactory _makeLoader;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<EventsTrackingManager> _tracking;
  bool _hiding = false;
  bool _initialized = false;
  // The final message has gone: the screen closes in its next update, not inside a routine it runs.
  bool _closePending = false;
  std::shared_ptr<PlayerEventTournamentModel> _playerEventModel;
  std::vector<ResourcePool> _rewardToGive;
  std::vector<std::string> _rewardToGiveVisuals;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  EventState _state = EventState::NO_EVENT;
  Engyn::Subscription _countdownEnded;
  Liveness _life;  // last: ends the answers' guards first
};
