/*
 * Leads the player through the level's words one at a time. CustomInit copies the words, and
 * GetNextWord picks a target, makes it the sole board word, draws the guide, builds the hand's
 * tween sequence and lifts the word's tiles. Touching the wheel hides the overlay and rewinds the
 * hand; OnWordValidated then moves to the next target or replays the hint. OnLevelCompleted undoes
 * it all. Tiles must go back to their parent before the next target is taken, since one list and
 * one saved parent serve each target in turn.
 */
#include "game/tutorials/ui/FirstLevelTutorialStep.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {

template <class T>
Engyn::Transform* ParentOf(const Engyn::Ref<T>& component) {
  return component ? component->GetTransform().Parent() : nullptr;
}

// With no parent given, or the same one, the transform is left alone, so calling it again does no
// harm.
void MoveUnder(Engyn::Transform& transform, Engyn::Transform* parent) {
  if (parent && transform.Parent() != parent) transform.SetParent(parent, true);
}

}  // namespace

Engyn::Transform* FirstLevelTutorialStep::ElementsTransform() const {
  return _elementsCanvas ? &_elementsCanvas->GetTransform() : nullptr;
}

void FirstLevelTutorialStep::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FirstLevelTutorialStep>& d) {
  // Optional, so the step also runs without tracking; each use tests the pointer.
  d.Field(&FirstLevelTutorialStep::_trackingManager, Lanternfold::Dependency::OptionalDependency());
}

void FirstLevelTutorialStep::CustomInit() {
  Lanternfold::Dependency::Services::Inject(*this);
  // The board's own tracking, when it was given one, over the root's.
  auto* board = _boardController.Get();
  // Must follow Inject, which would otherwise overwrite the board's own tracking.
  if (board && board->Given().Tracking) _trackingManager = board->Given().Tracking;
  Engyn::WeakRef<FirstLevelTutorialStep> self{Engyn::Ref<FirstLevelTutorialStep>(this)};
  if (_letterSelector)
    _inputStart = _letterSelector->OnInputStart().Subscribe([self] {
      if (auto step = self.Lock()) step->OnStartWordLink();
    });
  _lines.clear();
  if (_lineTemplate) _lineTemplate->GetSceneObject().SetActive(false);
  _guide.container = _linesContainer ? &_linesContainer->GetTransform() : nullptr;
  _guide.dotTemplate = _lineTemplate.Get();
  Engyn::Color dotColour;
  // The tint is changed only if the colour text parses; otherwise the guide keeps the one it had.
  if (Engyn::Color::ParseHtml(WordGuide::kDotColour, dotColour)) _guide.tint = dotColour;
  _guide.TakeAxes();
  _levelWords.clear();
  if (board && board->Model().Level())
    for (const WordData& word : board->Model().Level()->Words()) _levelWords.push_back(word.Word);
  _running = true;
  GetNextWord(_kFirstMessage);
  SetBackButtonActive(false);
  SetTopBarActive(false);
  if (_letterSelector) {
    // Saved before the wheel is lifted, or OnLevelCompleted would return it to the elements
    // canvas.
    _previousParentWheel =
        Engyn::WeakRef<Engyn::Transform>(Engyn::Ref<Engyn::Transform>(ParentOf(_letterSelector)));
    if (Engyn::Transform* elements = ElementsTransform())
      MoveUnder(_letterSelector->GetTransform(), elements);
  }
  GetSceneObject().SetActive(true);
}

// The key selects the message, which takes the target in capitals as its parameter. With no board
// nothing changes.
void FirstLevelTutorialStep::GetNextWord(const char* key) {
  auto* board = _boardController.Get();
  if (!board) return;
  // Goes backwards so that an erase shifts only words already checked: with A, B, C and B found, i
  // = 1 removes B and i = 0 still means A.
  for (size_t i = _levelWords.size(); i-- > 0;)
    if (board->Model().IsWordAlreadyFound(_levelWords[i]))
      _levelWords.erase(_levelWords.begin() + static_cast<std::ptrdiff_t>(i));
  // Every word may be found another way (a power-up revealing a whole word): no target left.
  if (_levelWords.empty()) {
    _target.clear();
    return;
  }
  // The index is used directly, so the upper bound has to be exclusive: 3 words give 0 to 2.
  const int32_t index = Lanternfold::Utils::RandomUtils::Range(0, static_cast<int32_t>(_levelWords.size()));
  _target = _levelWords[static_cast<size_t>(index)];
  // The target leaves the list, so _levelWords holds only candidates for later turns;
  // OnWordValidated relies on this when it counts what is left.
  _levelWords.erase(_levelWords.begin() + index);
  const std::string upper = Lanternfold::Utils::TextCase::ToUpper(_target);
  if (_message) {
    auto text = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(key);
    text->AddParam(Lanternfold::Locale::LocalizeTextKey(upper, false));
    _message->SetLocalizedTextKey(text);
  }
  board->Model().SetBoardWordsOverride(std::vector<std::string>{_target});
  WordGuide::Clear(_lines);

  // The old sequence still moves the same hand, so it is ended before a new one is built.
  KillHand();
  _planeSequence = Engyn::tween::MakeSequence();
  // The sequence must outlast its own end, because OnWordValidated restarts it after a miss.
  _planeSequence->SetAutoKill(false);
  _planeSequence->AppendInterval(kHandDelay);
  if (_handImage) {
    _planeSequence->SetTarget(&_handImage->GetSceneObject());
    _planeSequence->Append(Engyn::tween::Fade(*_handImage, 1.f, kHandFade));
  }
  // Appends the hand's moves, so it has to stand between the fade in and the fade out. A path of 3
  // letters gives 1 s delay, 0.5 s fade, two moves of 1 s with 0.2 s pauses and 0.5 s fade, 4.4 s
  // in all.
  GenerateWordGuidLines(_target);
  if (_handImage) _planeSequence->Append(Engyn::tween::Fade(*_handImage, 0.f, kHandFade));

  _tiles.clear();
  const WordData* data = nullptr;
  // Without a break, the last level entry with this text wins.
  for (const WordData& word : board->Model().Level()->Words())
    if (word.Word == _target) data = &word;
  if (!data) return;
  for (const auto& cell : board->Model().GetWordTiles(*data))
    if (Tile* tile = board->Tiles.TileView(cell)) _tiles.emplace_back(Engyn::Ref<Tile>(tile));
  if (_tiles.empty()) return;
  // Read before the lifting below, while the first tile still has its board parent.
  if (auto first = _tiles.front().Lock())
    _previousParentTiles =
        Engyn::WeakRef<Engyn::Transform>(Engyn::Ref<Engyn::Transform>(first->GetTransform().Parent()));
  if (Engyn::Transform* elements = ElementsTransform())
    for (const auto& weak : _tiles)
      if (auto tile = weak.Lock()) MoveUnder(tile->GetTransform(), elements);
}

// Needs the sequence that GetNextWord has just created, as the moves are appended to it. Without a
// hand image only the lines are drawn.
void FirstLevelTutorialStep::GenerateWordGuidLines(const std::string& word) {
  if (!_letterSelector) return;
  const std::vector<Engyn::Transform*> path = WordGuide::Path(*_letterSelector, word);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    _guide.Segment(*path[i], *path[i + 1], _lines);
    if (!_handImage) continue;
    Engyn::Transform& hand = _handImage->GetTransform();
    // The hand is placed on the first letter at once; only the later letters are reached by
    // tweens.
    if (i == 0) hand.SetPosition(path[i]->Position());
    _planeSequence->Append(Engyn::tween::Position(hand, path[i + 1]->Position(), kHandMove));
    _planeSequence->AppendInterval(kHandPause);
  }
  if (_handImage) {
    Engyn::Color colour = _handImage->GetColor();
    // Starts the hand invisible, so it does not show during the opening delay.
    colour.a = 0.f;
    _handImage->SetColor(colour);
  }
}

void FirstLevelTutorialStep::BlockerAnimation(float alpha, float duration) {
  for (const auto* group : {&_backgroundImage, &_messageCanvasGroup, &_linesContainer})
    if (*group) {
      auto fade = Engyn::tween::Fade(**group, alpha, duration);
      fade->SetTarget(&(*group)->GetSceneObject());
    }
}

void FirstLevelTutorialStep::OnStartWordLink() {
  if (!_running) return;
  BlockerAnimation(0.f, kOverlayFade);
  // Rewound and not killed, so that a miss can restart the same hint.
  if (_planeSequence) _planeSequence->Rewind();
}

// If the old parent has gone the tiles stay where they are, but the list is emptied all the same.
void FirstLevelTutorialStep::BringTilesToTheirParent() {
  Engyn::Ref<Engyn::Transform> parent = _previousParentTiles.Lock();
  if (parent)
    for (const auto& weak : _tiles)
      if (auto tile = weak.Lock()) MoveUnder(tile->GetTransform(), parent.Get());
  _tiles.clear();
}

void FirstLevelTutorialStep::OnWordValidated(WordValidationResult result) {
  if (!_running) return;
  if (result == WordValidationResult::InBoard) {
    auto* board = _boardController.Get();
    size_t left = 0;
    // Counts words not yet found by other means. In a level of two words, the first target leaves
    // 1 and the second leaves 0, which takes the tracking branch below. Without a board each word
    // counts as left.
    for (const auto& word : _levelWords)
      if (!board || !board->Model().IsWordAlreadyFound(word)) ++left;
    if (left > 0) {
      // Comes before GetNextWord, which clears _tiles and saves a new parent; a letter shared by
      // both words would otherwise be saved with the elements canvas as its parent.
      BringTilesToTheirParent();
      GetNextWord(_kSecondMessage);
      BlockerAnimation(1.f, kOverlayFade);
      if (_trackingManager) _trackingManager->TrackFunnelStep(FunnelStep::FIRST_WORD);
    } else if (_trackingManager) {
      // The last word: the level completes on its own.
      _trackingManager->TrackFunnelStep(FunnelStep::SECOND_WORD);
    }
    return;
  }
  BlockerAnimation(1.f, kOverlayFade);
  if (_planeSequence) _planeSequence->Restart();
}

void FirstLevelTutorialStep::OnLevelCompleted() {
  if (!_running) return;
  // Cleared first, so later input, validations or a repeated call return at once and completion is
  // reported once.
  _running = false;
  if (auto* board = _boardController.Get()) board->Model().SetBoardWordsOverride(std::nullopt);
  _inputStart = {};
  KillHand();
  if (_letterSelector)
    if (auto parent = _previousParentWheel.Lock()) MoveUnder(_letterSelector->GetTransform(), parent.Get());
  BringTilesToTheirParent();
  SetTopBarActive(true);
  // The next level plays in the same screen: a darkening left up would cover it.
  GetSceneObject().SetActive(false);
  TutorialStepCompleted();
}

void FirstLevelTutorialStep::KillHand() {
  if (_planeSequence && _planeSequence->IsActive()) _planeSequence->Kill(false);
  // Dropped as well as killed, because the other methods take a non-null pointer to mean a
  // sequence they can rewind or restart.
  _planeSequence = nullptr;
}

void FirstLevelTutorialStep::OnDestroy() {
  _inputStart = {};
  KillHand();
}
