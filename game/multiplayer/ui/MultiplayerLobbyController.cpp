/*
 * Drives the duel lobby as a chain of steps that ends with the buttons being set. OnAwake injects
 * the services, wires the buttons and builds the matchmaking manager; OnAppeared fills the labels,
 * locks the buttons and starts the milestone animation, whose end starts the chest, whose end
 * plays an interstitial if one is due and sets the buttons by the connection. A step that lacks
 * its widget or model calls the next one directly, so the chain still reaches the buttons.
 * _canShowInterstitial carries the start of a match over to a later appearance.
 */
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"

#include <string>

#include "framework/connection/GameConnectionManager.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/MilestonesPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerChestController.hpp"
#include "game/multiplayer/ui/MultiplayerMilestoneController.hpp"
#include "game/multiplayer/ui/MultiplayerTutorialPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/assets/Resources.hpp"

namespace {}  // namespace

// Everything is optional, so the lobby opens even without a service. Code that uses one has to
// test it first or hand it to something that accepts null.
void MultiplayerLobbyController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerLobbyController>& d) {
  using namespace Lanternfold::Dependency;
  using C = MultiplayerLobbyController;
  d.Field(&C::_player, OptionalDependency());
  d.Field(&C::_gameModel, OptionalDependency());
  d.Field(&C::_playerMultiplayer, OptionalDependency());
  d.Field(&C::_interstitialAdsManager, OptionalDependency());
  // None: the lobby shows its not-connected text.
  d.Field(&C::_connectionManager, OptionalDependency());
  d.Field(&C::_sessionWatcher, OptionalDependency());
  d.Field(&C::_multiplayerTrackingManager, OptionalDependency());
  d.Field(&C::_coroutineRunner, OptionalDependency());
  d.WeakField(&C::_stack, OptionalDependency());
}

Engyn::Ref<MultiplayerLobbyController> MultiplayerLobbyController::LoadPrefab() {
  return Engyn::Resources::Load<MultiplayerLobbyController>(TemplateName);
}

void MultiplayerLobbyController::OnAwake() {
  UIViewController::OnAwake();
  // Has to come before the matchmaking manager is built below, since that takes the service
  // pointers as they are at that moment.
  Lanternfold::Dependency::Services::Inject(*this);
  Engyn::WeakRef<MultiplayerLobbyController> self(Engyn::Ref<MultiplayerLobbyController>(this));
  if (_friendsButton) {
    // Cleared first, so that one click opens the friends once even if the button already had a
    // listener.
    _friendsButton->OnClick().RemoveAllListeners();
    // The listener sits in a button that the lobby refers to; a strong reference back would let
    // the two keep each other alive.
    _friendsButton->OnClick().AddListener([self] {
      if (auto lobby = self.Lock()) lobby->ShowFriends();
    });
  }
  if (_randomMatchButton) {
    _randomMatchButton->OnClick().RemoveAllListeners();
    _randomMatchButton->OnClick().AddListener([self] {
      if (auto lobby = self.Lock()) lobby->StartRandomMatch();
    });
  }
  _matchmakingManager = std::make_unique<MatchmakingManager>(
      MatchmakingManager::Services{_connectionManager, _player, _gameModel, _multiplayerTrackingManager,
                                   _sessionWatcher, _coroutineRunner, _stack});
  // Notes that a match is starting, which makes an interstitial due when the lobby is next shown.
  _matchWillStart = _matchmakingManager->OnMatchWillStart().Subscribe([this] { MatchWillStart(); });
}

Engyn::Ref<TopBarView> MultiplayerLobbyController::TopBar() const {
  return _topBarController ? _topBarController->TopBarView() : Engyn::Ref<TopBarView>();
}

void MultiplayerLobbyController::Label(const Engyn::Ref<Engyn::TextLabel>& label, int64_t value) {
  if (label) label->SetText(std::to_string(value));
}

void MultiplayerLobbyController::OnAppeared() {
  UIViewController::OnAppeared();
  if (auto bar = TopBar()) bar->OnAppear();
  if (_multiplayerChestController) _multiplayerChestController->OnAppeared();
  if (_playerMultiplayer) {
    Label(_bestWeekTrophiesLabel, _playerMultiplayer->Weeks.TrophiesBestWeek);
    Label(_currentWeekTrophiesLabel, _playerMultiplayer->Weeks.TrophiesCurrentWeek);
  }
  Label(_totalTrophiesLabel,
        QPResourcesUtils::GetResource(_player.get(), QPResourcesUtils::ResourceType::MULTI_PLAYER_TROPHIES));
  // Locked while the animations play, so no match can be started by button in the middle of them.
  SetActiveButtons(false);
  if (_multiplayerChestController) _multiplayerChestController->Init(TopBar());
  // The animation may end after the lobby has gone, so the callback tests the guard before it
  // touches this.
  LifeGuard guard = _life.Guard();
  if (_milestonesProgressBar && _playerMultiplayer)
    _milestonesProgressBar->InitAndPlayAnim(
        [this, guard] {
          if (guard) OnFinishMilestoneAnimation();
        },
        TopBar(), _playerMultiplayer->GetNextMilestone(), _playerMultiplayer->GetPreviousMilestoneTrophies());
  else
    OnFinishMilestoneAnimation();
  // Does not wait for the chain: on a first visit the popup may open while the milestones are
  // still playing.
  CheckTutorialPopup();
}

void MultiplayerLobbyController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (_multiplayerChestController) _multiplayerChestController->OnDisappeared();
  // The manager is disposed of but not dropped. OnAwake builds it once, and the next appearance
  // uses the same object.
  if (_matchmakingManager) _matchmakingManager->Dispose();
}

void MultiplayerLobbyController::OnFinishMilestoneAnimation() {
  LifeGuard guard = _life.Guard();
  // The chest plays only when it is active for this player; otherwise the chain goes straight on
  // to the buttons.
  if (_playerMultiplayer && _playerMultiplayer->IsChestActive() && _multiplayerChestController)
    _multiplayerChestController->PlayAnim([this, guard] {
      if (guard) OnFinishChestAnimation();
    });
  else
    OnFinishChestAnimation();
}

void MultiplayerLobbyController::OnFinishChestAnimation() {
  // The buttons are set right after the call, with no callback from the video. The flag is cleared
  // in either case, so one started match leads to one interstitial at most.
  if (_canShowInterstitial && _interstitialAdsManager)
    _interstitialAdsManager->PlayVideo(AdsSource::PushLevelEndMultiplayer, 0, 0);
  EnableButtons();
  _canShowInterstitial = false;
}

void MultiplayerLobbyController::EnableButtons() {
  // Taken now only: a later change of the connection shows at the next appearance.
  const bool active = _connectionManager && _connectionManager->Connection() &&
                      _connectionManager->Connection()->IsConnected();
  SetActiveButtons(active);
  if (_connectedDescription) _connectedDescription->SetActive(active);
  if (_notConnectedDescription) _notConnectedDescription->SetActive(!active);
}

void MultiplayerLobbyController::SetActiveButtons(bool active) {
  if (_friendsButton) _friendsButton->SetInteractable(active);
  if (_randomMatchButton) _randomMatchButton->SetInteractable(active);
}

bool MultiplayerLobbyController::ButtonsActive() const {
  // One button answers for both, because SetActiveButtons sets them together. Without a
  // random-match button the answer is false.
  return _randomMatchButton && _randomMatchButton->Interactable();
}

void MultiplayerLobbyController::CheckTutorialPopup() {
  const auto& history = _player ? _player->TutorialPopupsHistory() : nullptr;
  if (!history || history->HasAlreadyVisitedPopup(MultiplayerTutorialPopupController::HistoryId)) return;
  // Recorded before the popup is pushed, so coming back to the lobby does not open it again.
  history->VisitPopup(MultiplayerTutorialPopupController::HistoryId);
  auto stack = _stack.Lock();
  if (auto prefab = MultiplayerTutorialPopupController::LoadPrefab(); stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView(*stack, prefab);
  SoundPlayer::Play("btn_main");
}

void MultiplayerLobbyController::ShowFriends() {
  SoundPlayer::Play("btn_main");
  // The locked reference keeps the stack alive for the length of the push.
  auto stack = _stack.Lock();
  if (stack && _multiplayerFriendsPrefab)
    UIStackControllerExtension::InstantiateAndPushView(*stack, _multiplayerFriendsPrefab);
}

ForcePlayAgainstBot MultiplayerLobbyController::RandomMatchForce() const {
  const MultiplayerModel* config = _playerMultiplayer ? _playerMultiplayer->Configuration() : nullptr;
  // With MinBotGames at 3, a player with a GameCount of 2 still gets a bot, and one with 3 gets
  // NO. With PvPActive off, or without a configuration, the count does not matter and the answer
  // is YES.
  if (config && config->Settings().PvPActive &&
      _playerMultiplayer->GameCount() >= config->Settings().MinBotGames)
    return ForcePlayAgainstBot::NO;
  return ForcePlayAgainstBot::YES;
}

void MultiplayerLobbyController::StartRandomMatch() {
  SoundPlayer::Play("btn_main");
  // Worked out anew at each click, so it follows the game count as it grows.
  if (_matchmakingManager) _matchmakingManager->StartMatchmaking(RandomMatchForce());
}

void MultiplayerLobbyController::ShowMilestonePopup() {
  // OnAwake wires no button to this; the name given in Methods is the other way in.
  auto stack = _stack.Lock();
  if (stack && _milestonesPopupPrefab)
    UIStackControllerExtension::InstantiateAndPushView(*stack, _milestonesPopupPrefab);
}
