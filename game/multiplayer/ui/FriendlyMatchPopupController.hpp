/*
 * Declares the popup that covers the time between a challenge or a search and the start of the
 * duel. An owner spawns it, binds the callbacks, calls Init with the match, and moves it on with
 * SetState. The popup reports presses and the end of the countdown through those callbacks and
 * leaves the next step to the owner. The state, the match and the countdown fields are the data
 * its methods share.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "game/multiplayer/ui/RouletteController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class FriendlyMatchManager;
class GameModel;
class IMultiplayerTrackingManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}
class MatchInfo;

// The wait before a duel: a challenge sent or received, the countdown, and the search for a
// random opponent with its spinning strip. The friendly-match or the matchmaking manager binds
// its callbacks and drives its states.
class FriendlyMatchPopupController : public ConfirmationPopupController {
  ENGYN_TYPE(FriendlyMatchPopupController, (ConfirmationPopupController))
 public:
  static constexpr const char* TemplateName = "FriendlyMatchPopup";
  enum class PopupState : int32_t {
    // A challenge was sent and its answer is awaited; the player can only cancel.
    WAITING = 0,
    // A challenge was received; the player can accept, decline or block.
    CONFIRM = 1,
    // Both players are known; the match starts when the count ends.
    COUNTDOWN = 2,
    // The search is on, with a placeholder opponent and the strip launched.
    MATCHMAKING = 3,
    // The search found an opponent: the strip settles on the portrait while the count runs.
    COUNTDOWN_MATCHMAKING = 4
  };
  // Background heights; the taller one leaves room for CONFIRM, the one state with the block
  // button.
  static constexpr float kConfirmHeight = 806;
  static constexpr float kHeight = 720;
  // One step lasts a second, so the match starts about three seconds after the countdown begins.
  static constexpr int32_t kCountdownFrom = 3;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_playerPortrait", _playerPortrait);
    v("_opponentPortrait", _opponentPortrait);
    v("_roulette", _roulette);
    v("_blockButton", _blockButton);
    v("_backgroundSprite", _backgroundSprite);
    v("BoardScenePrefab", BoardScenePrefab);
    v("OldBackground", OldBackground);
  }
  template <class M>
  static void Methods(M& m) {
    // The other presses are bound in SetState; this one is reached by its registered name.
    m("OnPressBlock", &FriendlyMatchPopupController::OnPressBlock);
  }

  static Engyn::Ref<FriendlyMatchPopupController> LoadPrefab();
  // A copy pushed on the services' screen stack, the screens below hidden.
  static Engyn::Ref<FriendlyMatchPopupController> SpawnPopup();

  // Call it before SetState, which takes the opponent's name from this match. The opened source is
  // passed on when an accept or a decline is tracked.
  void Init(std::shared_ptr<MatchInfo> info, PopupState state, const std::string& openedSource);
  // Entering a countdown state again restarts the count from the top.
  void SetState(PopupState state);
  void HideButtons();
  // A later close runs nothing.
  void RemoveCloseCallback();

  // Hides the buttons after reporting, so the player cannot answer twice.
  void OnPressAccept();
  void OnPressDecline();
  void OnPressCancel();
  // Closes the popup without running the cancel or decline callback.
  void OnPressBlock();

  // Runs when a countdown reaches zero, and may replace the popup.
  std::function<void(std::shared_ptr<MatchInfo>)> OnStartMatch;
  // The string here and in the next two callbacks is the request id. An unbound callback is
  // skipped.
  std::function<void(const std::string&)> OnAcceptMatch;
  std::function<void(const std::string&)> OnDeclineMatch;
  std::function<void(const std::string&)> OnCancelMatch;

  Engyn::Ref<BoardSceneController> BoardScenePrefab;
  Engyn::Ref<Engyn::Sprite> OldBackground;

  PopupState State() const { return _state; }
  // Seconds left; none outside the countdown.
  int32_t CountdownLeft() const { return _countdown; }
  const std::shared_ptr<MatchInfo>& Match() const { return _matchInfo; }
  const std::string& OpenedSource() const { return _openedSource; }
  const Engyn::Ref<Engyn::SceneObject>& BlockButton() const { return _blockButton; }
  const Engyn::Ref<Engyn::Image>& Background() const { return _backgroundSprite; }
  const Engyn::Ref<RouletteController>& Roulette() const { return _roulette; }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FriendlyMatchPopupController>& d);

 protected:
  // The countdown is timed here, not in a routine: its end may replace this popup.
  void Update() override;

 private:
  // With stabilize set, the loaded sprite also goes to the roulette.
  void SetPortrait(MultiplayerPortraitController* portrait, bool opponent, const Engyn::Color& color,
                   bool stabilize);
  void StartCountdown();
  void ShowCountdown();
  std::string RequestId() const;
  // Gives back the key when there is no table to look it up in.
  std::string Text(const char* key) const;

  Engyn::Ref<MultiplayerPortraitController> _playerPortrait;
  Engyn::Ref<MultiplayerPortraitController> _opponentPortrait;
  Engyn::Ref<RouletteController> _roulette;
  Engyn::Ref<Engyn::SceneObject> _blockButton;
  Engyn::Ref<Engyn::Image> _backgroundSprite;
  Engyn::Color Colour(bool opponent) const;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<IMultiplayerTrackingManager> _multiplayerTrackingManager;
  std::shared_ptr<FriendlyMatchManager> _friendlyMatchManager;
  // Shared with the owner, which can fill in the opponent between two states.
  std::shared_ptr<MatchInfo> _matchInfo;
  std::string _openedSource;
  PopupState _state = PopupState::WAITING;
  // The number on show.
  int32_t _countdown = 0;
  // Seconds until the next step; it can fall below zero for a moment, and the remainder is carried
  // over.
  float _countdownWait = 0;
  // Update counts only while this is set. A change of state, a cancel, a block and the end of the
  // count all clear it.
  bool _counting = false;
};
