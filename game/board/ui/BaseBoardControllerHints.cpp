// The board controller's single-tile side: reveal handlers, hint tiles and power-ups, the select
// mode, and the items on the tiles.
#include <algorithm>

#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/board-screens/ICollectible.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/GameModeView.hpp"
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
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Chooses tiles and reveals them, either at once or when a traveling letter lands. Power-ups
// collect candidates in rows by letter position, then pass one or more through
// HintTileFromTileList, HintTile, a delayed routine and DoHint, whose callback ends in
// RevealTileAndCheckWords. GiveHintTile and TryRevealTile go to that last step directly. The
// shared handler list can veto a tile, both while candidates are collected and in TryRevealTile.
// Work that runs later holds guarded handles, because the board, a tile or the screen may be gone
// by then.
std::vector<std::shared_ptr<RevealTileHandler>> BaseBoardController::DefaultRevealHandlers() {
  return {std::make_shared<ClassicRevealHandler>()};
}

// Order() is the sort key. It decides which handler is asked first, and the loops over this list
// stop at the first refusal. A null handler is dropped here, as those loops call through the
// pointer unchecked.
void BaseBoardController::RegisterRevealHandler(std::shared_ptr<RevealTileHandler> handler) {
  if (!handler) return;
  InsertOrdered(_revealTileHandlers, handler,
                [](const std::shared_ptr<RevealTileHandler>& h) { return static_cast<int32_t>(h->Order()); });
}

// Compares by pointer, so the caller must pass the same handler object it registered. An unknown
// one changes nothing.
void BaseBoardController::UnregisterRevealHandler(const std::shared_ptr<RevealTileHandler>& handler) {
  _revealTileHandlers.erase(std::remove(_revealTileHandlers.begin(), _revealTileHandlers.end(), handler),
                            _revealTileHandlers.end());
}

namespace {

// Sets `ended` however the routine leaves.
struct EndFlag {
  // Shared with the entry in _boardRoutines: KeepBoardRoutine prunes entries whose flag is set,
  // and StopBoardRoutines stops those whose flag is still false. It may be null when nobody tracks
  // the routine.
  std::shared_ptr<bool> ended;
  ~EndFlag() {
    if (ended) *ended = true;
  }
};

// Does nothing once the controller is gone or for a tile destroyed while it waited.
Engyn::Routine HintAfterDelay(BaseBoardController* board, float delay, Engyn::Ref<Tile> tile,
                              Engyn::Ref<Engyn::SceneObject> origin, std::function<void()> callback,
                              Engyn::Ref<Engyn::SceneObject> letterTemplate, std::shared_ptr<bool> ended) {
  EndFlag endFlag{std::move(ended)};
  // A zero delay does not yield at all, so the hint starts on the routine's first step.
  if (delay > 0.f) co_yield Engyn::WaitForSeconds{delay};
  if (!tile) co_return;
  board->DoHint(*tile, origin, std::move(callback), letterTemplate);
}

// Adds the life check that HintAfterDelay lacks. That routine keeps a raw board pointer across its
// wait, so start it through this wrapper and not directly.
Engyn::Routine GuardedHintAfterDelay(BaseBoardController& board, float delay, Engyn::Ref<Tile> tile,
                                     Engyn::Ref<Engyn::SceneObject> origin, std::function<void()> callback,
                                     Engyn::Ref<Engyn::SceneObject> letterTemplate,
                                     std::shared_ptr<bool> ended) {
  return WhileAlive(board.Life().Guard(),
                    HintAfterDelay(&board, delay, std::move(tile), std::move(origin), std::move(callback),
                                   std::move(letterTemplate), std::move(ended)));
}

}  // namespace

// Gives an empty handle when the tile state is null or has no view; the model is then not spawned.
Engyn::Ref<ICollectible> BaseBoardController::SpawnCollectible(
    const std::shared_ptr<BaseCollectibleModel>& model, const Engyn::Ref<TileState>& tile) {
  Tile* drawn = (tile ? TileView(tile) : nullptr);
  if (!drawn) return {};
  drawn->SpawnCollectible(model);
  return drawn->Collectible();
}

// Row k holds the tiles at letter k of the words not found yet. With CAT and DO open and no tile
// refused, the rows are {C, D}, {A, O} and {T}. A tile where two open words cross is listed once
// for each, so users of the rows must cope with duplicates.
BaseBoardController::TileRows BaseBoardController::BuildTilesSelectableByPowerUps() {
  TileRows lists;
  if (Model().Board().empty() || !Model().Level()) return lists;
  for (const auto& word : Model().Level()->Words()) {
    if (Model().IsWordAlreadyFound(word.Word)) continue;
    const std::vector<Engyn::Ref<TileState>> tiles = word.GetWordTiles(Model().Board());
    for (size_t k = 0; k < tiles.size(); ++k) {
      Tile* tile = (tiles[k] ? TileView(tiles[k]) : nullptr);
      if (!tile) continue;
      bool allowed = true;
      // One refusal is enough to leave the tile out. With no handlers registered, each drawn tile
      // passes.
      for (const auto& handler : _revealTileHandlers)
        if (!handler->CanUsePowerUpSelectOnTile(*tile)) {
          allowed = false;
          break;
        }
      if (!allowed) continue;
      // Rows grow only when a tile is added, so a non-empty result holds at least one tile. If the
      // first letters are refused and a second letter passes, row 0 exists but is empty, which is
      // why callers skip empty rows.
      if (lists.size() <= k) lists.resize(k + 1);
      lists[k].emplace_back(tile);
    }
  }
  return lists;
}

// Takes a random tile from the first non-empty row, so early letters of words go first. No letter
// flies and no delay applies. This is also the action the timed hints run.
bool BaseBoardController::GiveHintTile() {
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

// True means that a candidate existed, not that a letter is already showing: the mode decides when
// to call endPause. The candidates are collected before that pause, and HintTileFromTileList drops
// those revealed or marked in the meantime.
bool BaseBoardController::HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin) {
  auto lists = std::make_shared<TileRows>(BuildTilesSelectableByPowerUps());
  if (lists->empty()) return false;
  Guarded<BaseBoardController> board(*this);
  auto endPause = [board, lists, origin](float delay) {
    if (board) board->HintTileFromTileList(*lists, origin, delay);
  };
  if (const auto& mode = Model().GameModeManager())
    mode->View().InitiatePauseHintTilePowerUp(endPause);
  else
    endPause(0.f);
  return true;
}

bool BaseBoardController::SuperHintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin) {
  auto lists = std::make_shared<TileRows>(BuildTilesSelectableByPowerUps());
  if (lists->empty()) return false;
  Guarded<BaseBoardController> board(*this);
  // The rows are shared, not copied per letter, so each pick removes its tile for the next pass.
  // They must also outlive this method, since the mode may call back later.
  auto endPause = [board, lists, origin](float delay) {
    if (!board) return;
    BaseBoardController& self = *board;
    const float between = self.Config() ? self.Config()->SecondsBetweenLettersReveal : 0.1f;
    // Starts are staggered: with a delay of 0.5 and 0.1 between letters, three hints start at 0.5,
    // 0.6 and 0.7 seconds. The loop ends early when the rows run out.
    for (int32_t i = 0; i < self._superHintMaxLetters && !lists->empty(); ++i)
      self.HintTileFromTileList(*lists, origin, delay + static_cast<float>(i) * between);
  };
  if (const auto& mode = Model().GameModeManager())
    mode->View().InitiatePauseHintTilePowerUp(endPause);
  else
    endPause(0.f);
  return true;
}

// Consumes the caller's rows: each pass removes one entry, usable or not, so the loop must end. If
// no usable tile is left, it returns without a hint.
void BaseBoardController::HintTileFromTileList(TileRows& tileList,
                                               const Engyn::Ref<Engyn::SceneObject>& origin, float delay,
                                               const Engyn::Ref<Engyn::SceneObject>& letterTemplate) {
  while (true) {
    auto list = std::find_if(tileList.begin(), tileList.end(), [](const auto& l) { return !l.empty(); });
    if (list == tileList.end()) return;
    const auto pick =
        static_cast<size_t>(Lanternfold::Utils::RandomUtils::Range(0, static_cast<int32_t>(list->size())));
    // Copied before the erase, which would invalidate a reference into the row.
    Engyn::Ref<Tile> tile = (*list)[pick];
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(pick));
    // This invalidates the row iterator, so the next pass searches again from the front.
    if (list->empty()) tileList.erase(list);
    if (!tile || tile->IsMarkedForReveal() || tile->IsLetterRevealed()) continue;
    HintTile(*tile, origin, delay, letterTemplate);
    return;
  }
}

// Without a template the configured prefab is used; if that is missing too, DoHint reveals the
// tile without a flight.
void BaseBoardController::HintTile(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, float delay,
                                   const Engyn::Ref<Engyn::SceneObject>& letterTemplate) {
  Engyn::Ref<Engyn::SceneObject> flying = letterTemplate;
  if (!flying && Config()) flying = Config()->TravelingLetterHintPrefab;
  // Marked before the delay, not on landing, so that another pick made while the letter is under
  // way can skip this tile.
  tile.Cell()->MarkForReveal();
  Engyn::Ref<Tile> target(&tile);
  Guarded<BaseBoardController> board(*this);
  // Needs its own checks: it runs when the letter lands, after the delayed routine and its life
  // guard have finished.
  auto reveal = [board, target] {
    if (board && target) board->RevealTileAndCheckWords(*target);
  };
  auto ended = std::make_shared<bool>(false);
  Engyn::Routine routine =
      GuardedHintAfterDelay(*this, delay, target, origin, std::move(reveal), flying, ended);
  if (_coroutineRunner) {
    // Kept so that StopBoardRoutines can cancel a hint still waiting for its delay. The flag is
    // set once DoHint has launched the letter, so the flight itself is not tracked here.
    KeepBoardRoutine(_coroutineRunner->StartCoroutine(std::move(routine)), ended);
  } else {
    // No runner (tools): at once.
    while (routine.MoveNext()) {
    }
  }
}

// Differs from a plain hint only in the letter prefab. An empty one falls back to the general
// prefab in HintTile.
void BaseBoardController::HintTileFromLetterSelection(Tile& tile,
                                                      const Engyn::Ref<Engyn::SceneObject>& origin,
                                                      float delay) {
  HintTile(tile, origin, delay,
           Config() ? Config()->TravelingLetterForLetterSelection : Engyn::Ref<Engyn::SceneObject>());
}

// For a caller that runs the routine itself. It is not added to _boardRoutines, the tile is not
// marked, and any reveal is up to the callback.
Engyn::Routine BaseBoardController::DoHintDelayed(float delay, Engyn::Ref<Tile> tile,
                                                  Engyn::Ref<Engyn::SceneObject> origin,
                                                  std::function<void()> callback,
                                                  Engyn::Ref<Engyn::SceneObject> letterTemplate) {
  return GuardedHintAfterDelay(*this, delay, std::move(tile), std::move(origin), std::move(callback),
                               std::move(letterTemplate), nullptr);
}

// The callback runs at once when no letter can fly, otherwise when the hint completes.
void BaseBoardController::DoHint(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin,
                                 std::function<void()> callback,
                                 const Engyn::Ref<Engyn::SceneObject>& letterTemplate) {
  Engyn::Ref<Engyn::RectTransform> container = BoardFxContainer();
  if (!letterTemplate || !container) {
    // Nothing to fly: the letter shows at once.
    if (callback) callback();
    return;
  }
  Engyn::Ref<Engyn::SceneObject> letter = Engyn::Instantiate(letterTemplate, container.Get());
  Engyn::Ref<TravelingLetterHint> hint = letter ? letter->GetComponent<TravelingLetterHint>() : nullptr;
  if (!hint) {
    // A template without the hint component cannot travel, so its copy is removed and the letter
    // is handled as if there were no template.
    if (letter) Engyn::Destroy(letter.Get());
    if (callback) callback();
    return;
  }
  if (origin) letter->GetTransform().SetPosition(origin->GetTransform().Position());
  letter->GetTransform().SetLocalScale(Engyn::Vector3::one());
  // Subscribed before TravelTo, so a flight that completes immediately is still noticed.
  if (callback) hint->OnComplete() += std::move(callback);
  Engyn::Ref<Engyn::RectTransform> originRect =
      origin ? origin->GetComponent<Engyn::RectTransform>() : Engyn::Ref<Engyn::RectTransform>();
  hint->Setup(Engyn::Ref<Tile>(&tile), originRect);
  // Aims at the label, where the letter will show, and at the tile itself when it has no label.
  const Engyn::Vector3 destination = tile.Label() ? tile.Label()->GetSceneObject().GetTransform().Position()
                                                  : tile.GetSceneObject().GetTransform().Position();
  hint->TravelTo(destination, true);
}

void BaseBoardController::RevealTileAndCheckWords(Tile& tile) {
  const WordConditionMissingLetters oneMissing(1);
  // Must run before the reveal: while this tile is hidden, a word it would complete still lacks
  // one letter. For CAT with C and T showing, the A tile finds CAT.
  const std::vector<std::string> words = Model().WordsFinder().GetWordsForTile(tile.State(), {&oneMissing});
  OnPowerupCompleteWords(words, tile);
  // The tile is revealed directly only if it completes no word. Otherwise the words go to
  // validation, which skips those already found.
  if (words.empty())
    tile.RevealLetter();
  else
    ValidateWords(words, true);
  Model().CheckCollectiblesOnWordCompleted();
  OnTileRevealed().Raise();
  // Saved last, after the reveal or validation and the collectible check have had their effect.
  UpdateSavedLevelData();
}

// The handlers are asked before anything changes, so a false result leaves the tile as it was.
bool BaseBoardController::TryRevealTile(Tile& tile) {
  for (const auto& handler : _revealTileHandlers)
    if (handler->IsTryingToRevealTile(tile) == IsTryingToRevealTileResult::BLOCKED) return false;
  RevealTileAndCheckWords(tile);
  return true;
}

void BaseBoardController::StartLetterSelection(TileSelection onSelected, const TileRows& hiddenTiles) {
  Engyn::Ref<Engyn::SceneObject> front;
  if (const auto& mode = Model().GameModeManager()) front = mode->View().FrontBoard();
  std::vector<const Tile*> seen;
  for (const auto& list : hiddenTiles)
    for (const auto& tile : list) {
      // Rows can list a crossing tile twice; without this check its selection would be started
      // twice.
      if (!tile || std::find(seen.begin(), seen.end(), tile.Get()) != seen.end()) continue;
      seen.push_back(tile.Get());
      tile->StartLetterSelection(onSelected);
      if (front) tile->GetSceneObject().GetTransform().SetParent(&front->GetTransform(), true);
    }
  OnLetterSelectionStarted().Raise();
}

void BaseBoardController::StopLetterSelection() {
  Engyn::Ref<Engyn::SceneObject> front;
  Engyn::Ref<Engyn::RectTransform> back;
  if (const auto& mode = Model().GameModeManager()) {
    front = mode->View().FrontBoard();
    back = mode->View().BackBoard();
  }
  // Being a child of the front board is the record of which tiles are in selection.
  // StartLetterSelection moved them there, so tiles with another parent are left alone.
  if (front) {
    for (const auto& entry : Model().TileList()) {
      Tile* tile = (entry ? TileView(entry) : nullptr);
      if (!tile || tile->GetSceneObject().GetTransform().Parent() != &front->GetTransform()) continue;
      tile->StopLetterSelection();
      if (back) tile->GetSceneObject().GetTransform().SetParent(back.Get(), true);
    }
  }
  OnLetterSelectionStopped().Raise();
}

void BaseBoardController::LockHintsForOutro() {
  // Under the board's own name: the next level's start releases it (ReleaseHintLock).
  if (_hintManager) _hintManager->AddLock(this, ::HintManager::DeactivationType::STANDARD);
}

// The lock is identified by this board's pointer, so it must be the same board that took it. The
// end of the enter animation calls this too.
void BaseBoardController::ReleaseHintLock() {
  if (_hintManager) _hintManager->RemoveLock(this);
}

void BaseBoardController::InitTimedHints() {
  // Makes a repeated call possible: the old manager's update must leave the screen's event before
  // the manager is replaced, or it would stay subscribed.
  if (_timedHintManager) _timedHintManager->UnscheduleUpdate();
  _timedHintManager.reset();
  // The screen may go before the manager: the actions reach it only while it lives. Weakly, as
  // the screen owns this board and so the manager: a strong handle would keep a destroyed screen.
  Engyn::WeakRef<::BoardSceneController> screen = _boardSceneController;
  auto schedule = [screen](const TimedHintManager::UpdateCallback& update) {
    if (auto s = screen.Lock()) s->OnSceneUpdate().Add(update);
  };
  auto unschedule = [screen](const TimedHintManager::UpdateCallback& update) {
    if (auto s = screen.Lock()) s->OnSceneUpdate().Remove(update);
  };
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> intervals;
  if (_configModel) {
    const auto node = _configModel->GetGlobal("timed_hint_interval");
    // A missing or wrongly typed setting leaves the intervals null, and the manager is still
    // created with that.
    if (node && node->IsDic()) intervals = node->AsDic();
  }
  const LevelType type = Model().Level() && Model().Level()->SharedData()
                             ? Model().Level()->SharedData()->Type
                             : LevelType::NORMAL;
  // Without a game mode, timed hints count as not allowed.
  const bool allowed = Model().GameModeManager() && Model().GameModeManager()->IsTimedHintAllowed();
  Guarded<BaseBoardController> board(*this);
  _timedHintManager = std::make_shared<TimedHintManager>(
      [board] {
        // The manager is held by shared pointer and could outlast the board, hence the guard.
        // GiveHintTile's result is ignored, so a tick with no candidate does nothing.
        if (board) board->GiveHintTile();
      },
      std::move(schedule), std::move(unschedule), intervals, type, allowed);
}
