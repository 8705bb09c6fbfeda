/*
 * Runs a step that makes the player write the word crossing a given collectible. CustomInit finds
 * the collectible, its tile and its word, narrows the board's words to that one and lifts the
 * tiles and the wheel onto the elements canvas. Touching the wheel then fades the overlay out, and
 * OnWordValidated either fades it back in or goes to FinishTutorial, which undoes the lifting
 * before CloseTutorial reports completion. _isTriggerTutorial gates the callbacks between those
 * two ends.
 */
#include "game/tutorials/ui/CollectibleTutorialOnFirstFail.hpp"

#include "framework/base/Log.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/CollectibleBehaviour.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {
constexpr const char* kTag = "CollectibleTutorialOnFirstFail";

// A null parent leaves the transform where it is, so a missing elements canvas turns lifting into
// a no-op. An unchanged parent is skipped too.
void MoveUnder(Engyn::Transform& transform, Engyn::Transform* parent) {
  if (parent && transform.Parent() != parent) transform.SetParent(parent, true);
}

Engyn::WeakRef<Engyn::Transform> WeakOf(Engyn::Transform* transform) {
  return Engyn::WeakRef<Engyn::Transform>(Engyn::Ref<Engyn::Transform>(transform));
}
}  // namespace

Engyn::Transform* CollectibleTutorialOnFirstFail::ElementsTransform() const {
  return _elementsCanvas ? &_elementsCanvas->GetTransform() : nullptr;
}

// Ends early, with nothing lifted, when there is no collectible, no cell, an already revealed
// letter or no word through the cell.
void CollectibleTutorialOnFirstFail::CustomInit() {
  _closed = false;
  _isTriggerTutorial = false;
  auto* board = _boardController.Get();
  const auto collectibles =
      board ? board->Model().GetAllCollectibles(_collectibleType) : std::vector<Engyn::Ref<ICollectible>>();
  if (collectibles.empty() || !collectibles.front()) {
    // A step left running would hold the level screen open: it ends here.
    Lanternfold::Base::Log::e(kTag, "No item of the tutorial's kind on the board: the tutorial ends");
    GetSceneObject().SetActive(false);
    _closed = true;
    TutorialStepCompleted();
    return;
  }
  const Engyn::Ref<ICollectible>& collectible = collectibles.front();
  _collectible = Engyn::WeakRef<ICollectible>(collectible);
  Engyn::Ref<TileState> cell = collectible->GetTile();
  Tile* tileView = cell ? board->Tiles.TileView(cell) : nullptr;
  // Remembered so that MoveElementsToTheFront can tell the collectible's own tile from the rest of
  // the word.
  _collectibleTile = tileView ? Engyn::WeakRef<Engyn::Component>(Engyn::Ref<Engyn::Component>(tileView))
                              : Engyn::WeakRef<Engyn::Component>();
  if (!cell || cell->IsLetterRevealed()) {
    CloseTutorial();
    return;
  }
  // Set before the word is looked up, so it also holds when the step closes below for want of a
  // word.
  if (auto* behaviour = dynamic_cast<CollectibleBehaviour*>(collectible.Get()))
    behaviour->SubstractTries = false;

  // The callback holds the step weakly, so the subscription does not keep it alive.
  Engyn::WeakRef<CollectibleTutorialOnFirstFail> self{Engyn::Ref<CollectibleTutorialOnFirstFail>(this)};
  if (_letterSelector)
    _inputStart = _letterSelector->OnInputStart().Subscribe([self] {
      if (auto step = self.Lock(); step && step->_isTriggerTutorial)
        step->BlockerAnimation(0.f, kOverlayFade);
    });
  _lines.clear();
  if (_lineTemplate) _lineTemplate->GetSceneObject().SetActive(false);
  _guide.container = _linesContainer ? &_linesContainer->GetTransform() : nullptr;
  _guide.dotTemplate = _lineTemplate.Get();
  _guide.TakeAxes();

  _word = board->Tiles.GetWordFromTile(*cell);
  if (_word.empty()) {
    // CloseTutorial does not drop the subscription, so it is dropped here first.
    _inputStart = {};
    CloseTutorial();
    return;
  }
  HighlightWord();
  SetBackButtonActive(false);
  SetTopBarActive(false);
  if (_letterSelector) {
    Engyn::Transform& wheel = _letterSelector->GetTransform();
    // The wheel's parent, pose and sibling index are read before MoveUnder; afterwards Parent()
    // would give the elements canvas and FinishTutorial could not put the wheel back.
    _previousParentWheel = WeakOf(wheel.Parent());
    _previousWheelScale = wheel.LocalScale();
    _previousWheelPosition = wheel.Position();
    _previousWheelIndex = wheel.GetSiblingIndex();
    MoveUnder(wheel, ElementsTransform());
  }
  // Raised last: until here Update, OnWordValidated and the input callback return without acting
  // on a half-prepared step.
  _isTriggerTutorial = true;
  GetSceneObject().SetActive(true);
}

void CollectibleTutorialOnFirstFail::HighlightWord() {
  auto* board = _boardController.Get();
  if (!board) return;
  // Only this word counts as a board word until FinishTutorial resets the override with nullopt.
  board->Model().SetBoardWordsOverride(std::vector<std::string>{_word});
  if (_message) {
    auto text = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(_kFirstMessage);
    text->AddParam(Lanternfold::Locale::LocalizeTextKey(Lanternfold::Utils::TextCase::ToUpper(_word), false));
    _message->SetLocalizedTextKey(text);
  }
  WordGuide::Clear(_lines);
  if (_letterSelector) {
    const std::vector<Engyn::Transform*> path = WordGuide::Path(*_letterSelector, _word);
    // One segment per pair of neighbouring letters: a path of 4 gives 3. Writing i + 1 < size also
    // copes with an empty path, where size - 1 would wrap round.
    for (size_t i = 0; i + 1 < path.size(); ++i) _guide.Segment(*path[i], *path[i + 1], _lines);
  }
  MoveElementsToTheFront();
}

// Runs at the start and again after each miss, so it must stand repetition. It rebuilds _tiles
// from the board's present tile views.
void CollectibleTutorialOnFirstFail::MoveElementsToTheFront() {
  auto* board = _boardController.Get();
  Engyn::Transform* elements = ElementsTransform();
  if (!board || !elements || !board->Model().Level()) return;
  _tiles.clear();
  for (const WordData& data : board->Model().Level()->Words()) {
    // Only the first level entry with this text is used; the break below ends the search.
    if (data.Word != _word) continue;
    for (const auto& cell : board->Model().GetWordTiles(data))
      if (Tile* tile = board->Tiles.TileView(cell)) _tiles.emplace_back(Engyn::Ref<Engyn::Component>(tile));
    break;
  }
  if (_tiles.empty()) return;
  auto first = _tiles.front().Lock();
  // If the first tile is already lifted, its parent is the elements canvas; saving that as the
  // previous parent would lose the place the tiles must return to.
  if (!first || first->GetTransform().Parent() == elements) return;
  _previousParentTiles = WeakOf(first->GetTransform().Parent());
  auto own = _collectibleTile.Lock();
  // The collectible's own tile stays under its parent. When it is the first of the word, the check
  // above does not stop a repeat, but its parent is still the original one and MoveUnder skips the
  // tiles already lifted.
  for (const auto& weak : _tiles)
    if (auto tile = weak.Lock(); tile && tile != own) MoveUnder(tile->GetTransform(), elements);
}

// Called with 0 when the player touches the wheel and with 1 after a miss. Groups that are not set
// are skipped.
void CollectibleTutorialOnFirstFail::BlockerAnimation(float alpha, float duration) {
  for (const auto* group : {&_backgroundImage, &_messageCanvasGroup, &_linesContainer})
    if (*group) {
      auto fade = Engyn::tween::Fade(**group, alpha, duration);
      fade->SetTarget(&(*group)->GetSceneObject());
    }
}

void CollectibleTutorialOnFirstFail::Update() {
  if (!_isTriggerTutorial || !_letterSelector) return;
  // Lifted into another canvas, the wheel keeps its size and place.
  Engyn::Transform& wheel = _letterSelector->GetTransform();
  wheel.SetLocalScale(_previousWheelScale);
  wheel.SetPosition(_previousWheelPosition);
}

void CollectibleTutorialOnFirstFail::OnWordValidated(WordValidationResult result) {
  if (!_isTriggerTutorial) return;
  // Only the target can be in the board while the override is set, so InBoard means the step's
  // goal is met. Every other result brings the overlay back.
  if (result == WordValidationResult::InBoard) {
    FinishTutorial();
    return;
  }
  MoveElementsToTheFront();
  BlockerAnimation(1.f, kOverlayFade);
}

void CollectibleTutorialOnFirstFail::FinishTutorial() {
  if (auto* board = _boardController.Get()) board->Model().SetBoardWordsOverride(std::nullopt);
  _inputStart = {};
  if (auto parent = _previousParentTiles.Lock())
    for (const auto& weak : _tiles)
      if (auto tile = weak.Lock()) MoveUnder(tile->GetTransform(), parent.Get());
  _tiles.clear();
  if (_letterSelector)
    if (auto parent = _previousParentWheel.Lock()) {
      Engyn::Transform& wheel = _letterSelector->GetTransform();
      MoveUnder(wheel, parent.Get());
      // The index counts among the present parent's children, so it is set after the move back;
      // scale and position follow, undoing what the move may have changed.
      wheel.SetSiblingIndex(_previousWheelIndex);
      wheel.SetLocalScale(_previousWheelScale);
      wheel.SetPosition(_previousWheelPosition);
    }
  _isTriggerTutorial = false;
  CloseTutorial();
}

void CollectibleTutorialOnFirstFail::CloseTutorial() {
  // Keeps TutorialStepCompleted to one call for each run of CustomInit, which clears the flag.
  if (_closed) return;
  _closed = true;
  SetTopBarActive(true);
  GetSceneObject().SetActive(false);
  TutorialStepCompleted();
}

void CollectibleTutorialOnFirstFail::OnDestroy() {
  _inputStart = {};
  _isTriggerTutorial = false;
}
