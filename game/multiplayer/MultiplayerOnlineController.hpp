#pragma once
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Error.hpp"
#include "framework/connection/WebSocketCallRequest.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/MultiplayerMatchMessages.hpp"

// A duel against a real player: the server decides who took each word and who won. A word
// found here is sent and painted only once the server resolves it.
class MultiplayerOnlineController : public MultiplayerGameManager {
 public:
  enum class Events : int32_t { WORD_RESOLVED = 510, MATCH_FINISHED = 511 };

  class ResolveWordCommand : public WebSocketCallRequest {
   public:
    ResolveWordCommand(const std::string& matchId, const std::string& word, int32_t extraPoints);
  };
  class LeaveCommand : public WebSocketCallRequest {
   public:
    explicit LeaveCommand(const std::string& matchId);
  };

  static constexpr const char* kNotSupportedText = "[Multiplayer online] Notification {0}  not supported";
  static constexpr const char* kWrongWordText = "Tried to set wrong word ";

  explicit MultiplayerOnlineController(Services services);
  ~MultiplayerOnlineController() override;

  void LaunchEndLevelSuccess(const std::function<void()>& action) override;
  void Leave(Callback onLeave) override;
  void OnWordFound(const WordData& word);
  int32_t CheckCollectibles(int32_t playerIndex, const WordData& word);
  void ResolveWord(const std::string& word, int32_t extraPoints);
  void OnNotificationReceived(
      int32_t type, const std::string& topic,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& params);
  void OnError(const Lanternfold::Base::Error& error);
  bool Finished() const { return _finished; }

 private:
  void WordResolved(const MultiplayerMatchMessages::WordResolved& message);
  bool WordAlreadyInBoard(const WordData& word, int32_t extraPoints, int64_t userId);
  void AnimateWordInput(const WordData& word, int32_t extraPoints, bool paintPlain, bool userWritten);
  void MatchFinished(const MultiplayerMatchMessages::MatchFinished& message);
  void DoOnMatchFinished(int64_t winnerUserId);
  bool IsOpponent(int64_t userId) const;

  std::function<void()> _endGameCallback;
  std::vector<std::string> _resolvedWordsByOpponent;
  std::vector<std::string> _resolvedWordsByUser;
  // The match ends once; an answer arriving after (a popup, a late message) does nothing.
  bool _finished = false;
  // A popup about the end is open: the first of the error and the 511 ends the match.
  bool _endPopupOpen = false;
  std::vector<Engyn::Subscription> _subscriptions;
};
