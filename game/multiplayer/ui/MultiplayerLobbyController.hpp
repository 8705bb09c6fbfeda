/*
 * Describes the lobby screen that starts random duels and opens the friends and milestone screens.
 * Fields brings in the widgets and the templates of those two screens, injection brings in the
 * services, and OnAwake passes most of the services on to the matchmaking manager that the lobby
 * owns. MatchWillStart and RematchRequestStart set and clear the flag that the last step of an
 * appearance reads, so they decide whether an interstitial comes before the buttons.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/multiplayer/ui/MatchmakingManager.hpp"
#include "game/multiplayer/ui/MilestonesPopupController.hpp"
#include "game/multiplayer/ui/MultiplayerChestController.hpp"
#include "game/multiplayer/ui/MultiplayerMilestoneController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Declared, not included: these are held by shared_ptr, which does not need the full type here.
class GameConnectionManager;
class GameModel;
class IMultiplayerTrackingManager;
class InterstitialAdsManager;
class PlayerModel;
class PlayerMultiplayerModel;
namespace Lanternfold::Connectivity {
class ISessionWatcher;
}

// The duel lobby: the week's and the total trophies, the milestone bar and the victory chest,
// the random-match and friends buttons. Each appearance plays the milestones, then the chest,
// then an interstitial after a duel started here, and only then enables the buttons.
class MultiplayerLobbyController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MultiplayerLobbyController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "MultiplayerLobbyController";

  template <class V>
  void Fields(V& v) {
    // The base class's fields are visited too; without this call they would be left out.
    Super::Fields(v);
    v("_friendsButton", _friendsButton);
    v("_randomMatchButton", _randomMatchButton);
    v("_topBarController", _topBarController);
    v("_bestWeekTrophiesLabel", _bestWeekTrophiesLabel);
    v("_currentWeekTrophiesLabel", _currentWeekTrophiesLabel);
    v("_totalTrophiesLabel", _totalTrophiesLabel);
    v("_connectedDescription", _connectedDescription);
    v("_notConnectedDescription", _notConnectedDescription);
    v("_multiplayerChestController", _multiplayerChestController);
    v("_milestonesProgressBar", _milestonesProgressBar);
    v("_multiplayerFriendsPrefab", _multiplayerFriendsPrefab);
    v("_milestonesPopupPrefab", _milestonesPopupPrefab);
  }
  template <class M>
  static void Methods(M& m) {
    // ShowFriends and StartRandomMatch are also wired to their buttons in OnAwake, which clears
    // the listeners found there first.
    m("ShowFriends", &MultiplayerLobbyController::ShowFriends);
    m("StartRandomMatch", &MultiplayerLobbyController::StartRandomMatch);
    m("ShowMilestonePopup", &MultiplayerLobbyController::ShowMilestonePopup);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerLobbyController>& d);

  static Engyn::Ref<MultiplayerLobbyController> LoadPrefab();

  void ShowFriends();
  void StartRandomMatch();
  void ShowMilestonePopup();
  void MatchWillStart() { _canShowInterstitial = true; }
  // Withdraws an interstitial that is due, so the next chain goes from the chest straight to the
  // buttons.
  void RematchRequestStart() { _canShowInterstitial = false; }
  // YES unless real opponents are on and the player has had the configured bot games.
  ForcePlayAgainstBot RandomMatchForce() const;
  // Each appearance replays the milestones and the chest, then enables the buttons.
  void OnAppeared() override;

  // Null until OnAwake has run. The lobby keeps ownership, so the pointer must not outlive it.
  MatchmakingManager* Matchmaking() const { return _matchmakingManager.get(); }
  bool ButtonsActive() const;
  bool CanShowInterstitial() const { return _canShowInterstitial; }
  const Engyn::Ref<Engyn::SceneObject>& NotConnectedDescription() const { return _notConnectedDescription; }
  const Engyn::Ref<Engyn::SceneObject>& ConnectedDescription() const { return _connectedDescription; }

 protected:
  void OnAwake() override;
  void OnDisappeared() override;

 private:
  // Empty when no top bar controller is set, so callers test the result or pass it on as it is.
  Engyn::Ref<TopBarView> TopBar() const;
  void SetActiveButtons(bool active);
  // Also turns the buttons off: without a connection they stay locked and the not-connected text
  // shows.
  void EnableButtons();
  void CheckTutorialPopup();
  // Each of these two runs either as the callback of its animation or directly when there is
  // nothing to play.
  void OnFinishMilestoneAnimation();
  void OnFinishChestAnimation();
  static void Label(const Engyn::Ref<Engyn::TextLabel>& label, int64_t value);

  Engyn::Ref<Engyn::Button> _friendsButton;
  Engyn::Ref<Engyn::Button> _randomMatchButton;
  Engyn::Ref<TopBarController> _topBarController;
  Engyn::Ref<Engyn::TextLabel> _bestWeekTrophiesLabel;
  Engyn::Ref<Engyn::TextLabel> _currentWeekTrophiesLabel;
  Engyn::Ref<Engyn::TextLabel> _totalTrophiesLabel;
  Engyn::Ref<Engyn::SceneObject> _connectedDescription;
  Engyn::Ref<Engyn::SceneObject> _notConnectedDescription;
  Engyn::Ref<MultiplayerChestController> _multiplayerChestController;
  Engyn::Ref<MultiplayerMilestoneController> _milestonesProgressBar;
  // A template that ShowFriends instantiates for each visit, not a live screen. Typed as the base
  // class, so this header does not depend on the friends screen.
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _multiplayerFriendsPrefab;
  Engyn::Ref<MilestonesPopupController> _milestonesPopupPrefab;

  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerMultiplayerModel> _playerMultiplayer;
  std::shared_ptr<InterstitialAdsManager> _interstitialAdsManager;
  std::shared_ptr<GameConnectionManager> _connectionManager;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> _sessionWatcher;
  std::shared_ptr<IMultiplayerTrackingManager> _multiplayerTrackingManager;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  // Holds the lobby: kept weakly.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
  // Needs the full type, hence the include above: destroying a unique_ptr deletes the object it
  // holds.
  std::unique_ptr<MatchmakingManager> _matchmakingManager;
  // Declared after the manager and so destroyed before it, while the event it belongs to still
  // exists.
  Engyn::Subscription _matchWillStart;
  // False at first, so opening the lobby without having played shows no interstitial.
  bool _canShowInterstitial = false;
  // Source of the guards taken by the two animation callbacks. As the last member it is the first
  // to be destroyed.
  Liveness _life;
};
