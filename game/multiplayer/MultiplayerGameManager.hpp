#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/multiplayer/IDuelBoard.hpp"
#include "platform/engyn/core/Action.hpp"

class GameConnectionManager;
class MatchInfo;
class MultiplayerBaseUserController;
class MultiplayerModel;
class PlayerMultiplayerModel;

// The rules of a duel's board, shared by the online and the bot match: both sides race for the
// level's words, a word goes to one side, and its points land one per letter with the rest on
// the last. The variants decide who took a word and when the match ends.
class MultiplayerGameManager : public ClassicGameModeManager {
 public:
  static constexpr int32_t kPlayerIndex = 0;
  static constexpr int32_t kOpponentIndex = 1;
  using Callback = std::function<void()>;
  // What a duel is played with; the board's model must be there when the manager is made.
  struct Services {
    std::shared_ptr<IDuelBoard> Board;
    std::shared_ptr<::MatchInfo> Match;
    std::shared_ptr<const ::MultiplayerModel> Config;
    std::shared_ptr<::PlayerMultiplayerModel> Player;
    std::shared_ptr<IDuelPopups> Popups;
    // The realtime session of an online match.
    std::shared_ptr<GameConnectionManager> Connection;
  };

  explicit MultiplayerGameManager(Services services);
  ~MultiplayerGameManager() override;

  bool AcceptBonusWords() const override { return true; }
  bool CollectBonusWords() const override { return false; }
  bool AllowsCollectibles() const override { return false; }
  bool DisableTimeMode() const override { return true; }
  bool AutoPlayInterstitialVideoAllowed() const override { return false; }
  void QuitLevel(bool playerDriven, const std::function<void()>& onQuitLevel) override;
  // The base leaves at once.
  virtual void Leave(Callback onLeave);

  const std::array<int32_t, 2>& Scores() const { return _scores; }
  const std::array<std::vector<float>, 2>& WordFoundTimes() const { return _wordFoundTimes; }
  // The side that took the word, -1 while nobody did.
  int32_t ClaimOf(const std::string& word) const;
  int32_t PendingScoreToReward() const { return _pendingScoreToReward; }
  const IDuelBoard::ExtraScoreItems& ExtraScoreCollectibles() const { return _extraScoreCollectibles; }
  ::MatchInfo& MatchInfo() const { return *_services.Match; }
  const ::MultiplayerModel& Config() const { return *_services.Config; }
  ::PlayerMultiplayerModel& Player() const { return *_services.Player; }
  IDuelBoard& Board() const { return *_services.Board; }
  const std::shared_ptr<GameConnectionManager>& Connection() const { return _services.Connection; }
  const std::shared_ptr<IDuelPopups>& Popups() const { return _services.Popups; }
  const Liveness& Life() const { return _life; }

  // (side, new total)
  Engyn::Event<int32_t, int32_t> OnScoreModified;
  // (word, side, one letter landed, the last landed, paint plain)
  Engyn::Event<const std::string&, int32_t, const Callback&, const Callback&, bool> SignalOnWordValidated;
  // (item's position, side, score, a count tick, the count's end)
  Engyn::Event<IDuelBoard::Position, int32_t, int32_t, const Callback&, const Callback&>
      SignalOnCollectibleCollected;
  Engyn::Event<> OnFinished;

  // The duel's look on the board screen, kept as long as the match (none headless).
  void KeepView(std::shared_ptr<void> view) { _view = std::move(view); }
  // The board's items of extra score, indexed by their tile's position.
  void InitializeExtraScoreCollectibles();

 protected:
  // Starts the user controller of the other side and follows the board's intro.
  void Start(std::unique_ptr<MultiplayerBaseUserController> userController);
  MultiplayerBaseUserController* UserController() const { return _userController.get(); }
  void DisposeUserController();
  void RunEndActions();
  void AddEndAction(Callback action) { _endActions.push_back(std::move(action)); }

  // The word goes to the side: its letters fly and count, and its time is recorded.
  void OnWordValidated(const std::string& word, int32_t playerIndex, const Callback& onFinishAnimation,
                       const Callback& onFinishAll, bool paintPlain);
  // The two counters of `score` points for the side; `afterAll` runs after the all-callback.
  void GetScoreCallbacks(int32_t score, int32_t playerIndex, Callback& onSingle, Callback& onAll,
                         Callback afterAll = {});
  void AddPoints(int32_t index, int32_t toAdd);
  // Removes the items on the word's tiles and answers them.
  std::vector<std::pair<IDuelBoard::Position, std::shared_ptr<ExtraScoreCollectibleModel>>> TakeItemsOn(
      const WordData& word);
  void DoSignalOnCollectibleCollected(IDuelBoard::Position position, int32_t playerIndex, int32_t score,
                                      const Callback& onTick, const Callback& onComplete);
  void DoOnFinished();
  // Stores the result of the match and adds it to the player's duel record.
  void RecordResult(BoardResult result);
  // A confirmation popup, or the answer at once without popups.
  void Confirm(const std::string& title, const std::string& description, const std::string& button,
               Callback onConfirm, Callback onClose);

 private:
  Services _services;
  std::unique_ptr<MultiplayerBaseUserController> _userController;
  std::vector<Callback> _endActions;
  IDuelBoard::ExtraScoreItems _extraScoreCollectibles;
  std::array<int32_t, 2> _scores{0, 0};
  std::array<std::vector<float>, 2> _wordFoundTimes;
  std::array<int64_t, 2> _lastWordFoundTimeStamp{0, 0};
  std::map<std::string, int32_t> _claims;
  int32_t _pendingScoreToReward = 0;
  Engyn::Subscription _introSubscription;
  std::shared_ptr<void> _view;
  Liveness _life;
};
