/*
 * Plays a duel whose points the server awards. A word found on the board is claimed from the
 * server and remembered in _resolvedWordsByUser, but it scores nothing until the resolution
 * notification says who got it. WordResolved then credits that side, taking words not claimed here
 * as the opponent's. Match-end notifications and connection errors meet in DoOnMatchFinished,
 * which _finished lets run once, while _endPopupOpen keeps a second end popup from opening.
 */
#include "game/multiplayer/MultiplayerOnlineController.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerBaseUserController.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Base::Log;

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

MultiplayerOnlineController::ResolveWordCommand::ResolveWordCommand(const std::string& matchId,
                                                                    const std::string& word,
                                                                    int32_t extraPoints)
    : WebSocketCallRequest("pvp.match.resolve_word") {
  KwArgs->SetValue("match_id", matchId);
  KwArgs->SetValue("word", word);
  KwArgs->SetValue("extra_points", extraPoints);
}

MultiplayerOnlineController::LeaveCommand::LeaveCommand(const std::string& matchId)
    : WebSocketCallRequest("pvp.match.leave") {
  KwArgs->SetValue("match_id", matchId);
}

MultiplayerOnlineController::MultiplayerOnlineController(Services services)
    : MultiplayerGameManager(std::move(services)) {
  Start(std::make_unique<MultiplayerOpponentController>());
  // Each handler reads this manager's guard: the connection outlives the match.
  LifeGuard guard = Life().Guard();
  if (const auto& connection = Connection(); connection && connection->Connection()) {
    auto& events = *connection->Connection();
    _subscriptions.push_back(events.OnError().Subscribe([this, guard](const Lanternfold::Base::Error& e) {
      if (guard) OnError(e);
    }));
    _subscriptions.push_back(events.OnRPCError().Subscribe([this, guard](const Lanternfold::Base::Error& e) {
      if (guard) OnError(e);
    }));
    _subscriptions.push_back(events.OnNotificationReceived().Subscribe(
        [this, guard](int32_t type, const std::string& topic, const AttrPtr<AttrDic>& params) {
          if (guard) OnNotificationReceived(type, topic, params);
        }));
  }
  _subscriptions.push_back(Board().OnWordFound().Subscribe([this, guard](const WordData& word) {
    if (guard) OnWordFound(word);
  }));
  // Ends the listening with the match; the destructor does the same for a match that never reached
  // its end.
  AddEndAction([this] { _subscriptions.clear(); });
}

MultiplayerOnlineController::~MultiplayerOnlineController() {
  _subscriptions.clear();
}

bool MultiplayerOnlineController::IsOpponent(int64_t userId) const {
  const auto& opponent = MatchInfo().OpponentData();
  // The stored id is text, so 42 is compared as "42". Without opponent data no id matches.
  return opponent && opponent->Id == std::to_string(userId);
}

void MultiplayerOnlineController::OnWordFound(const WordData& word) {
  if (QuitReason() != ::QuitReason::NONE || _finished || Contains(_resolvedWordsByOpponent, word.Word))
    return;
  // Must come before CheckCollectibles, which takes the items off the board: a repeated word would
  // otherwise send a second claim.
  if (Contains(_resolvedWordsByUser, word.Word)) return;
  const int32_t extra = CheckCollectibles(kPlayerIndex, word);
  ResolveWord(word.Word, extra);
  _resolvedWordsByUser.push_back(word.Word);
}

int32_t MultiplayerOnlineController::CheckCollectibles(int32_t, const WordData& word) {
  int64_t extra = 0;
  for (const auto& [position, item] : TakeItemsOn(word))
    if (item) extra += item->GetExtraScore(word.Word);
  // Summed in 64 bits, so many items cannot overflow, then limited to what the request carries: 5
  // and 7 give 12, a negative total gives 0.
  return static_cast<int32_t>(std::clamp<int64_t>(extra, 0, INT32_MAX));
}

void MultiplayerOnlineController::ResolveWord(const std::string& word, int32_t extraPoints) {
  if (const auto& connection = Connection())
    connection->Call(ResolveWordCommand(MatchInfo().MatchId(), word, extraPoints));
}

void MultiplayerOnlineController::OnNotificationReceived(int32_t type, const std::string&,
                                                         const AttrPtr<AttrDic>& params) {
  if (type == static_cast<int32_t>(Events::WORD_RESOLVED)) {
    if (auto message = MultiplayerMatchMessages::ReadWordResolved(params.get()))
      WordResolved(*message);
    else
      Log::e("[Multiplayer online] unreadable word resolution ignored");
  } else if (type == static_cast<int32_t>(Events::MATCH_FINISHED)) {
    if (auto message = MultiplayerMatchMessages::ReadMatchFinished(params.get()))
      MatchFinished(*message);
    else
      Log::e("[Multiplayer online] unreadable match end ignored");
  } else {
    Log::e(Lanternfold::Utils::Format(kNotSupportedText, type));
  }
}

void MultiplayerOnlineController::WordResolved(const MultiplayerMatchMessages::WordResolved& message) {
  BoardModel* model = Board().Model();
  // Null without a board, without a level or for a word the level does not have; the message is
  // then logged and dropped.
  const WordData* word = model && model->Level() ? model->Level()->GetWord(message.Word) : nullptr;
  if (!word) {
    Log::e(kWrongWordText + message.Word);
    return;
  }
  if (_finished) return;
  // Awarded already: a repeated resolution scores nothing.
  if (ClaimOf(word->Word) >= 0) return;
  // Tested before the opponent's path: a word the player wrote is on the board already, so it
  // needs no Validate, just its points.
  if (WordAlreadyInBoard(*word, message.ExtraPoints, message.ResolverUserId)) return;
  // A word of the opponent: it goes on the board, and its items leave it.
  const WordData copy = *word;
  // Listed before Validate, so that if the board signals the word as found, OnWordFound drops it
  // and does not claim it for the player.
  _resolvedWordsByOpponent.push_back(copy.Word);
  Board().Validate(copy.Word, false);
  TakeItemsOn(copy);
  AnimateWordInput(copy, message.ExtraPoints, false, false);
}

bool MultiplayerOnlineController::WordAlreadyInBoard(const WordData& word, int32_t extraPoints,
                                                     int64_t userId) {
  if (!Contains(_resolvedWordsByUser, word.Word)) return false;
  if (!IsOpponent(userId)) {
    AnimateWordInput(word, extraPoints, false, true);
    return true;
  }
  AnimateWordInput(word, extraPoints, false, false);
  // The player wrote the word but the server gave it to the opponent, who gets the points; the
  // word then leaves the player's list.
  std::erase(_resolvedWordsByUser, word.Word);
  return true;
}

void MultiplayerOnlineController::AnimateWordInput(const WordData& word, int32_t extraPoints, bool paintPlain,
                                                   bool userWritten) {
  const int32_t side = userWritten ? kPlayerIndex : kOpponentIndex;
  const int64_t letters =
      static_cast<int64_t>(Board().Model() ? Board().Model()->GetWordTiles(word).size() : 0);
  // Letters and extra points are added in 64 bits and capped: 5 tiles and 3 extra give 8, and a
  // huge extra count cannot wrap to a negative score.
  const int32_t score = static_cast<int32_t>(std::min<int64_t>(letters + extraPoints, INT32_MAX));
  Callback single;
  Callback all;
  GetScoreCallbacks(score, side, single, all);
  OnWordValidated(word.Word, side, single, all, paintPlain);
}

void MultiplayerOnlineController::MatchFinished(const MultiplayerMatchMessages::MatchFinished& message) {
  if (_finished) return;
  // A normal end is applied at once, even with an end popup open; the popup's own callback then
  // finds _finished set and does nothing.
  if (!message.OpponentLeft) {
    DoOnMatchFinished(message.WinnerUserId);
    return;
  }
  if (_endPopupOpen) return;
  // A quit reason other than NONE makes OnWordFound stop claiming words while the popup waits.
  SetQuitReason(::QuitReason::OPPONENT_QUIT);
  _endPopupOpen = true;
  LifeGuard guard = Life().Guard();
  auto finish = [this, guard, winner = message.WinnerUserId] {
    if (guard) DoOnMatchFinished(winner);
  };
  // The same callback serves both answers, so closing the popup either way ends the match with the
  // announced winner.
  Confirm("opponent_disconnect_title", "opponent_disconnect_desc", "connection_error_button", finish, finish);
}

void MultiplayerOnlineController::OnError(const Lanternfold::Base::Error& error) {
  if (!error.HasError() || _finished || _endPopupOpen) return;
  SetQuitReason(::QuitReason::ERROR);
  _endPopupOpen = true;
  LifeGuard guard = Life().Guard();
  auto finish = [this, guard] {
    if (guard) DoOnMatchFinished(0);
  };
  // Without a popup service the match ends right away; otherwise nothing would be left to finish
  // it.
  if (const auto& popups = Popups())
    popups->ShowError(error, finish);
  else
    finish();
}

void MultiplayerOnlineController::DoOnMatchFinished(int64_t winnerUserId) {
  if (_finished) return;
  // Set before the steps below, so a notification or callback they trigger cannot finish the match
  // twice.
  _finished = true;
  DisposeUserController();
  RunEndActions();
  // Winner 0 means a draw, which is also what OnError passes; an id that is neither 0 nor the
  // opponent's counts as the local player.
  const BoardResult result = winnerUserId == 0          ? BoardResult::Draw
                             : IsOpponent(winnerUserId) ? BoardResult::Failure
                                                        : BoardResult::Success;
  RecordResult(result);
  Player().LogOpponentSpeed(WordFoundTimes()[1]);
  DoOnFinished();
  Board().LevelWin();
  if (auto action = _endGameCallback) action();
}

void MultiplayerOnlineController::LaunchEndLevelSuccess(const std::function<void()>& action) {
  // Just stored: unlike in the bot duel, a complete board does not end the match, so the action
  // waits for DoOnMatchFinished.
  _endGameCallback = action;
}

void MultiplayerOnlineController::Leave(Callback onLeave) {
  if (MatchInfo().Result != BoardResult::None) {
    if (onLeave) onLeave();
    return;
  }
  LifeGuard guard = Life().Guard();
  Confirm("confirmation_leave_title", "confirmation_leave_desc", "confirmation_leave_button",
          [this, guard, onLeave = std::move(onLeave)] {
            if (guard) {
              const auto& connection = Connection();
              if (connection && connection->Connection() && connection->Connection()->IsConnected())
                connection->Call(LeaveCommand(MatchInfo().MatchId()));
            }
            // Outside the guard, so the player can leave even when the manager is gone or the
            // connection is down.
            if (onLeave) onLeave();
          },
          {});
}
