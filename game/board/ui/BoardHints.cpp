/*
 * Picks hidden tiles for hints and power-ups, marks them, and reveals them, at once or when a
 * flying letter lands. Candidates come from BuildTilesSelectableByPowerUps. The power-ups pass
 * them through HintTileFromTileList and HintTile into a delayed routine, whose DoHint launches the
 * letter and hands it a callback. That callback, the timed hint and TryRevealTile all end in
 * RevealTileAndCheckWords, which completes words and saves. Work that runs later holds a guard of
 * the board and re-checks its tile, since either may be gone by then.
 */
#include "game/board/ui/BoardHints.hpp"

#include <algorithm>

#include "framework/attributes/Attr.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board/OrderedInsertion.hpp"
#include "game/board/TimedHintManager.hpp"
#include "game/board/WordConditionMissingLetters.hpp"
#include "game/board/WordsFinder.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/ClassicRevealHandler.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelShared.hpp"
#include "game/model/WordData.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/modes/GameModeView.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The hint manager may be null, in which case the outro lock calls do nothing. The board is only
// bound here and not called.
BoardHints::BoardHints(BaseBoardController& board, std::shared_ptr<::HintManager> hintManager)
    : _board(board), _hintManager(std::move(hintManager)) {}

std::vector<std::shared_ptr<RevealTileHandler>> BoardHints::DefaultRevealHandlers() {
  return {std::make_shared<ClassicRevealHandler>()};
}

void BoardHints::RegisterRevealHandler(std::shared_ptr<RevealTileHandler> handler) {
  // Null has to stop here: the ordering lambda calls Order() on the handler, and the loops over
  // the list call handlers without a check.
  if (!handler) return;
  InsertOrdered(_revealTileHandlers, handler,
                [](const std::shared_ptr<RevealTileHandler>& h) { return static_cast<int32_t>(h->Order()); });
}

// Matches by pointer, so the classic handler goes only when given the very object the list holds.
// An unknown handler leaves the list as it was.
void BoardHints::UnregisterRevealHandler(const std::shared_ptr<RevealTileHandler>& handler) {
  _revealTileHandlers.erase(std::remove(_revealTileHandlers.begin(), _revealTileHandlers.end(), handler),
                            _revealTileHandlers.end());
}

namespace {

// Sets `ended` however the routine leaves.
struct EndFlag {
  // Shared with whoever keeps the routine, so the flag can still be read after the routine's frame
  // is destroyed. Null when nobody tracks the end, as from DoHintDelayed.
  std::shared_ptr<bool> ended;
  ~EndFlag() {
    if (ended) *ended = true;
  }
};

// Does nothing once the controller is gone or for a tile destroyed while it waited.
Engyn::Routine HintAfterDelay(BaseBoardController* board, float delay, Engyn::Ref<Tile> tile,
                              Engyn::Ref<Engyn::SceneObject> origin, std::function<void()> callback,
                              Engyn::Ref<Engyn::SceneObject> letterTemplate, std::shared_ptr<bool> ended) {
  // A local of the coroutine frame, so its destructor runs on a normal end, on the early
  // co_return, and when a suspended routine is destroyed.
  EndFlag endFlag{std::move(ended)};
  // A zero or negative delay skips the yield, so the hint starts in the routine's first step.
  if (delay > 0.f) co_yield Engyn::WaitForSeconds{delay};
  if (!tile) co_return;
  board->Hints.DoHint(*tile, origin, std::move(callback), letterTemplate);
}

// Takes the refs and the callback by value because the routine outlives this call: references
// would dangle after the first wait. WhileAlive ties the steps to the board's life guard, which is
// what makes the raw board pointer inside usable.
Engyn::Routine GuardedHintAfterDelay(BaseBoardController& board, float delay, Engyn::Ref<Tile> tile,
                                     Engyn::Ref<Engyn::SceneObject> origin, std::function<void()> callback,
                                     Engyn::Ref<Engyn::SceneObject> letterTemplate,
                                     std::shared_ptr<bool> ended) {
  return WhileAlive(board.Life().Guard(),
                    HintAfterDelay(&board, delay, std::move(tile), std::move(origin), std::move(callback),
                                   std::move(letterTemplate), std::move(ended)));
}

}  // namespace

// Groups tiles by their place in the word: row k holds the k-th tile of each word not yet found. A
// tile where two words cross is listed once for each word, so callers must cope with duplicates.
// The result is empty exactly when no tile qualifies, because a row is added only to receive a
// tile.
BoardHints::TileRows BoardHints::BuildTilesSelectableByPowerUps() {
  TileRows lists;
  if (_board.Model().Board().empty() || !_board.Model().Level()) return lists;
  for (const auto& word : _board.Model().Level()->Words()) {
    if (_board.Model().IsWordAlreadyFound(word.Word)) continue;
    const std::vector<Engyn::Ref<TileState>> tiles = word.GetWordTiles(_board.Model().Board());
    for (size_t k = 0; k < tiles.size(); ++k) {
      Tile* tile = (tiles[k] ? _board.Tiles.TileView(tiles[k]) : nullptr);
      if (!tile) continue;
      bool allowed = true;
      // One refusing handler is enough to rule the tile out; the rest are not asked.
      for (const auto& handler : _revealTileHandlers)
        if (!handler->CanUsePowerUpSelectOnTile(*tile)) {
          allowed = false;
          break;
        }
      if (!allowed) continue;
      // Rows skipped on the way stay empty. If a lone word's first two tiles are refused and its
      // third allowed, k is 2 and the result has three rows, the first two empty.
      if (lists.size() <= k) lists.resize(k + 1);
      lists[k].emplace_back(tile);
    }
  }
  return lists;
}

// Reveals directly, with no flying letter and no mark. The first row that has tiles wins, so
// letters near the start of words are given before later ones, at random among the words.
bool BoardHints::GiveHintTile() {
  const TileRows lists = BuildTilesSelectableByPowerUps();
  for (const auto& list : lists) {
    if (list.empty()) continue;
    const int32_t pick = Lanternfold::Utils::RandomUtils::Range(0, static_cast<int32_t>(list.size()));
    const Engyn::Ref<Tile>& tile = list[static_cast<size_t>(pick)];
    if (!tile) return false;
    RevealTileAndCheckWords(*tile);
    return true;
  }
  return false;
}

bool BoardHints::HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin) {
  // Shared, because the closure may run after this function returns and HintTileFromTileList
  // removes entries from the lists.
  auto lists = std::make_shared<TileRows>(BuildTilesSelectableByPowerUps());
  if (lists->empty()) return false;
  Guarded<BaseBoardController> board(_board);
  // The tile is picked when the pause ends, not when the power-up is used. Tiles revealed or
  // marked in between are passed over then, so a true result means candidates existed, not that a
  // letter has flown.
  auto endPause = [board, lists, origin](float delay) {
    if (board) board->Hints.HintTileFromTileList(*lists, origin, delay);
  };
  if (const auto& mode = _board.Model().GameModeManager())
    mode->View().InitiatePauseHintTilePowerUp(endPause);
  else
    endPause(0.f);
  return true;
}

bool BoardHints::SuperHintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin) {
  auto lists = std::make_shared<TileRows>(BuildTilesSelectableByPowerUps());
  if (lists->empty()) return false;
  Guarded<BaseBoardController> board(_board);
  // The letters draw from the same lists, so an entry taken by one is gone for the next. With a
  // delay of 0.5 and 0.1 between letters, the fourth letter (i = 3) starts at 0.8 seconds. The
  // loop ends early once the lists are used up.
  auto endPause = [board, lists, origin](float delay) {
    if (!board) return;
    BoardHints& self = board->Hints;
    const float between = board->Config() ? board->Config()->SecondsBetweenLettersReveal : 0.1f;
    for (int32_t i = 0; i < self._superHintMaxLetters && !lists->empty(); ++i)
      self.HintTileFromTileList(*lists, origin, delay + static_cast<float>(i) * between);
  };
  if (const auto& mode = _board.Model().GameModeManager())
    mode->View().InitiatePauseHintTilePowerUp(endPause);
  else
    endPause(0.f);
  return true;
}

void BoardHints::HintTileFromTileList(TileRows& tileList, const Engyn::Ref<Engyn::SceneObject>& origin,
                                      float delay, const Engyn::Ref<Engyn::SceneObject>& letterTemplate) {
  // Each turn removes one entry, so the loop ends even when every candidate has to be skipped.
  while (true) {
    auto list = std::find_if(tileList.begin(), tileList.end(), [](const auto& l) { return !l.empty(); });
    if (list == tileList.end()) return;
    const auto pick =
        static_cast<size_t>(Lanternfold::Utils::RandomUtils::Range(0, static_cast<int32_t>(list->size())));
    // Copied out before the erase, which would destroy or shift the entry a reference pointed to.
    Engyn::Ref<Tile> tile = (*list)[pick];
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(pick));
    // Dropping the row invalidates the iterator, so it is not used after this. With rows {}, {B},
    // {C, D}, B is taken and {}, {C, D} remain; the leading empty row is harmless because the
    // search skips it.
    if (list->empty()) tileList.erase(list);
    // Catches the second entry of a tile shared by two words, and tiles revealed or claimed since
    // the lists were built.
    if (!tile || tile->IsMarkedForReveal() || tile->IsLetterRevealed()) continue;
    HintTile(*tile, origin, delay, letterTemplate);
    return;
  }
}

void BoardHints::HintTile(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, float delay,
                          const Engyn::Ref<Engyn::SceneObject>& letterTemplate) {
  Engyn::Ref<Engyn::SceneObject> flying = letterTemplate;
  if (!flying && _board.Config()) flying = _board.Config()->TravelingLetterHintPrefab;
  // Marked now, not when the letter lands: during the delay and the flight, this is what keeps
  // HintTileFromTileList from choosing the same tile again.
  tile.Cell()->MarkForReveal();
  Engyn::Ref<Tile> target(&tile);
  Guarded<BaseBoardController> board(_board);
  auto reveal = [board, target] {
    if (board && target) board->Hints.RevealTileAndCheckWords(*target);
  };
  // The routine sets this on leaving, and the board keeps it beside the coroutine handle. With no
  // delay it may already be true by the time the handle is stored.
  auto ended = std::make_shared<bool>(false);
  Engyn::Routine routine =
      GuardedHintAfterDelay(_board, delay, target, origin, std::move(reveal), flying, ended);
  if (const auto& runner = _board.Given().Runner) {
    _board.Routines.KeepBoardRoutine(runner->StartCoroutine(std::move(routine)), ended);
  } else {
    // No runner (tools): at once.
    while (routine.MoveNext()) {
    }
  }
}

void BoardHints::HintTileFromLetterSelection(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin,
                                             float delay) {
  HintTile(tile, origin, delay,
           _board.Config() ? _board.Config()->TravelingLetterForLetterSelection
                           : Engyn::Ref<Engyn::SceneObject>());
}

Engyn::Routine BoardHints::DoHintDelayed(float delay, Engyn::Ref<Tile> tile,
                                         Engyn::Ref<Engyn::SceneObject> origin,
                                         std::function<void()> callback,
                                         Engyn::Ref<Engyn::SceneObject> letterTemplate) {
  return GuardedHintAfterDelay(_board, delay, std::move(tile), std::move(origin), std::move(callback),
                               std::move(letterTemplate), nullptr);
}

// The callback is either run at once or handed to the flying letter. Without that fallback, a tile
// already marked by HintTile would stay unrevealed whenever nothing can fly.
void BoardHints::DoHint(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin,
                        std::function<void()> callback,
                        const Engyn::Ref<Engyn::SceneObject>& letterTemplate) {
  Engyn::Ref<Engyn::RectTransform> container = _board.Layout.BoardFxContainer();
  if (!letterTemplate || !container) {
    // Nothing to fly: the letter shows at once.
    if (callback) callback();
    return;
  }
  Engyn::Ref<Engyn::SceneObject> letter = Engyn::Instantiate(letterTemplate, container.Get());
  Engyn::Ref<TravelingLetterHint> hint = letter ? letter->GetComponent<TravelingLetterHint>() : nullptr;
  if (!hint) {
    // The copy has no TravelingLetterHint to move it, so it would otherwise stay in the effects
    // container.
    if (letter) Engyn::Destroy(letter.Get());
    if (callback) callback();
    return;
  }
  if (origin) letter->GetTransform().SetPosition(origin->GetTransform().Position());
  letter->GetTransform().SetLocalScale(Engyn::Vector3::one());
  // Subscribed before Setup and TravelTo, so a flight that completes immediately still reveals the
  // tile.
  if (callback) hint->OnComplete() += std::move(callback);
  Engyn::Ref<Engyn::RectTransform> originRect =
      origin ? origin->GetComponent<Engyn::RectTransform>() : Engyn::Ref<Engyn::RectTransform>();
  hint->Setup(Engyn::Ref<Tile>(&tile), originRect);
  // Aims at the letter's label when the tile has one, otherwise at the tile itself.
  const Engyn::Vector3 destination = tile.Label() ? tile.Label()->GetSceneObject().GetTransform().Position()
                                                  : tile.GetSceneObject().GetTransform().Position();
  hint->TravelTo(destination, true);
}

void BoardHints::RevealTileAndCheckWords(Tile& tile) {
  const WordConditionMissingLetters oneMissing(1);
  // Asked before the reveal, while this tile still counts as missing. If only the T of CAT is
  // hidden, the word lacks one letter and this tile completes it; asked afterwards, it would lack
  // none and be overlooked.
  const std::vector<std::string> words =
      _board.Model().WordsFinder().GetWordsForTile(tile.State(), {&oneMissing});
  // Called for an empty list as well. After it, either the tile shows its own letter or
  // ValidateWords takes over the completed words, not both.
  _board.OnPowerupCompleteWords(words, tile);
  if (words.empty())
    tile.RevealLetter();
  else
    _board.Reveal.ValidateWords(words, true);
  _board.Model().CheckCollectiblesOnWordCompleted();
  _onTileRevealed.Raise();
  // Last, so that the saved data reflects the reveal, the collectibles and whatever the event's
  // listeners changed.
  _board.Save.UpdateSavedLevelData();
}

bool BoardHints::TryRevealTile(Tile& tile) {
  // Handlers must not register or unregister from inside this call, as that would invalidate the
  // loop's iterators.
  for (const auto& handler : _revealTileHandlers)
    if (handler->IsTryingToRevealTile(tile) == IsTryingToRevealTileResult::BLOCKED) return false;
  RevealTileAndCheckWords(tile);
  return true;
}

void BoardHints::StartLetterSelection(TileSelection onSelected, const TileRows& hiddenTiles) {
  Engyn::Ref<Engyn::SceneObject> front;
  if (const auto& mode = _board.Model().GameModeManager()) front = mode->View().FrontBoard();
  std::vector<const Tile*> seen;
  for (const auto& list : hiddenTiles)
    for (const auto& tile : list) {
      // Compared by address: a tile shared by two words is in the lists twice but must be set up
      // and moved only once.
      if (!tile || std::find(seen.begin(), seen.end(), tile.Get()) != seen.end()) continue;
      seen.push_back(tile.Get());
      tile->StartLetterSelection(onSelected);
      if (front) tile->GetSceneObject().GetTransform().SetParent(&front->GetTransform(), true);
    }
  _onLetterSelectionStarted.Raise();
}

void BoardHints::StopLetterSelection() {
  Engyn::Ref<Engyn::SceneObject> front;
  Engyn::Ref<Engyn::RectTransform> back;
  if (const auto& mode = _board.Model().GameModeManager()) {
    front = mode->View().FrontBoard();
    back = mode->View().BackBoard();
  }
  if (front) {
    for (const auto& entry : _board.Model().TileList()) {
      Tile* tile = (entry ? _board.Tiles.TileView(entry) : nullptr);
      // The parent tells which tiles StartLetterSelection moved, so no separate list of them is
      // kept.
      if (!tile || tile->GetSceneObject().GetTransform().Parent() != &front->GetTransform()) continue;
      tile->StopLetterSelection();
      if (back) tile->GetSceneObject().GetTransform().SetParent(back.Get(), true);
    }
  }
  _onLetterSelectionStopped.Raise();
}

void BoardHints::LockHintsForOutro() {
  // Under the board's own name: the next level's start releases it (ReleaseHintLock).
  if (_hintManager) _hintManager->AddLock(this, ::HintManager::DeactivationType::STANDARD);
}

// The key is this object's address, the same one LockHintsForOutro adds under.
void BoardHints::ReleaseHintLock() {
  if (_hintManager) _hintManager->RemoveLock(this);
}

void BoardHints::StartLevel(const std::shared_ptr<ConfigModel>& gameConfig) {
  // Cleared first, so neither the last level's figure nor one from SetSuperHintMaxLetters survives
  // when the settings have none. At zero the super hint launches no letters.
  _superHintMaxLetters = 0;
  if (!gameConfig) return;
  auto value = gameConfig->GetGlobal("super_hint_max_letter");
  if (!Lanternfold::Attributes::Attr::IsNullOrEmpty(value)) _superHintMaxLetters = value->AsValue()->ToInt();
}

void BoardHints::InitTimedHints(const std::shared_ptr<ConfigModel>& gameConfig) {
  // Taken off the screen's updates before it is dropped; otherwise the old timer's callback could
  // stay subscribed beside the new one.
  if (_timedHintManager) _timedHintManager->UnscheduleUpdate();
  _timedHintManager.reset();
  // The screen may go before the manager: the actions reach it only while it lives. Weakly, as
  // the screen owns this board and so the manager: a strong handle would keep a destroyed screen.
  Engyn::WeakRef<::BoardSceneController> screen = _board.BoardScreen();
  auto schedule = [screen](const TimedHintManager::UpdateCallback& update) {
    if (auto s = screen.Lock()) s->OnSceneUpdate().Add(update);
  };
  auto unschedule = [screen](const TimedHintManager::UpdateCallback& update) {
    if (auto s = screen.Lock()) s->OnSceneUpdate().Remove(update);
  };
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> intervals;
  if (gameConfig) {
    const auto node = gameConfig->GetGlobal("timed_hint_interval");
    // A setting of another kind is ignored and the intervals stay null.
    if (node && node->IsDic()) intervals = node->AsDic();
  }
  const LevelType type = _board.Model().Level() && _board.Model().Level()->SharedData()
                             ? _board.Model().Level()->SharedData()->Type
                             : LevelType::NORMAL;
  const bool allowed =
      _board.Model().GameModeManager() && _board.Model().GameModeManager()->IsTimedHintAllowed();
  Guarded<BaseBoardController> board(_board);
  _timedHintManager = std::make_shared<TimedHintManager>(
      [board] {
        // The timer may fire after the board is gone, hence the guard. The result is ignored: with
        // no tile to give, that tick does nothing.
        if (board) board->Hints.GiveHintTile();
      },
      std::move(schedule), std::move(unschedule), intervals, type, allowed);
}
