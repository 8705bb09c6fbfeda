/*
 * Holds one board tile above the darkened level until the player closes the explanation, then
 * either ends or asks for the word that runs through that tile. The initializer's CustomInit
 * stores the tile, text and mode and must run before the start, which waits for a running tile
 * entry animation. Control then passes from StartTutorial through the fade to OnFadedIn, and from
 * the button to Close. In the forced mode, validated words lead to ForceWord again or to
 * FinishTutorial. Tiles, wheel and collectible are moved between parents on the way, so the
 * recorded parents are what FinishTutorial needs to put them back.
 */
#include "game/tutorials/ui/SpecialTileTutorial.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/EnterLevelTileAnimationManager.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/shell/ui/ParentSwaper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

namespace {

// Empty both when the object is gone and when it carries no swaper, so callers need a single test.
Engyn::Ref<ParentSwaper> SwaperOf(const Engyn::WeakRef<Engyn::SceneObject>& object) {
  auto locked = object.Lock();
  return locked ? locked->GetComponent<ParentSwaper>() : Engyn::Ref<ParentSwaper>();
}

// A null parent leaves the transform where it is, which lets callers pass on a lookup that found
// nothing.
void MoveUnder(Engyn::Transform& transform, Engyn::Transform* parent) {
  if (parent && transform.Parent() != parent) transform.SetParent(parent, true);
}

Engyn::WeakRef<Engyn::Transform> WeakOf(Engyn::Transform* transform) {
  return Engyn::WeakRef<Engyn::Transform>(Engyn::Ref<Engyn::Transform>(transform));
}

}  // namespace

// The tile is kept as a plain component reference and cast back here. Null means that it was
// destroyed or never set, and callers have to test for it.
Tile* SpecialTileTutorial::CurrentTile() const {
  auto tile = _tile.Lock();
  return tile ? dynamic_cast<Tile*>(tile.Get()) : nullptr;
}

// Null without a canvas; Close then leaves the tiles and the wheel under their own parents but
// still asks for the word.
Engyn::Transform* SpecialTileTutorial::ElementsTransform() const {
  return _elementsCanvas ? &_elementsCanvas->GetTransform() : nullptr;
}

void SpecialTileTutorial::CustomInit(Tile& tile, const Tid& tid, bool secondStepForceWord) {
  _secondStepForceWord = secondStepForceWord;
  _tile = Engyn::WeakRef<Engyn::Component>(Engyn::Ref<Engyn::Component>(&tile));
  // Cleared first, so a tile without a collectible does not leave the previous run's one to be
  // moved.
  _collectibleObject = {};
  if (const auto& collectible = tile.Cell() ? tile.Cell()->Collectible() : Engyn::Ref<ICollectible>())
    if (Engyn::Ref<Engyn::SceneObject> object = collectible->CollectibleObject()) {
      // The later swap and restore calls go through this component and skip an object that has
      // none.
      if (!object->GetComponent<ParentSwaper>()) object->AddComponent<ParentSwaper>();
      _collectibleObject = Engyn::WeakRef<Engyn::SceneObject>(object);
    }
  if (_tutoExplanation) _tutoExplanation->SetTextKey(tid.Value());
}

// Resets the run's flags but keeps the tile and the mode, which the other overload has already
// set. A _finished left true would make Close and FinishTutorial return at once, and the step
// would never complete.
void SpecialTileTutorial::CustomInit() {
  Lanternfold::Dependency::Services::Inject(*this);
  _forcing = false;
  _finished = false;
  _forcedWord.clear();
  auto* board = _boardController.Get();
  const auto& animations = board ? board->BaseBoardAnimationManager() : nullptr;
  const auto& entry = animations ? animations->EnterLevelTileAnimationManager() : nullptr;
  if (entry && entry->IsAnimating()) {
    // Its one listener slot may be taken: the earlier listener runs first.
    _waitingForEntry = true;
    std::function<void()> before = entry->OnAnimationCompleted;
    // Held weakly because the animation manager keeps the callback and may outlive this step.
    Engyn::WeakRef<SpecialTileTutorial> self{Engyn::Ref<SpecialTileTutorial>(this)};
    entry->OnAnimationCompleted = [before, self] {
      if (before) before();
      // The flag lets the callback start the step only once, and FinishTutorial or OnDestroy
      // cancels the start by clearing it.
      if (auto step = self.Lock(); step && step->_waitingForEntry) {
        step->_waitingForEntry = false;
        step->StartTutorial();
      }
    };
    return;
  }
  StartTutorial();
}

void SpecialTileTutorial::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<SpecialTileTutorial>& d) {
  // Optional, as RefreshCameras has a second way to reach a controller.
  d.Field(&SpecialTileTutorial::_layersController, Lanternfold::Dependency::OptionalDependency());
}

void SpecialTileTutorial::StartTutorial() {
  Tile* tile = CurrentTile();
  if (!tile) {
    // Nothing to show: the level goes on.
    FinishTutorial();
    return;
  }
  Engyn::Transform& tileTransform = tile->GetTransform();
  // Position and parent are taken before anything moves: OnFadedIn places the tile by the first,
  // FinishTutorial returns it by the second.
  _tileWorldPosition = tileTransform.Position();
  _tileParent = WeakOf(tileTransform.Parent());

  Engyn::Ref<Engyn::CanvasGroup> group = GetComponent<Engyn::CanvasGroup>();
  // Made transparent before the object is activated, so the overlay does not show at full strength
  // ahead of its fade.
  if (group) group->SetAlpha(0.f);
  // ForceWord hides the button, so a new run has to show it again.
  if (_button) _button->SetActive(true);
  GetSceneObject().SetActive(true);

  auto* tileRect = dynamic_cast<Engyn::RectTransform*>(&tileTransform);
  if (tileRect) {
    const float tileBottom = tileRect->TransformPoint(Engyn::Vector3::up() * tileRect->GetRect().yMin()).y;
    const float panelTop =
        _background ? _background->TransformPoint(Engyn::Vector3::up() * _background->GetRect().yMax()).y
                    : 0.f;
    // The arrow goes below the tile when the gap down to the panel is under the limit. With a
    // limit of 2, a tile bottom at 5 and a panel top at 4 give a gap of 1 and dock it at the
    // bottom, pointing up; a panel top at 1 gives 4 and docks it at the top, pointing down.
    const bool below = _maximumContentTileDistanceBeforeInversingArrow > tileBottom - panelTop;
    _dock = below ? AnimationHelper::ArrowDock::BOTTOM : AnimationHelper::ArrowDock::TOP;
    _arrow = AnimationHelper::HighlightWithArrow(
        *tileRect, tile->GetSceneObject(), _arrowPrefab, _dock,
        below ? AnimationHelper::ArrowDirection::TOP : AnimationHelper::ArrowDirection::BOTTOM);
    // Hidden until OnFadedIn lets it grow.
    if (_arrow) _arrow->SetActive(false);
  }
  SetTextContainer(false);

  Engyn::WeakRef<SpecialTileTutorial> self{Engyn::Ref<SpecialTileTutorial>(this)};
  if (!group) {
    OnFadedIn();
    return;
  }
  auto fade = Engyn::tween::Fade(*group, 1.f, kFade);
  fade->SetTarget(&GetSceneObject());
  fade->OnComplete([self] {
    if (auto step = self.Lock()) step->OnFadedIn();
  });
}

// A step finished during the fade has already given its tile back; without the first test the tile
// would be pulled under the overlay again.
void SpecialTileTutorial::OnFadedIn() {
  if (_finished) return;
  Tile* tile = CurrentTile();
  if (!tile) return;
  Engyn::Transform& self = GetSceneObject().GetTransform();
  tile->GetTransform().SetParent(&self, true);
  // Turns the world position saved at the start into the overlay's own space, so the tile stands
  // where it stood on the board.
  tile->GetTransform().SetLocalPosition(self.InverseTransformPoint(_tileWorldPosition));
  if (auto swaper = SwaperOf(_collectibleObject)) swaper->SwapToParent(&self, true, true);
  if (_arrow) {
    _arrow->SetActive(true);
    _arrow->GetTransform().SetLocalScale(Engyn::Vector3::zero());
    auto grow = Engyn::tween::LocalScale(_arrow->GetTransform(), 1.f, kFade);
    grow->SetTarget(_arrow.Get());
  }
  RefreshCameras();
}

// Picks the text's anchor by the tile's x against half the board size, rounded down. For a size of
// 9 the half is 4: x from 0 to 4 takes the bottom anchor, 5 and above the top one. Without that
// anchor the container keeps its parent.
void SpecialTileTutorial::SetTextContainer(bool repositionTextContainer) {
  Tile* tile = CurrentTile();
  auto* board = _boardController.Get();
  if (!tile || !board || !_textContainer) return;
  const int32_t half = static_cast<int32_t>(board->Model().Board().size()) / 2;
  const Engyn::Ref<Engyn::RectTransform>& anchor =
      half >= tile->BoardPosition().x ? _posTextBot : _posTextTop;
  if (anchor) MoveUnder(*_textContainer, anchor.Get());
  if (repositionTextContainer) _textContainer->SetAnchoredPosition({0.f, 0.f});
}

// Ignored once the forced word is being asked for, so a second press can't record the moved
// parents as the original ones.
void SpecialTileTutorial::Close() {
  if (_finished || _forcing) return;
  SoundPlayer::Play("btn_close");
  auto* board = _boardController.Get();
  if (!_secondStepForceWord || !board) {
    FinishTutorial();
  } else {
    _tiles.clear();
    _previousParentTiles = {};
    // The board area as the board screen set it; the object's name only when it has none.
    const auto& config = board->Config();
    Engyn::Transform* boardArea =
        config && config->DefaultBackBoard ? &config->DefaultBackBoard->GetTransform() : nullptr;
    for (const auto& cell : board->Model().TileList()) {
      Tile* tile = board->Tiles.TileView(cell);
      if (!tile) continue;
      _tiles.emplace_back(Engyn::Ref<Engyn::Component>(tile));
      Engyn::Transform* parent = tile->GetTransform().Parent();
      // The first tile found directly under the board area gives the parent for all of them. The
      // shown tile normally sits under the overlay by now, so its parent does not match.
      if (!_previousParentTiles && parent &&
          (boardArea ? parent == boardArea : parent->GetSceneObject().Name() == "DefaultBackBoard"))
        _previousParentTiles = WeakOf(parent);
    }
    if (Engyn::Transform* elements = ElementsTransform()) {
      if (_letterSelector) {
        // Must be read before the move below, or the wheel would be returned to the overlay's
        // canvas.
        _previousParentWheel = WeakOf(_letterSelector->GetTransform().Parent());
        MoveUnder(_letterSelector->GetTransform(), elements);
      }
      for (const auto& weak : _tiles)
        if (auto tile = weak.Lock()) MoveUnder(tile->GetTransform(), elements);
      if (auto swaper = SwaperOf(_collectibleObject)) swaper->SwapToParent(elements, false, true);
    }
    // Set before ForceWord, which may finish the step at once: FinishTutorial puts the tiles and
    // the wheel back only while this is true.
    _forcing = true;
    ForceWord();
  }
  if (_arrow) {
    auto shrink = Engyn::tween::LocalScale(_arrow->GetTransform(), 0.f, kFade);
    shrink->SetTarget(_arrow.Get());
    Engyn::WeakRef<Engyn::SceneObject> arrow(_arrow);
    shrink->OnComplete([arrow] {
      if (auto a = arrow.Lock()) a->SetActive(false);
    });
  }
  RefreshCameras();
}

// Runs at the close and again after each validated word that was not on the board, so the word is
// looked up afresh each time. A missing tile, board or cell gives an empty word, which is why the
// board can be used unchecked after the early return.
void SpecialTileTutorial::ForceWord() {
  if (_button) _button->SetActive(false);
  Tile* tile = CurrentTile();
  auto* board = _boardController.Get();
  _forcedWord = tile && board && tile->Cell() ? board->Tiles.GetWordFromTile(*tile->Cell()) : std::string();
  if (_forcedWord.empty()) {
    // No word left through the tile: nothing to ask for.
    FinishTutorial();
    return;
  }
  if (_tutoExplanation) {
    auto text = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(_kForceWordTid);
    text->AddParam(
        Lanternfold::Locale::LocalizeTextKey(Lanternfold::Utils::TextCase::ToUpper(_forcedWord), false));
    _tutoExplanation->SetLocalizedTextKey(text);
  }
  // Replaced on every call with the current word and removed when FinishTutorial completes.
  board->Model().SetBoardWordsOverride(std::vector<std::string>{_forcedWord});
  SetTextContainer(true);
}

void SpecialTileTutorial::OnWordValidated(WordValidationResult result) {
  if (!_forcing || _finished) return;
  RunWhileBoardAlive(AfterAFrame(result));
}

// The flags are tested again after the frame, since the step may have finished meanwhile. Only a
// board word ends it; a bonus word, for example, leads to another request.
Engyn::Routine SpecialTileTutorial::AfterAFrame(WordValidationResult result) {
  co_yield Engyn::NextFrame{};
  if (!_forcing || _finished) co_return;
  if (result == WordValidationResult::InBoard)
    FinishTutorial();
  else
    ForceWord();
}

// Safe to reach by several paths: the first call does the work, later ones return.
void SpecialTileTutorial::FinishTutorial() {
  if (_finished) return;
  _finished = true;
  _waitingForEntry = false;
  if (auto swaper = SwaperOf(_collectibleObject)) swaper->RestoreParent(true);
  if (Tile* tile = CurrentTile())
    if (auto parent = _tileParent.Lock()) MoveUnder(tile->GetTransform(), parent.Get());
  // Includes the shown tile, which Close also put in the list. The flag is cleared only after this
  // block has read it.
  if (_forcing) {
    if (auto parent = _previousParentTiles.Lock())
      for (const auto& weak : _tiles)
        if (auto tile = weak.Lock()) MoveUnder(tile->GetTransform(), parent.Get());
    if (_letterSelector)
      if (auto parent = _previousParentWheel.Lock()) MoveUnder(_letterSelector->GetTransform(), parent.Get());
  }
  _forcing = false;
  Engyn::WeakRef<SpecialTileTutorial> self{Engyn::Ref<SpecialTileTutorial>(this)};
  // Completion comes last, so whatever the handler starts next finds the overlay hidden and the
  // word override gone.
  auto done = [self] {
    auto step = self.Lock();
    if (!step) return;
    step->GetSceneObject().SetActive(false);
    if (auto* board = step->_boardController.Get()) board->Model().SetBoardWordsOverride(std::nullopt);
    step->TutorialStepCompleted();
  };
  Engyn::Ref<Engyn::CanvasGroup> group = GetComponent<Engyn::CanvasGroup>();
  // An inactive overlay has nothing to fade, so the step completes within this call, possibly
  // during its own start.
  if (group && GetSceneObject().ActiveInHierarchy()) {
    group->SetAlpha(1.f);
    auto fade = Engyn::tween::Fade(*group, 0.f, kFade);
    fade->SetTarget(&GetSceneObject());
    fade->OnComplete(done);
  } else {
    done();
  }
  RefreshCameras();
}

// The injected controller comes first, then the one from the provider; with neither, nothing is
// refreshed.
void SpecialTileTutorial::RefreshCameras() const {
  if (_layersController) {
    _layersController->RefreshCameras();
    return;
  }
  if (auto& provider = Lanternfold::GUIControl::UIViewController::LayersControllerProvider())
    if (auto provided = provider()) provided->RefreshCameras();
}

// Clearing the flag keeps a pending entry callback from starting the step. The arrow is destroyed
// explicitly, wherever it sits in the hierarchy.
void SpecialTileTutorial::OnDestroy() {
  _waitingForEntry = false;
  if (_arrow) Engyn::Destroy(_arrow.Get());
}
