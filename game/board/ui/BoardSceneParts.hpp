#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class Canvas;
}  // namespace Engyn
namespace Engyn::tween {
class Tween;
}
class BlurBackgroundDataModel;
class BoardSceneController;
class CustomBackground;
class PowerUpButtonController;
class ResourcesCost;
class Tile;
enum class LivesChangeSource : int32_t;

// The board screen's parts. Each is made with the screen, works on the screen that owns it and
// keeps its own state; the screen wires them (see BoardSceneController.hpp).

// The power-up buttons' actions and the letter selection of the select power-up.
class BoardScenePowerUps {
 public:
  explicit BoardScenePowerUps(BoardSceneController& screen) : _screen(screen) {}
  BoardScenePowerUps(const BoardScenePowerUps&) = delete;
  BoardScenePowerUps& operator=(const BoardScenePowerUps&) = delete;

  void HintPowerUp();
  void SuperHintPowerUp();
  void SelectLetterPowerUp();
  bool CanUsePowerUp() const;
  void OnLetterSelected(Tile& tile);
  void StopSelectingLetter();
  void OnPowerUpSpent(const ResourcesCost& cost, bool usedItem, QPResourcesUtils::ResourceType resourceType);
  // Only the daily puzzle switches its hint buttons.
  void SetHintButtonsInteractable(bool interactable);
  bool SelectLetterPowerUpActive() const { return _selectLetterPowerUpActive; }

  // At each start: the select button's canvas, the buttons' spends and the board's reveals.
  void Start();
  // The screen is gone: no more spends or reveals reach it.
  void Stop();

  // The power-up used (its openers and the hint manager listen).
  Engyn::Event<QPResourcesUtils::ResourceType>& OnPowerUpUsed() { return _onPowerUpUsed; }
  // True when select mode was cancelled, false when it was switched on.
  Engyn::Event<bool>& OnSelectLetterPowerUpPressed() { return _onSelectLetterPowerUpPressed; }
  Engyn::Event<>& OnSelectLetterWithPowerUpActive() { return _onSelectLetterWithPowerUpActive; }

 private:
  void RestoreSelectCanvasOrder();
  void ShowSelectTileMessage(bool show);
  void PowerUpUsed(const Engyn::Ref<PowerUpButtonController>& button, const char* sound,
                   QPResourcesUtils::ResourceType type);

  BoardSceneController& _screen;
  bool _selectLetterPowerUpActive = false;
  Engyn::Ref<Engyn::Canvas> _selectPowerUpCanvas;
  int _selectPowerUpCanvasLayerBackup = 0;
  Engyn::Subscription _hintSpent;
  Engyn::Subscription _superHintSpent;
  Engyn::Subscription _selectSpent;
  Engyn::Subscription _tileRevealed;
  Engyn::Event<QPResourcesUtils::ResourceType> _onPowerUpUsed;
  Engyn::Event<bool> _onSelectLetterPowerUpPressed;
  Engyn::Event<> _onSelectLetterWithPowerUpActive;
};

// The input blocker over the board (the template's blocking image).
class BoardSceneBlocker {
 public:
  // Its full opacity (100 of 255) and the time of its fades.
  static constexpr float kMaxAlpha = 100.f / 255.f;
  static constexpr float kFadeTime = 0.1f;

  explicit BoardSceneBlocker(BoardSceneController& screen) : _screen(screen) {}
  BoardSceneBlocker(const BoardSceneBlocker&) = delete;
  BoardSceneBlocker& operator=(const BoardSceneBlocker&) = delete;
  ~BoardSceneBlocker() { KillUnblocking(); }

  // At full opacity at once, fading in over `duration`, or at `alpha` at once (`duration`
  // unused). Each at once form stops a running fade-out.
  void BlockBoard();
  void BlockBoard(float duration);
  void BlockBoard(float duration, float alpha);
  // Hidden at once, or faded out over `duration` and hidden at the end.
  void UnblockBoard();
  void UnblockBoard(float duration);
  void KillUnblocking();

 private:
  void SetAlpha(float alpha);

  BoardSceneController& _screen;
  // The running fade-out.
  std::shared_ptr<Engyn::tween::Tween> _unblockingBoard;
};

// The ways out of a level: the next level, a replay, the map and quitting.
class BoardSceneExits {
 public:
  explicit BoardSceneExits(BoardSceneController& screen) : _screen(screen) {}
  BoardSceneExits(const BoardSceneExits&) = delete;
  BoardSceneExits& operator=(const BoardSceneExits&) = delete;

  void PlayNextLevel();
  void ReplayCurrentLevel();
  void TryToReplayCurrentLevel();
  void GoToNodeMap() { GoToNodeMap(false); }
  void GoToNodeMap(bool unlockingWorld);
  void SetUpMapView(bool unlockingWorld);
  void SetupMapForRewards();
  bool HasPendingMapReward();

  // (removeLife, checkForRewards, playerDriven) as (false, true, false), (false, false, false),
  // (true, false, false) and (false, false, true).
  void QuitLevelWithVictoryCheck() { QuitLevel(false, true, false); }
  void QuitLevelWithoutRemovingLives() { QuitLevel(false, false, false); }
  void QuitLevelAndRemoveLife() { QuitLevel(true, false, false); }
  void QuitLevelPlayerDriven() { QuitLevel(false, false, true); }
  // The top bar's back button: a quit that costs a life asks first where the board has lives.
  void BackPressed();
  void QuitLevel(bool removeLife, bool checkForRewards, bool playerDriven);

  // The board controller's failure: deletes the saved level (a life too with a life system).
  void FailLevel();
  void LoseLiveAndDeleteData(LivesChangeSource source);

  // The screen was left.
  Engyn::Event<>& OnExitBoard() { return _onExitBoard; }

 private:
  // Each waits across frames; `self` ends them once the screen is gone.
  static Engyn::Routine ExitBoard(Engyn::Ref<BoardSceneController> self, bool checkForRewards);
  static Engyn::Routine GoToNodeMapCoroutine(Engyn::Ref<BoardSceneController> self);
  void StartOnAppRunner(Engyn::Routine routine);
  void SetBackButtonEnabled(bool enabled);

  BoardSceneController& _screen;
  Engyn::Event<> _onExitBoard;
};

// The board's background and its blur.
class BoardSceneBackground {
 public:
  explicit BoardSceneBackground(BoardSceneController& screen) : _screen(screen) {}
  BoardSceneBackground(const BoardSceneBackground&) = delete;
  BoardSceneBackground& operator=(const BoardSceneBackground&) = delete;

  void LoadBackground(const std::shared_ptr<CustomBackground>& customBackground);
  void BlurBackground(bool active);
  // Takes the blur settings of `blur` (none: the loader's own).
  void SetupBlurBackground(std::shared_ptr<BlurBackgroundDataModel> blur);
  void LoadRegionBackground(const std::string& backgroundBundle);
  const std::shared_ptr<BlurBackgroundDataModel>& BlurData() const { return _blurBackgroundData; }

 private:
  BoardSceneController& _screen;
  std::shared_ptr<BlurBackgroundDataModel> _blurBackgroundData;
};

// The popups others open over the board, one at a time, and the screenshot and its share popup.
class BoardSceneOverlays {
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;
  using PushExternalPopup = std::function<Engyn::Ref<UIViewController>()>;

  explicit BoardSceneOverlays(BoardSceneController& screen) : _screen(screen) {}
  BoardSceneOverlays(const BoardSceneOverlays&) = delete;
  BoardSceneOverlays& operator=(const BoardSceneOverlays&) = delete;

  // None during a board tutorial. The function creates and pushes the popup and returns it (or
  // none).
  bool TryAddExternalPopup(const PushExternalPopup& pushExternalPopup);
  bool CanAddExternalPopup() const;
  const std::vector<Engyn::Ref<UIViewController>>& ExternalPopups() const { return _externalPopups; }
  void Clear() { _externalPopups.clear(); }

  // Captures the screen into the other of the two screenshot files, then opens the share popup.
  void ShareScreenShot();
  Engyn::Routine CaptureScreenShot();

 private:
  static Engyn::Routine CaptureScreenShotRoutine(Engyn::Ref<BoardSceneController> self);

  BoardSceneController& _screen;
  mutable std::vector<Engyn::Ref<UIViewController>> _externalPopups;
};
