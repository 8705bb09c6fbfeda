/*
 * Drives a two-stage lesson for the select-letter power-up. CustomInit either ends the step for a
 * player who owns none, or shows the first message and the button arrow. OnSelectLetterPowerUp
 * then swaps the messages, picks an unrevealed tile, lifts it into the step's own hierarchy and
 * subscribes to the selection event. That event leads through OnTileSelected to Finish, which
 * undoes the highlight before reporting completion. _forcedTile links the stages and is emptied at
 * both ends.
 */
#include "game/tutorials/ui/SelectLetterTutorialStep.hpp"

#include "framework/base/Log.hpp"
#include "game/board/TileBoardHelper.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/ParentSwaper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/tutorials/ui/AnimationHelper.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {
constexpr float kFadeDuration = 0.3f;
constexpr float kArrowDelay = 0.1f;
}  // namespace

// Locks the weak handle and downcasts it, so the result is null when no tile has been forced, when
// the tile is gone, or when the component isn't a Tile; callers must test it.
Tile* SelectLetterTutorialStep::ForcedTile() const {
  Engyn::Ref<Engyn::Component> tile = _forcedTile.Lock();
  return tile ? dynamic_cast<Tile*>(tile.Get()) : nullptr;
}

void SelectLetterTutorialStep::CustomInit() {
  _forcedTile.Reset();
  if (_selectPowerUpMsg) _selectPowerUpMsg->GetSceneObject().SetActive(false);
  if (_selectTileMsg) _selectTileMsg->GetSceneObject().SetActive(false);
  if (_blocker) _blocker->GetSceneObject().SetActive(true);
  GetSceneObject().SetActive(true);
  auto* board = _boardController.Get();
  // A missing board counts as 0 owned, so the step then ends by the same path as for a player
  // without the power-up.
  const int64_t owned = board ? QPResourcesUtils::GetResource(board->Player().get(),
                                                              QPResourcesUtils::ResourceType::POWER_UP_SELECT)
                              : 0;
  if (owned <= 0) {
    Lanternfold::Base::Log::e("SelectLetterTutorialStep", kNoPowerUpError);
    Finish();
    return;
  }
  if (_selectPowerUpMsg) {
    // An earlier FadeOut leaves the alpha at 0; without this reset the message would be active yet
    // invisible.
    _selectPowerUpMsg->SetAlpha(1.f);
    _selectPowerUpMsg->GetSceneObject().SetActive(true);
  }
  if (_powerUpArrow) _powerUpArrow->GetSceneObject().SetActive(true);
  RunWhileBoardAlive(AnimatePowerUpArrowLater());
}

Engyn::Routine SelectLetterTutorialStep::AnimatePowerUpArrowLater() {
  auto wait = Engyn::WaitForSeconds{kArrowDelay};
  co_yield wait;
  // Tested after the wait, because the image can go away while the routine is suspended.
  if (!_powerUpArrow) co_return;
  AnimationHelper::AnimationArrow(*_powerUpArrow, _animationVector, _duration, false);
  // Set only once the animation has been started, so that OnSelectLetterPowerUp knows whether
  // there is one to stop.
  _arrowAnimating = true;
}

// Takes the alpha to 0 over 0.3 s and only then deactivates the object. The callback holds its own
// copy of the reference, so it doesn't depend on the caller's.
void SelectLetterTutorialStep::FadeOut(const Engyn::Ref<Engyn::CanvasGroup>& group) {
  if (!group) return;
  auto fade = Engyn::tween::Fade(*group, 0.f, kFadeDuration);
  fade->SetTarget(&group->GetSceneObject());
  fade->OnComplete([group] {
    if (group) group->GetSceneObject().SetActive(false);
  });
}

void SelectLetterTutorialStep::OnSelectLetterPowerUp() {
  if (_powerUpButton) _powerUpButton->SetActive(false);
  if (_powerUpArrow) {
    if (_arrowAnimating) AnimationHelper::StopArrowAnimation(*_powerUpArrow);
    _powerUpArrow->GetSceneObject().SetActive(false);
  }
  _arrowAnimating = false;
  FadeOut(_selectPowerUpMsg);
  if (_selectTileMsg) {
    _selectTileMsg->SetAlpha(1.f);
    _selectTileMsg->GetSceneObject().SetActive(true);
  }
  auto* board = _boardController.Get();
  if (!board) return;
  const BoardModel& model = board->Model();
  Engyn::Ref<TileState> forced;
  // An unrevealed intersection is the first choice: with cells revealed, null, unrevealed,
  // unrevealed, the loop stops at the third.
  for (const auto& cell : TileBoardHelper::GetIntersectionTiles(model))
    if (cell && !cell->IsLetterRevealed()) {
      forced = cell;
      break;
    }
  // Reached when the intersections are all revealed or null, or when there are none.
  if (!forced)
    TileBoardHelper::WithFirstTile(
        model, [](const TileBoardHelper::TileRef& cell) { return cell && !cell->IsLetterRevealed(); },
        [&forced](const TileBoardHelper::TileRef& cell) { forced = cell; });
  Tile* tile = forced ? board->Tiles.TileView(forced) : nullptr;
  if (!tile) return;
  _forcedTile = Engyn::Ref<Engyn::Component>(tile);
  // Above the overlay, where it was on the screen.
  if (auto swaper = tile->GetComponent<ParentSwaper>())
    swaper->SwapToParent(&GetSceneObject().GetTransform(), true, true);
  else
    tile->GetTransform().SetParent(&GetSceneObject().GetTransform(), true);
  // The handler holds the step weakly, so the subscription doesn't keep it alive. _tileSelected
  // stores the subscription until StopHighlightingTile overwrites it with an empty one.
  if (auto* screen = BoardScreen())
    _tileSelected = screen->PowerUpActions.OnSelectLetterWithPowerUpActive().Subscribe(
        [self = Engyn::WeakRef<SelectLetterTutorialStep>(Engyn::Ref<SelectLetterTutorialStep>(this))] {
          if (auto step = self.Lock()) step->OnTileSelected();
        });
  if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&tile->GetTransform()))
    _tileArrow = AnimationHelper::HighlightWithArrow(*rect, tile->GetSceneObject(), _arrowPrefab,
                                                     AnimationHelper::ArrowDock::BOTTOM,
                                                     AnimationHelper::ArrowDirection::TOP);
}

void SelectLetterTutorialStep::OnTileSelected() {
  SoundPlayer::Play("btn_main");
  Finish();
}

void SelectLetterTutorialStep::StopHighlightingTile() {
  Tile* tile = ForcedTile();
  if (!tile) {
    Lanternfold::Base::Log::e("SelectLetterTutorialStep", kNoTileError);
    return;
  }
  if (auto swaper = tile->GetComponent<ParentSwaper>()) swaper->RestoreParent(true);
  _tileSelected = {};
  if (_tileArrow) Engyn::Destroy(_tileArrow.Get());
  _tileArrow = nullptr;
  _forcedTile.Reset();
}

// Completion is reported last, so whatever it triggers runs after the blocker and the overlay are
// hidden and the tile's highlight has been dealt with.
void SelectLetterTutorialStep::Finish() {
  if (_blocker) _blocker->GetSceneObject().SetActive(false);
  GetSceneObject().SetActive(false);
  FadeOut(_selectTileMsg);
  StopHighlightingTile();
  TutorialStepCompleted();
}
