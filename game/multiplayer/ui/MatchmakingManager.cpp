/*
 * Runs a random duel from the search to the board. StartMatchmaking subscribes to the connection,
 * then joins a table, asks for a connection and lets OnConnected call it again, or sets up a bot
 * match. Flags for searching, found and starting decide whether a later notification or error
 * still counts. A server match and a bot wait both end in FoundMatchState, which turns the popup
 * to its countdown. The popup's callbacks lead on to StartMatch, which brings in the board, or to
 * LeaveMatchmaking, which ends the search.
 */
#include "game/multiplayer/ui/MatchmakingManager.hpp"

#include <exception>

#include "framework/base/Log.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/connection/IConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/modes/duel/ui/MultiplayerModeHandlers.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Base::Log;
using PopupState = FriendlyMatchPopupController::PopupState;

namespace {

// Carries the table name as its argument. The procedure is passed in, so the same class serves
// leaving as well as joining.
class JoinCommand : public WebSocketCallRequest {
 public:
  JoinCommand(const char* procedure, const std::string& table) : WebSocketCallRequest(procedure) {
    KwArgs->SetValue("table", table);
  }
};

}  // namespace

MatchmakingManager::MatchmakingManager(Services services) : _services(std::move(services)) {}

MatchmakingManager::~MatchmakingManager() {
  // The wait runs on a shared runner that may outlive this object, so it is stopped here.
  StopBotWait();
  Dispose();
}

bool MatchmakingManager::IsConnected() const {
  const auto& connection = _services.Connection;
  return connection && connection->Connection() && connection->Connection()->IsConnected();
}

// Asks about the session, not the socket. An online player without a socket gets a connection
// attempt, while an offline one gets the bot; no session watcher counts as offline.
bool MatchmakingManager::PlayerConnected() const {
  return _services.Session && _services.Session->Session() == Lanternfold::Connectivity::SessionMode::Online;
}

// The table is the Config of the player's campaign language, or an empty string when a model or
// the language is missing.
std::string MatchmakingManager::Table() const {
  const auto& game = _services.Game;
  const auto& player = _services.Player;
  if (!game || !player || !game->LanguageModelCollection()) return {};
  auto language = game->LanguageModelCollection()->Get(player->CampaignLanguage());
  return language ? language->Config : std::string();
}

std::string MatchmakingManager::TopSource() const {
  auto stack = _services.Stack.Lock();
  const auto top = stack ? stack->Top() : nullptr;
  return top && top->Controller ? top->Controller->GetSceneObject().Name() : std::string();
}

void MatchmakingManager::Connect() {
  // StartMatchmaking passes here again once a connection opens. Without dropping the old
  // subscriptions first, each event would be handled twice.
  Dispose();
  const auto& connection = _services.Connection;
  if (!connection || !connection->Connection()) return;
  auto& events = *connection->Connection();
  // Each handler reads the manager's guard: the connection outlives the lobby.
  LifeGuard guard = _life.Guard();
  _subscriptions.push_back(events.OnConnected().Subscribe([this, guard] {
    if (guard) OnConnected();
  }));
  _subscriptions.push_back(events.OnError().Subscribe([this, guard](const Lanternfold::Base::Error& e) {
    if (guard) OnConnectionError(e, "[Connection error] error: ");
  }));
  _subscriptions.push_back(events.OnRPCError().Subscribe([this, guard](const Lanternfold::Base::Error& e) {
    if (guard) OnConnectionError(e, "[Connection rpc error] error: ");
  }));
  _subscriptions.push_back(events.OnNotificationReceived().Subscribe(
      [this, guard](int32_t type, const std::string&, const AttrPtr<AttrDic>& data) {
        if (guard) OnNotificationReceived(type, data);
      }));
}

void MatchmakingManager::Dispose() {
  _subscriptions.clear();
}

bool MatchmakingManager::StartMatchmaking(ForcePlayAgainstBot force) {
  // Comes before any request to connect, so that the resulting OnConnected is heard.
  Connect();
  _matchInfo = std::make_shared<::MatchInfo>(_services.Player);
  _matchStarting = false;
  _matchFound = false;
  if (force == ForcePlayAgainstBot::YES || !PlayerConnected()) {
    PlayWithBot(force == ForcePlayAgainstBot::YES);
    return false;
  }
  if (!IsConnected()) {
    // No join is sent on this pass: OnConnected calls this method again, and that pass finds the
    // connection open and joins.
    _services.Connection->Connect();
    return true;
  }
  const std::string source = TopSource();
  _services.Connection->Call(JoinCommand(kJoinProcedure, Table()));
  // From here a found match, an order to play the bot or a connection error is acted on; with the
  // flag down they start nothing.
  _searchingMatchmaking = true;
  if (auto duels = _services.Player ? _services.Player->Section<PlayerMultiplayerModel>() : nullptr;
      duels && _services.Tracking)
    _services.Tracking->TrackLookForGame(duels->IsChestActive(), duels->VictoriesAchievedForChest(),
                                         duels->VictoriesObjectiveForChest());
  SpawnPopupIfNone();
  BindPopup();
  if (_currentPopup) _currentPopup->Init(_matchInfo, PopupState::MATCHMAKING, source);
  return true;
}

// A search that falls back to the bot keeps the popup already on screen, which is then only
// initialised again.
void MatchmakingManager::SpawnPopupIfNone() {
  if (!_currentPopup) _currentPopup = FriendlyMatchPopupController::SpawnPopup();
}

void MatchmakingManager::BindPopup() {
  if (!_currentPopup) return;
  // The popup belongs to the stack and may outlive this manager, so its callbacks test the guard
  // before they touch this.
  LifeGuard guard = _life.Guard();
  _currentPopup->OnStartMatch = [this, guard](std::shared_ptr<::MatchInfo> match) {
    if (guard) StartMatch(match);
  };
  _currentPopup->OnCancelMatch = [this, guard](const std::string& id) {
    if (guard) LeaveMatchmaking(id);
  };
  _currentPopup->OnAcceptMatch = nullptr;
  _currentPopup->OnDeclineMatch = nullptr;
}

void MatchmakingManager::PlayWithBot(bool forced) {
  const std::string source = TopSource();
  if (!_matchInfo) _matchInfo = std::make_shared<::MatchInfo>(_services.Player);
  _matchInfo->PlayWithBot(forced);
  SpawnPopupIfNone();
  // Only one wait may run: a second call starts the 2 seconds afresh instead of leaving two
  // routines that would each begin a countdown.
  StopBotWait();
  if (_services.Runner)
    _fakeBotWaitCoroutine = _services.Runner->StartCoroutine(WhileAlive(_life.Guard(), BotWait()));
  BindPopup();
  if (_currentPopup) _currentPopup->Init(_matchInfo, PopupState::MATCHMAKING, source);
}

Engyn::Routine MatchmakingManager::BotWait() {
  co_yield Engyn::WaitForSeconds{kBotWaitSeconds};
  // Cleared before moving on, because the notification handlers read a set handle as a wait in
  // progress.
  _fakeBotWaitCoroutine = {};
  FoundMatchState();
}

void MatchmakingManager::FoundMatchState() {
  // The popup gets the same match again, now with its opponent filled in. The callbacks from
  // BindPopup are not set again here.
  if (_currentPopup) _currentPopup->Init(_matchInfo, PopupState::COUNTDOWN_MATCHMAKING, TopSource());
}

void MatchmakingManager::OnConnected() {
  StartMatchmaking(ForcePlayAgainstBot::NO);
}

void MatchmakingManager::OnConnectionError(const Lanternfold::Base::Error& error, const char* prefix) {
  if (!error.HasError()) return;
  Log::e(std::string(prefix) + std::to_string(error.Code) + "   " + error.Msg);
  // Outside a search an error is only logged. The flag drops before the fallback, so a second
  // error cannot set up another bot match.
  if (!_searchingMatchmaking) return;
  _searchingMatchmaking = false;
  // With an opponent already known the match is kept and only its type changes to BOT; otherwise a
  // whole bot match is set up.
  if (!_matchInfo || !_matchInfo->OpponentData())
    PlayWithBot(false);
  else
    _matchInfo->SetTypeOfOpponent(::MatchInfo::OpponentType::BOT);
}

void MatchmakingManager::OnNotificationReceived(int32_t type, const AttrPtr<AttrDic>& data) {
  switch (type) {
    case MATCH_FOUND:
      // Only an answer to our own join: a late one after a cancel, or one during a bot wait,
      // starts nothing.
      if (_searchingMatchmaking && !_fakeBotWaitCoroutine) OnMatchFound(data);
      return;
    case OPPONENT_LEFT:
      if (_matchFound && !_matchStarting) CloseSearch();
      return;
    case PLAY_BOT:
      // A repeat during the wait is dropped, so it does not restart the 2 seconds. The search flag
      // stays up, so a cancel in that time still sends the leave call.
      if (_searchingMatchmaking && !_fakeBotWaitCoroutine) PlayWithBot(false);
      return;
    case OPPONENT_IS_BOT:
      if (_matchInfo) _matchInfo->SetTypeOfOpponent(::MatchInfo::OpponentType::BOT);
      return;
    default:
      Log::e("[MATCHMAKING] Notification " + std::to_string(type) + "  not supported");
  }
}

void MatchmakingManager::OnMatchFound(const AttrPtr<AttrDic>& data) {
  // A found match must be a playable board: a level of no words would never end.
  bool playable = false;
  if (data) {
    AttrPtr<Lanternfold::Attributes::Attr> level;
    // An absent "data" passes, but one that is present must be a dictionary: {} is accepted here
    // and {"data": 5} is not. The social data below follows the same rule.
    const bool levelShaped = !data->TryGet("data", level) || (level && level->IsDic());
    AttrPtr<Lanternfold::Attributes::Attr> social;
    const bool socialShaped = !data->TryGet("opponent_social_data", social) || (social && social->IsDic());
    // An opponent id without social data is refused as well, so MatchFound is never called on that
    // pair.
    if (levelShaped && socialShaped && (!data->ContainsKey("opponent_user_id") || social)) {
      // A payload of the right shape can still fail to parse. Catching that here leaves playable
      // false and leads to the bot.
      try {
        _matchInfo->MatchFound(*data);
        playable = _matchInfo->LevelModel() && !_matchInfo->LevelModel()->Words().empty();
      } catch (const std::exception& e) {
        Log::e(std::string("[MATCHMAKING] ") + e.what());
      }
    }
  }
  _searchingMatchmaking = false;
  if (!playable) {
    Log::e("[MATCHMAKING] A found match has no playable level; the duel is against the bot");
    // Sent directly, since the search flag is already down and Leave() would skip the call.
    if (IsConnected()) _services.Connection->Call(JoinCommand(kLeaveProcedure, Table()));
    // Starts from a new object, so nothing read from the rejected match reaches the bot match.
    _matchInfo = std::make_shared<::MatchInfo>(_services.Player);
    PlayWithBot(false);
    return;
  }
  _matchFound = true;
  FoundMatchState();
}

void MatchmakingManager::CloseSearch() {
  if (_currentPopup) {
    // Removed first, so that closing from here does not run the callback.
    _currentPopup->RemoveCloseCallback();
    _currentPopup->Close();
    // A popup still appearing is not destroyed by its hide.
    _currentPopup->DestroyOnHide = true;
    _currentPopup->HideImmediate(true);
  }
  _currentPopup = {};
  // Later notifications go unheard until StartMatchmaking subscribes again.
  Dispose();
}

void MatchmakingManager::StopBotWait() {
  if (_fakeBotWaitCoroutine && _services.Runner) _services.Runner->StopCoroutine(_fakeBotWaitCoroutine);
  _fakeBotWaitCoroutine = {};
}

void MatchmakingManager::LeaveMatchmaking(const std::string&) {
  // Stopped first, so that the wait cannot start a countdown for a search being left.
  StopBotWait();
  Leave(false);
  // Leaving closes the search's popup.
  CloseSearch();
}

// Sends the leave call only while searching and connected, but tracks the timeout or the cancel
// either way. The popup and the subscriptions are left alone; LeaveMatchmaking closes those too.
void MatchmakingManager::Leave(bool timeout) {
  if (_searchingMatchmaking) {
    _searchingMatchmaking = false;
    if (IsConnected()) _services.Connection->Call(JoinCommand(kLeaveProcedure, Table()));
  }
  if (!_services.Tracking) return;
  if (timeout)
    _services.Tracking->TrackTimeoutLookForGame();
  else
    _services.Tracking->TrackCancelLookForGame();
}

void MatchmakingManager::StartMatch(const std::shared_ptr<::MatchInfo>&) {
  auto stack = _services.Stack.Lock();
  if (!stack || !_matchInfo) return;
  // The popup's argument is ignored in favour of _matchInfo. Once this flag is up, an opponent
  // leaving no longer closes the search.
  _matchStarting = true;
  _onMatchWillStart.Raise();
  Engyn::Ref<BoardSceneController> prefab = _currentPopup ? _currentPopup->BoardScenePrefab : nullptr;
  if (!prefab) prefab = Engyn::Resources::Load<BoardSceneController>("GUI_BoardScene");
  Engyn::Ref<Engyn::Sprite> background = _currentPopup ? _currentPopup->OldBackground : nullptr;
  std::shared_ptr<::MatchInfo> match = _matchInfo;
  std::shared_ptr<PlayerModel> player = _services.Player;
  // Prefab, background and match are already in locals, so the subscriptions and the popup can be
  // let go before the switch.
  Dispose();
  _currentPopup = {};
  // The lambda captures shared values and not this, so setting up the board does not depend on the
  // manager, which dies with its lobby.
  UIStackControllerExtension::InstantiateAndSwitchTopView<BoardSceneController>(
      *stack, prefab, [match, player, background](BoardSceneController& board) {
        auto handlers = std::make_shared<MultiplayerModeHandlers>(match);
        const int32_t level = handlers->Definition().LevelProvider().NextLevel();
        board.Init(level, background, handlers, false);
        // Advances the player's duel level after NextLevel() has picked the one for this board.
        // StartBoard for friendly matches has no such step.
        if (auto duels = player ? player->Section<PlayerMultiplayerModel>() : nullptr)
          duels->IncrementLevel();
        if (std::shared_ptr<PlayerStatistics> statistics = player ? player->GetPlayerStatistics() : nullptr)
          board.PowerUpActions.OnPowerUpUsed().Add(Engyn::Action<QPResourcesUtils::ResourceType>::Keyed(
              statistics.get(), "power_up_counter",
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
      });
}
