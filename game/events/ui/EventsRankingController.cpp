/*
 * Runs the tournament ranking popup from opening to the claimed reward. TryInitialize takes up
 * either an old record still to be handled or the running tournament, and _state then goes from
 * RUNNING over FINISHED to REWARD_GIVEN. FillInfo redraws the view from _state, the event, the
 * record and the ranking data, so these have to be set before it is called. One loader serves the
 * opening, the periodic refresh and the end of the countdown. After a claim the follow-up popups
 * come one by one, and Update closes the ranking once _closePending is set.
 */
#include "game/events/ui/EventsRankingController.hpp"

#include <string>
#include <utility>

#include "framework/base/Format.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/events/EventRewardsModel.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/TournamentRecords.hpp"
#include "game/events/ui/EventPictures.hpp"
#include "game/events/ui/EventsRankingCellController.hpp"
#include "game/events/ui/EventsRankingDataLoader.hpp"
#include "game/events/ui/EventsRankingListController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

using EventsRanking::EventState;

namespace {
// For scene objects C++ prefers this plain overload to the template below, which goes through a
// component to its object.
void SetActive(const Engyn::Ref<Engyn::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
template <class C>
void SetActive(const Engyn::Ref<C>& component, bool active) {
  if (component) component->GetSceneObject().SetActive(active);
}
}  // namespace

void EventsRankingController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventsRankingController>& d) {
  using namespace Lanternfold::Dependency;
  // With optional services the popup opens even when some are missing. The stack is held weakly
  // because it holds this popup in turn.
  d.Field(&EventsRankingController::_gameModel, OptionalDependency());
  d.Field(&EventsRankingController::_tracking, OptionalDependency());
  d.WeakField(&EventsRankingController::_stackController, OptionalDependency());
}

Engyn::Ref<EventsRankingController> EventsRankingController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  // The resource is loaded as a scene object, so the controller is looked up on it; a failed load
  // gives an empty reference.
  return prefab ? prefab->GetComponent<EventsRankingController>() : Engyn::Ref<EventsRankingController>();
}

void EventsRankingController::OnStart() {
  UIViewController::OnStart();
  TryInitialize();
}

void EventsRankingController::OnDisappearing() {
  UIViewController::OnDisappearing();
  // Stops new loads and ends AutoRefresh at its next check.
  _hiding = true;
}

void EventsRankingController::OnDestroyed() {
  UIViewController::OnDestroyed();
  _hiding = true;
}

void EventsRankingController::OnDestroy() {
  // The loader may be shared, so letting go of it wouldn't by itself end a load under way.
  if (_eventsRankingDataLoader) _eventsRankingDataLoader->Stop();
  UIViewController::OnDestroy();
}

void EventsRankingController::Close() {
  // Set before the base closes, so nothing run by that can start another load.
  _hiding = true;
  UIViewController::Close();
  SoundPlayer::Play("btn_close");
}

void EventsRankingController::Update() {
  // The exchange clears the request as it reads it, so each one leads to a single Close.
  if (!std::exchange(_closePending, false)) return;
  Close();
}

void EventsRankingController::TryInitialize() {
  if (_initialized) return;
  Lanternfold::Dependency::Services::Inject(*this);
  // A factory set beforehand wins; the default is filled in only when there is none.
  if (!_makeLoader) _makeLoader = [] { return std::make_shared<EventsRankingDataLoader>(); };
  _eventsRankingDataLoader = _makeLoader();
  // Set before the check below, so a start without a game model isn't tried again.
  _initialized = true;
  if (!_gameModel || !_gameModel->Player() || !_gameModel->EventsModel()) return;
  const PlayerModel& player = *_gameModel->Player();
  // The stored ranking gives the first FillInfo something to show until a load answers.
  if (auto* section = player.Section<PlayerEventRankingSection>())
    _eventsRankingData = EventsRankingData::Deserialize(section->StoredEventRanking(), nullptr);

  std::shared_ptr<PlayerEventTournamentModel> record;
  // An old record takes precedence over the running event. In the other branch only the running
  // state has a callback, so with a coming event or none nothing is filled in.
  if (TournamentRecords::MustHandleOldSave(player, *_gameModel, record))
    OnOldEventSaved(record);
  else
    _gameModel->EventsModel()->DoOnCurrentEventState(
        [this](const std::shared_ptr<EventModel>& event) { OnCurrentEvent(event); }, nullptr, nullptr);

  // Set before the coroutine starts, which reads it on every pass.
  _autoRefreshTimer = static_cast<float>(_gameModel->EventsModel()->RankingRefreshTime());
  StartCoroutine(AutoRefresh());
  // Reports position 0 when no ranking is stored.
  if (_tracking)
    _tracking->TrackEventsRankingOpen(_eventsRankingData ? _eventsRankingData->PlayerPosition : 0);
}

void EventsRankingController::OnCurrentEvent(const std::shared_ptr<EventModel>& event) {
  auto tournament = std::dynamic_pointer_cast<TournamentEventModel>(event);
  // Another kind of event has no ranking to show.
  if (!tournament) return;
  // State and event come first, as FillInfo reads both. It then draws the stored data, and
  // LoadData replaces that later.
  _state = EventState::RUNNING;
  _eventModel = std::move(tournament);
  FillInfo();
  LoadData();
  if (!_views.TimeLeftCounter) return;
  // Subscribed before SetUp, so an end signalled during SetUp isn't missed.
  _countdownEnded = _views.TimeLeftCounter->OnTimeEnded.Subscribe([this] { OnCountdownEnded(); });
  _views.TimeLeftCounter->SetUp(static_cast<double>(_eventModel->EndTimestamp), false,
                                CounterComponent::DisplayType::SHORT);
}

void EventsRankingController::OnCountdownEnded() {
  SetActive(_views.TimeLeftContainer, false);
  // Leaving RUNNING also keeps AutoRefresh from starting a load that would stop the final one
  // below.
  _state = EventState::FINISHED;
  // Copied, so the answer is matched with the event that ended, whatever _eventModel holds by
  // then.
  const std::string endedId = _eventModel ? _eventModel->EventId : std::string();
  LoadData([this, endedId] {
    auto* records = _gameModel ? _gameModel->Player()->Section<PlayerEventsModel>() : nullptr;
    if (!records) return;
    std::shared_ptr<PlayerEventTournamentModel> ended;
    // Looks for the saved tournament record of the ended event. False ends the walk at the first
    // match; records of other kinds fail the cast and are passed over.
    records->ForeachSavedPlayerModels([&](const std::shared_ptr<PlayerEventModel>& record) {
      auto tournament = std::dynamic_pointer_cast<PlayerEventTournamentModel>(record);
      if (tournament && tournament->EventId == endedId) {
        ended = std::move(tournament);
        return ContinueIteration::False;
      }
      return ContinueIteration::True;
    });
    // Without a record the state stays FINISHED, and LoadData still redraws after this.
    if (ended) OnOldEventSaved(ended);
  });
}

void EventsRankingController::OnOldEventSaved(const std::shared_ptr<PlayerEventTournamentModel>& record) {
  _playerEventModel = record;
  // A null record counts as FINISHED. _eventModel is left alone, so after a countdown both models
  // are set.
  _state = record && record->Rewarded ? EventState::REWARD_GIVEN : EventState::FINISHED;
  FillInfo();
}

void EventsRankingController::LoadData(std::function<void()> followUp) {
  if (_hiding || !_eventsRankingDataLoader) return;
  // One load at a time: the newer one replaces the one under way, together with its follow-up.
  _eventsRankingDataLoader->Stop();
  _eventsRankingDataLoader->Load(
      [guard = _life.Guard(), this, followUp = std::move(followUp)](const EventsRankingData& data) {
        // The answer may come after the popup is gone, so the guard is tested before any member is
        // touched.
        if (!guard) return;
        _eventsRankingData = data;
        // Runs before the redraw, so a record it finds is already part of what FillInfo draws.
        if (followUp) followUp();
        FillInfo();
      });
}

Engyn::Routine EventsRankingController::AutoRefresh() {
  while (!_hiding) {
    co_yield Engyn::WaitForSeconds{_autoRefreshTimer};
    // Tested again because the popup may have started to hide, or the tournament may have ended,
    // during the wait. After the end the loop goes on without loading.
    if (!_hiding && _state == EventState::RUNNING) LoadData();
  }
}

const EventRewardsModel& EventsRankingController::RewardTable() const {
  // The last branch makes the whole expression a temporary string, which this reference keeps
  // alive until the return.
  const std::string& config = _eventModel         ? _eventModel->RewardConfig
                              : _playerEventModel ? _playerEventModel->RewardConfig
                                                  : std::string();
  // Static, because the method returns a reference that has to outlive the call.
  static const EventRewardsModel kNone;
  if (!_gameModel || !_gameModel->EventsModel()) return kNone;
  return _gameModel->EventsModel()->GetRewardsFromConfig(config);
}

void EventsRankingController::FillInfo() {
  // 0 stands for no ranking data, and it is also what the reward table is asked with.
  const int32_t position = _eventsRankingData ? _eventsRankingData->PlayerPosition : 0;
  const std::string positionText = Lanternfold::Utils::Format(kPositionFormat, position);
  if (_views.PositionLabel) _views.PositionLabel->SetText(positionText);
  if (_views.RewardPosition) _views.RewardPosition->SetText(positionText);

  const bool running = _state == EventState::RUNNING;
  // The playing background needs both the running state and an event. Once finished, the record
  // supplies it, and with no record the name is empty.
  const std::string background = running && _eventModel ? _eventModel->EventBackgroundPlaying
                                 : _playerEventModel    ? _playerEventModel->RankingBackgroundFinished
                                                        : std::string();
  LoadEventPicture(background, _views.Background);

  const EventRewardsModel& table = RewardTable();
  const BaseRankingUserData* own =
      _eventsRankingData ? _eventsRankingData->GetPlayerRankingUserData() : nullptr;
  // Also passes the two member lists that ShowRewardToGive and ClaimReward read, so it has to come
  // before them. A player without an entry counts with 0 points.
  const bool hasReward =
      table.HasReward(position, _rewardToGiveVisuals, _rewardToGive, own ? own->Points : 0);
  // The last argument says whether there is a record. SettleRecord must stay false without one,
  // since the branch below uses _playerEventModel unchecked.
  const EventsRanking::Shown shown = EventsRanking::ShownIn(_state, hasReward, _playerEventModel != nullptr);
  SetActive(_views.TimeLeftContainer, shown.TimeLeft);
  SetActive(_views.PositionLabel, shown.TimeLeft);
  SetActive(_views.EndEventContainer, shown.EndContainer);
  if (_state == EventState::FINISHED && hasReward) {
    ShowRewardToGive();
  } else {
    if (shown.SettleRecord && !_playerEventModel->Rewarded) {
      // Settles a record with nothing to claim. The test above it keeps later redraws from marking
      // the player changed again.
      _playerEventModel->Rewarded = true;
      _gameModel->Player()->MarkChanged();
    }
    SetActive(_views.RewardContainer, false);
    SetActive(_views.MultiRewardContainer, false);
  }
  SetActive(_views.ClaimButton, shown.ClaimButton);
  SetActive(_views.ContinueButton, shown.ContinueButton);

  // The background takes the placement of one of two template rectangles; the finished state uses
  // the one that leaves room for the button.
  const auto& rect = _state == EventState::FINISHED ? _views.RectWithButton : _views.RectWithoutButton;
  if (_views.WhiteBackground && rect) {
    _views.WhiteBackground->SetAnchorMin(rect->AnchorMin());
    _views.WhiteBackground->SetAnchorMax(rect->AnchorMax());
    _views.WhiteBackground->SetAnchoredPosition(rect->AnchoredPosition());
    _views.WhiteBackground->SetSizeDelta(rect->SizeDelta());
  }

  const std::string& pointsIcon = _eventModel         ? _eventModel->EventBigIcon
                                  : _playerEventModel ? _playerEventModel->EventBigIcon
                                                      : std::string();
  if (_views.List) _views.List->SetData(_eventsRankingData, table, pointsIcon);
}

// One pool uses the single container; any other number uses the double one, with the first two
// pools. Each branch hides the other's container, as an earlier redraw may have shown it.
void EventsRankingController::ShowRewardToGive() {
  if (_rewardToGive.size() == 1) {
    SetActive(_views.MultiRewardContainer, false);
    ShowPool(0, _views.RewardImage, _views.RewardAmount);
    SetActive(_views.RewardContainer, true);
    return;
  }
  SetActive(_views.RewardContainer, false);
  // Missing template entries become empty references, which ShowReward skips, so short lists don't
  // need a separate case.
  for (size_t i = 0; i < 2; ++i)
    ShowPool(
        i, i < _views.MultiRewardImages.size() ? _views.MultiRewardImages[i] : Engyn::Ref<Engyn::Image>(),
        i < _views.MultiRewardAmounts.size() ? _views.MultiRewardAmounts[i] : Engyn::Ref<Engyn::TextLabel>());
  SetActive(_views.MultiRewardContainer, true);
}

void EventsRankingController::ShowPool(size_t index, const Engyn::Ref<Engyn::Image>& image,
                                       const Engyn::Ref<Engyn::TextLabel>& label) {
  // With fewer than two pools, the slot left over is not written.
  if (index >= _rewardToGive.size()) return;
  EventsRankingCellController::ShowReward(EventsRanking::VisualAt(_rewardToGiveVisuals, index),
                                          _rewardToGive[index], image, label);
}

void EventsRankingController::ClaimReward() {
  if (!EventsRanking::CanClaim(_state, _playerEventModel.get())) return;
  std::shared_ptr<PlayerEventTournamentModel> record = _playerEventModel;
  // Record and state change before anything is given, so a second call already meets CanClaim with
  // the new values.
  record->Rewarded = true;
  _state = EventState::REWARD_GIVEN;
  const int32_t position = _eventsRankingData ? _eventsRankingData->PlayerPosition : 0;
  // A copy, as FillInfo hands _rewardToGive back to the reward table during the redraw further
  // down.
  const std::vector<ResourcePool> pools = _rewardToGive;
  ResourcePool total;
  PlayerModel& player = *_gameModel->Player();
  for (const ResourcePool& pool : pools) {
    // The pools are given one by one, while `total` gathers them for a single reward popup: 10 and
    // 5 of the same resource show as 15.
    total.Add(pool);
    QPResourcesUtils::GiveRewardOrPayCost(player, pool, true, EconomyTracking::FromRoot(), "event",
                                          std::to_string(position), "", false);
  }
  player.MarkChanged();
  // Redraws with the claimed state, so the claim button is decided anew before any popup covers
  // the view.
  OnOldEventSaved(record);
  if (_tracking) _tracking->TrackEventsPriceCollected(position);

  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  // Without a stack or a template the reward popup is left out and the final message follows
  // directly.
  if (!stack || !_views.RewardPopupPrefab) {
    ShowFinalMessage();
    return;
  }
  // The lambda refers to the local `total`, so it has to run before this method returns.
  auto popup = UIStackControllerExtension::InstantiateAndPushView<RewardInstantPopupController>(
      *stack, _views.RewardPopupPrefab, [&total](RewardInstantPopupController& p) { p.Init(total, {}); },
      true);
  StartCoroutine(InvokeWhenViewLeavesStackCoroutine(
      Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup), [this] { ShowFinalMessage(); }));
}

void EventsRankingController::ShowFinalMessage() {
  Engyn::Ref<ConfirmationPopupController> popup = ConfirmationPopupController::SpawnPopup();
  if (!popup) {
    // Leaves the closing to Update, outside the claim or the coroutine that led here.
    _closePending = true;
    return;
  }
  popup->SetTitleAndDescription("event_end_title", "event_end_desc")
      .SetConfirmationCallback({}, "event_end_final");
  StartCoroutine(InvokeWhenViewLeavesStackCoroutine(
      Engyn::Ref<Lanternfold::GUIControl::UIViewController>(popup), [this] { _closePending = true; }));
}

// Both arguments are taken by value, since the coroutine outlives the call that starts it.
Engyn::Routine EventsRankingController::InvokeWhenViewLeavesStackCoroutine(
    Engyn::Ref<Lanternfold::GUIControl::UIViewController> instance, std::function<void()> toInvoke) {
  using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;
  for (;;) {
    Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
    auto top = stack ? stack->Top() : nullptr;
    // Being covered by another view counts as leaving, as does a missing stack. An empty instance
    // ends the wait at once, so the callback still comes.
    if (!top || !instance || top->Controller.Get() != instance.Get()) break;
    // A closed popup may stay the top node, hidden, until the stack's next action.
    const ViewState state = instance->State();
    if (state == ViewState::Hidden || state == ViewState::Destroying || state == ViewState::Destroyed) break;
    co_yield nullptr;
  }
  // One more pause after the view has left, then the callback runs.
  co_yield nullptr;
  toInvoke();
}
