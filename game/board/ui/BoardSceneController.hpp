#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Canvas;
class Image;
class LegacyAnimation;
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace Engyn
namespace Engyn::tween {
class Tween;
}
class BaseBoardController;
class BoardBackgroundLoader;
class CollectibleSpawner;
class MessageSystemController;
class PowerUpButtonController;
class TimeLeftController;
class TopBarController;

// The level screen: one board (a campaign level, a duel, the puzzle of the day or a trivia
// question) with its wheel, top bar, power-up buttons and popups. An Init picks the board
// controller before the screen starts; the screen loads the level into it when it starts, relays
// the power-up buttons, shows or hides the input blocker, ticks its listeners every frame and
// runs the ways out (next level, replay, back to the map).
class BoardSceneController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BoardSceneController, (Lanternfold::GUIControl::UIViewController))
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;
  // The blocker's full opacity (100 of 255) and the time of its fades.
  static constexpr float kBlockerMaxAlpha = 100.f / 255.f;
  static constexpr float kBlockerFadeTime = 0.1f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_topBar", _topBar);
    v("_backgroundLoader", _backgroundLoader);
    v("_blockingImage", _blockingImage);
    v("_timeLeftController", _timeLeftController);
    v("_hintPowerUp", _hintPowerUp);
    v("_selectPowerUp", _selectPowerUp);
    v("_superHintPowerUp", _superHintPowerUp);
    v("_hintLayer", _hintLayer);
    v("_defaultBackBoard", _defaultBackBoard);
    v("_fronBoard", _fronBoard);
    v("_boardFxContainer", _boardFxContainer);
    v("_outScreenLeft", _outScreenLeft);
    v("_outScreenRight", _outScreenRight);
    v("_outScreenTop", _outScreenTop);
    v("_outScreenBot", _outScreenBot);
    v("_bottomLabelAnimation", _bottomLabelAnimation);
    v("_collectibleSpawner", _collectibleSpawner);
    v("_collectiblesRoot", _collectiblesRoot);
    v("_messageSystemController", _messageSystemController);
  }
  template <class M>
  static void Methods(M& m) {
    m("HintPowerUp", &BoardSceneController::HintPowerUp);
    m("SuperHintPowerUp", &BoardSceneController::SuperHintPowerUp);
    m("SelectLetterPowerUp", &BoardSceneController::SelectLetterPowerUp);
  }

  BoardSceneController();
  ~BoardSceneController() override;

  // Power-up buttons' success actions.
  void HintPowerUp();
  void SuperHintPowerUp();
  void SelectLetterPowerUp();

  // The blocker over the board: at full opacity at once, fading in over `duration`, or at
  // `alpha` at once (`duration` unused). Each stops a running fade-out.
  void BlockBoard();
  void BlockBoard(float duration);
  void BlockBoard(float duration, float alpha);
  // Hidden at once, or faded out over `duration` and hidden at the end.
  void UnblockBoard();
  void UnblockBoard(float duration);

  // The board controller's failure: deletes the saved level (a life too with a life system).
  void FailLevel();

  bool IsDailyPuzzle() const { return _isDailyPuzzle; }
  // The board controller is the trivia board.
  bool IsTrivialMode() const;

  // One external popup at a time over the board, none during a board tutorial. The function
  // creates and pushes the popup and returns it (or none).
  bool TryAddExternalPopup(const std::function<Engyn::Ref<UIViewController>()>& pushExternalPopup);
  bool CanAddExternalPopup() const;

  int32_t CurrentLevel = 0;
  const std::shared_ptr<::BaseBoardController>& BaseBoardController() const { return _baseBoardController; }

  Engyn::Ref<BoardBackgroundLoader> BackgroundLoader() const { return _backgroundLoader; }
  const Engyn::Ref<Engyn::Image>& BlockingImage() const { return _blockingImage; }
  const Engyn::Ref<::TopBarController>& TopBar() const { return _topBar; }
  const Engyn::Ref<PowerUpButtonController>& HintPowerUpButton() const { return _hintPowerUp; }
  const Engyn::Ref<PowerUpButtonController>& SelectPowerUpButton() const { return _selectPowerUp; }
  const Engyn::Ref<PowerUpButtonController>& SuperHintPowerUpButton() const { return _superHintPowerUp; }

  // The power-up used (its openers and the hint manager listen).
  Engyn::Event<QPResourcesUtils::ResourceType>& OnPowerUpUsed() { return _onPowerUpUsed; }
  // Every frame.
  Engyn::Event<>& OnSceneUpdate() { return _onSceneUpdate; }
  // The screen was left.
  Engyn::Event<>& OnExitBoard() { return _onExitBoard; }
  // True when select mode was cancelled, false when it was switched on.
  Engyn::Event<bool>& OnSelectLetterPowerUpPressed() { return _onSelectLetterPowerUpPressed; }
  Engyn::Event<>& OnSelectLetterWithPowerUpActive() { return _onSelectLetterWithPowerUpActive; }

 protected:
  void Update() override;

 private:
  void KillUnblocking();
  void SetBlockerAlpha(float alpha);

  // Scene parts, set on the template.
  Engyn::Ref<::TopBarController> _topBar;
  Engyn::Ref<BoardBackgroundLoader> _backgroundLoader;
  Engyn::Ref<Engyn::Image> _blockingImage;
  Engyn::Ref<TimeLeftController> _timeLeftController;
  Engyn::Ref<PowerUpButtonController> _hintPowerUp;
  Engyn::Ref<PowerUpButtonController> _selectPowerUp;
  Engyn::Ref<PowerUpButtonController> _superHintPowerUp;
  Engyn::Ref<Engyn::SceneObject> _hintLayer;
  Engyn::Ref<Engyn::RectTransform> _defaultBackBoard;
  Engyn::Ref<Engyn::RectTransform> _fronBoard;
  Engyn::Ref<Engyn::RectTransform> _boardFxContainer;
  Engyn::Ref<Engyn::RectTransform> _outScreenLeft;
  Engyn::Ref<Engyn::RectTransform> _outScreenRight;
  Engyn::Ref<Engyn::RectTransform> _outScreenTop;
  Engyn::Ref<Engyn::RectTransform> _outScreenBot;
  Engyn::Ref<Engyn::LegacyAnimation> _bottomLabelAnimation;
  Engyn::Ref<CollectibleSpawner> _collectibleSpawner;
  Engyn::Ref<Engyn::SceneObject> _collectiblesRoot;
  Engyn::Ref<MessageSystemController> _messageSystemController;

  // Services and state.
  std::shared_ptr<::BaseBoardController> _baseBoardController;
  bool _isDailyPuzzle = false;
  std::vector<Engyn::Ref<UIViewController>> _externalPopups;
  // The running fade-out of the blocker.
  std::shared_ptr<Engyn::tween::Tween> _unblockingBoard;

  Engyn::Event<QPResourcesUtils::ResourceType> _onPowerUpUsed;
  Engyn::Event<> _onSceneUpdate;
  Engyn::Event<> _onExitBoard;
  Engyn::Event<bool> _onSelectLetterPowerUpPressed;
  Engyn::Event<> _onSelectLetterWithPowerUpActive;
};
