/*
 * Puts a friendly duel on screen, from the request popup to the board. ShowPopup spawns the popup,
 * keeps it in _currentPopup and wires its buttons to the manager by match id. Countdown, button
 * hiding, closing and the board then work on that one reference, and StartBoard returns false
 * without it. The stack and the manager are held weakly and locked at each use, so a button
 * pressed after the manager has gone does nothing.
 */
#include "game/multiplayer/ui/FriendlyMatchScreens.hpp"

#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/modes/duel/ui/MultiplayerModeHandlers.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/FriendlyMatchErrorPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/shell/FriendlyMatchGameNotificationMessage.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

using PopupController = FriendlyMatchPopupController;

namespace {

// The lobby stacked under the top screen, if any.
Engyn::Ref<MultiplayerLobbyController> LobbyBelowTop(
    const Lanternfold::GUIControl::UIStackController& stack) {
  // Stops one short of the end, so the last node is never matched: with 3 nodes it looks at
  // indices 0 and 1. The test adds to i rather than subtracting from size(), which is unsigned and
  // would wrap on an empty stack. A node may be null, and the first lobby from the bottom wins.
  const auto& nodes = stack.Stack();
  for (size_t i = 0; i + 1 < nodes.size(); ++i)
    if (auto lobby = nodes[i] ? Engyn::RefCast<MultiplayerLobbyController>(nodes[i]->Controller) : nullptr)
      return lobby;
  return {};
}

}  // namespace

std::string FriendlyMatchScreens::TopSource() const {
  auto stack = _services.Stack.Lock();
  const auto top = stack ? stack->Top() : nullptr;
  return top && top->Controller ? top->Controller->GetSceneObject().Name() : std::string();
}

void FriendlyMatchScreens::Bind(PopupController& popup) {
  // The manager holds these screens and they hold the popup, so a strong pointer in a callback
  // would close an ownership cycle.
  std::weak_ptr<FriendlyMatchManager> weak = _services.Manager;
  popup.OnStartMatch = [weak](std::shared_ptr<MatchInfo> match) {
    if (auto manager = weak.lock()) manager->StartMatch(match);
  };
  popup.OnAcceptMatch = [weak](const std::string& id) {
    if (auto manager = weak.lock()) manager->AcceptMatchRequest(id);
  };
  popup.OnDeclineMatch = [weak](const std::string& id) {
    if (auto manager = weak.lock()) manager->DeclineMatchRequest(id);
  };
  popup.OnCancelMatch = [weak](const std::string& id) {
    if (auto manager = weak.lock()) manager->CancelMatchRequest(id);
  };
}

void FriendlyMatchScreens::ShowPopup(const std::shared_ptr<MatchInfo>& match, PopupState state) {
  // Read before the spawn, so that it names the screen the player came from even if the popup
  // becomes the top one.
  const std::string source = TopSource();
  _currentPopup = PopupController::SpawnPopup();
  if (!_currentPopup) return;
  // CONFIRM is the one state told apart here; whatever else is passed shows as WAITING.
  _currentPopup->Init(match,
                      state == PopupState::CONFIRM ? PopupController::PopupState::CONFIRM
                                                   : PopupController::PopupState::WAITING,
                      source);
  Bind(*_currentPopup);
}

void FriendlyMatchScreens::ClosePopup(bool withoutCancel) {
  // Held here: its close may come back to forget it.
  Engyn::Ref<PopupController> popup = std::move(_currentPopup);
  // Emptied before Close() runs, so PopupIsOpen() is already false for code that the close calls
  // back into.
  _currentPopup = {};
  if (!popup) return;
  // Has to come before Close(), which could otherwise still run the callback.
  if (withoutCancel) popup->RemoveCloseCallback();
  popup->Close();
}

void FriendlyMatchScreens::CountdownPopup() {
  if (_currentPopup) _currentPopup->SetState(PopupController::PopupState::COUNTDOWN);
}

void FriendlyMatchScreens::HidePopupButtons() {
  if (_currentPopup) _currentPopup->HideButtons();
}

void FriendlyMatchScreens::ShowError(const MatchInfo& match, ErrorState state) {
  if (!match.OpponentData()) return;
  // The cast carries the bare number across, so ErrorState and the popup's own PopupState must
  // keep matching values.
  if (auto popup = FriendlyMatchErrorPopupController::SpawnPopup())
    popup->Init(*match.OpponentData(), static_cast<FriendlyMatchErrorPopupController::PopupState>(state));
}

bool FriendlyMatchScreens::StartBoard(const std::shared_ptr<MatchInfo>& match) {
  auto stack = _services.Stack.Lock();
  // Tested before anything is touched: on false the lobby has not been told and the popup is still
  // held.
  if (!stack || !_currentPopup || !match) return false;
  if (auto lobby = LobbyBelowTop(*stack)) lobby->MatchWillStart();
  // Prefab and background are copied out while the popup is still referenced, since _currentPopup
  // is emptied before the switch. The popup's own prefab wins over the one loaded by name.
  Engyn::Ref<BoardSceneController> prefab = _currentPopup->BoardScenePrefab;
  if (!prefab) prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
  Engyn::Ref<Engyn::Sprite> background = _currentPopup->OldBackground;
  std::shared_ptr<PlayerModel> player = _services.Player;
  _currentPopup = {};
  UIStackControllerExtension::InstantiateAndSwitchTopView<BoardSceneController>(
      *stack, prefab, [match, player, background](BoardSceneController& board) {
        auto handlers = std::make_shared<MultiplayerModeHandlers>(match);
        const int32_t level = handlers->Definition().LevelProvider().NextLevel();
        board.Init(level, background, handlers, false);
        // The lambda shares ownership of the statistics, so they live as long as the board's
        // handler that counts into them.
        if (std::shared_ptr<PlayerStatistics> statistics = player ? player->GetPlayerStatistics() : nullptr)
          board.PowerUpActions.OnPowerUpUsed().Add(Engyn::Action<QPResourcesUtils::ResourceType>::Keyed(
              statistics.get(), "power_up_counter",
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
      });
  return true;
}

void FriendlyMatchScreens::RematchStarts() {
  auto stack = _services.Stack.Lock();
  if (auto lobby = stack ? LobbyBelowTop(*stack) : Engyn::Ref<MultiplayerLobbyController>())
    lobby->RematchRequestStart();
}

void FriendlyMatchScreens::AddToast(const MatchInfo& match) {
  if (_services.Toasts)
    _services.Toasts->AddMessage(std::make_shared<FriendlyMatchGameNotificationMessage>(match));
}

void FriendlyMatchScreens::ClearToasts() {
  if (_services.Toasts) _services.Toasts->ClearVisualNotifications();
}
