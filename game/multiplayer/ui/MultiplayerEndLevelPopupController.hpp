#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/MultiplayerEndLevelPopupVisuals.hpp"
#include "game/multiplayer/ui/PointsHandler.hpp"
#include "game/multiplayer/ui/SliderHandler.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BaseBoardController;
class FriendlyMatchManager;
class FriendsManager;
class GameModel;
class IAchievementsModel;
class InGameNotificationManager;
class InterstitialAdsManager;
class OfferManager;
class ParentSwaper;
class PlayerModel;
class PlayerMultiplayerModel;
class TopBarView;

// The duel's result popup: the banner and portraits of the result, both scores counting up, the
// tug-of-war bar, and the trophies won flying into the top bar's counter. Opening it settles the
// match once (friends' history, matchmaking points, trophies); from it the player leaves, asks a
// real opponent for a rematch or adds them as a friend.
class MultiplayerEndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MultiplayerEndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr float _kPauseDuration = 1.0f;
  static constexpr float _kAnimationDuration = 1.5f;
  static constexpr float _kAnimationsDelay = 0.1f;
  static constexpr float _kWinAnimationBlowDuration = 0.4f;
  static constexpr float _kWinAnimationDelayBeforeMovingToTarget = 0.5f;
  static constexpr float _kWinAnimationMovingToTargetDuration = 0.4f;
  // The outward burst's reach, in icon widths (the canvas's world units are its pixels).
  static constexpr float kBlowDistance = 1.8f;
  // The score carries the peer's extra points: the burst shows at most this many icons, whatever
  // the amount given.
  static constexpr int32_t kMaxFlyingIcons = 50;
  // The friends' tracking source of this popup.
  static constexpr const char* kRematchSource = "end_level";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_playerScore", _playerScore);
    v("_opponentScore", _opponentScore);
    v("_progressBarTiles", _progressBarTiles);
    v("_fakeTopBar", _fakeTopBar);
    v("_fakeTopBarRaycaster", _fakeTopBarRaycaster);
    v("_trophies", _trophies);
    v("_trophyIcon", _trophyIcon);
    v("_foreground", _foreground);
    v("_nextButton", _nextButton);
    v("_winVisuals", _winVisuals);
    v("_loseVisuals", _loseVisuals);
    v("_drawVisuals", _drawVisuals);
    v("_winFxContainer", _winFxContainer);
    v("_bottomButtons", _bottomButtons);
    v("_addFriendButton", _addFriendButton);
    v("_bannerImage", _bannerImage);
    v("_bannerText", _bannerText);
  }
  template <class M>
  static void Methods(M& m) {
    m("Exit", &MultiplayerEndLevelPopupController::Exit);
    m("Rematch", &MultiplayerEndLevelPopupController::Rematch);
    m("AddFriend", &MultiplayerEndLevelPopupController::AddFriend);
    m("Close", &MultiplayerEndLevelPopupController::Close);
  }

  // Once, by the duel's end-level handler, before the popup shows: settles the match.
  void Init(std::shared_ptr<MatchInfo> matchInfo, BaseBoardController* baseBoardController,
            Engyn::Ref<TopBarView> topBar);
  const std::shared_ptr<MatchInfo>& Match() const { return _matchInfo; }

  // The next button: out of the board.
  void Exit();
  // Out of the board, asking a real opponent for another duel once it is left.
  void Rematch();
  // A friend's rematch request tapped while this popup is on top: its confirm popup once the
  // board is left.
  void AcceptRematch(const MatchInfo& newMatchInfo);
  const std::optional<MatchInfo>& AcceptedRematch() const { return _acceptedRematch; }
  void AddFriend();
  // Bound in the template; the popup only closes by leaving.
  void Close() override {}
  // Both the fake top bar's input and the top bar's.
  void TopBarActive(bool active);

  int32_t TrophiesToGive() const { return _trophiesToGive; }
  // The icons of the burst now in flight.
  int32_t FlyingIcons() const { return _flyingIcons; }
  const MultiplayerEndLevelPopupVisuals* CurrentVisuals() const { return _currentVisuals; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerEndLevelPopupController>& d);
  const Liveness& Life() const { return _life; }

 protected:
  void Update() override;
  void OnAppearing() override;

 private:
  void SetTopBar(Engyn::Ref<TopBarView> topBar);
  void ActivateComponents();
  void HandleMatchResultInit();
  void InitScores();
  void OnSliderAnimationFinished();
  Engyn::Routine TravelWinPointAnimation();
  Engyn::Routine FlyIcons(Engyn::Ref<Engyn::Image> target, int32_t count);
  // The board screen's one exit action; none clears it.
  void SetExitAction(std::function<void()> action);
  void HandleAchievements();
  void ResolveServices();

  Engyn::Ref<Engyn::TextLabel> _playerScore;
  Engyn::Ref<Engyn::TextLabel> _opponentScore;
  Engyn::Ref<Engyn::Slider> _progressBarTiles;
  Engyn::Ref<Engyn::Transform> _fakeTopBar;
  Engyn::Ref<Engyn::GraphicRaycaster> _fakeTopBarRaycaster;
  Engyn::Ref<Engyn::TextLabel> _trophies;
  Engyn::Ref<Engyn::Transform> _trophyIcon;
  Engyn::Ref<Engyn::Transform> _foreground;
  Engyn::Ref<Engyn::SceneObject> _nextButton;
  MultiplayerEndLevelPopupVisuals _winVisuals;
  MultiplayerEndLevelPopupVisuals _loseVisuals;
  MultiplayerEndLevelPopupVisuals _drawVisuals;
  Engyn::Ref<Engyn::SceneObject> _winFxContainer;
  Engyn::Ref<Engyn::SceneObject> _bottomButtons;
  Engyn::Ref<Engyn::SceneObject> _addFriendButton;
  Engyn::Ref<Engyn::Image> _bannerImage;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _bannerText;

  std::vector<std::unique_ptr<SliderHandler>> _scoreSliderManagers;
  std::unique_ptr<PointsHandler> _pointsHandlers;
  int32_t _trophiesToGive = 0;
  int32_t _flyingIcons = 0;
  const MultiplayerEndLevelPopupVisuals* _currentVisuals = nullptr;
  Engyn::Ref<ParentSwaper> _dictionaryButton;
  std::shared_ptr<MatchInfo> _matchInfo;
  std::optional<MatchInfo> _acceptedRematch;
  Guarded<BaseBoardController> _baseBoardController;
  Engyn::Ref<TopBarView> _topBar;

  // The services it is given (Services::Inject), each optional.
  struct Given {
    std::shared_ptr<PlayerModel> Player;
    std::shared_ptr<OfferManager> Offers;
    std::shared_ptr<IAchievementsModel> Achievements;
    std::shared_ptr<FriendsManager> Friends;
    std::shared_ptr<InterstitialAdsManager> Interstitials;
    std::shared_ptr<GameModel> Game;
    std::shared_ptr<PlayerMultiplayerModel> Duels;
    std::shared_ptr<InGameNotificationManager> Notifications;
    std::shared_ptr<FriendlyMatchManager> Friendly;
  } _services;
  // The burst's routine and the board's exit action end with the popup.
  Liveness _life;
};
