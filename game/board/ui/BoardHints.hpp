#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class SceneObject;
}
class BaseBoardController;
class ConfigModel;
class HintManager;
class RevealTileHandler;
class Tile;
class TimedHintManager;

// The board's single-tile side: the hint manager, the reveal handlers, hint letters and the hint
// power-ups, the letter-select mode and the free-hint timer. A part of the board controller,
// which owns it and outlives it; what it starts that may run later holds a guard of the board.
class BoardHints {
 public:
  using TileSelection = std::function<void(Tile&)>;
  using TileRows = std::vector<std::vector<Engyn::Ref<Tile>>>;

  BoardHints(BaseBoardController& board, std::shared_ptr<::HintManager> hintManager);
  BoardHints(const BoardHints&) = delete;
  BoardHints& operator=(const BoardHints&) = delete;

  // origin: the object the hint letter flies from. False when no tile may be hinted.
  bool HintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin);
  bool SuperHintPowerUp(const Engyn::Ref<Engyn::SceneObject>& origin);
  void StartLetterSelection(TileSelection onSelected, const TileRows& hiddenTiles);
  void StopLetterSelection();
  bool GiveHintTile();
  TileRows BuildTilesSelectableByPowerUps();
  void RevealTileAndCheckWords(Tile& tile);
  bool TryRevealTile(Tile& tile);
  // Hint letters: template none flies the settings' hint letter.
  void HintTileFromTileList(TileRows& tileList, const Engyn::Ref<Engyn::SceneObject>& origin, float delay,
                            const Engyn::Ref<Engyn::SceneObject>& letterTemplate = {});
  void HintTile(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, float delay,
                const Engyn::Ref<Engyn::SceneObject>& letterTemplate = {});
  void HintTileFromLetterSelection(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, float delay);
  Engyn::Routine DoHintDelayed(float delay, Engyn::Ref<Tile> tile, Engyn::Ref<Engyn::SceneObject> origin,
                               std::function<void()> callback, Engyn::Ref<Engyn::SceneObject> letterTemplate);
  void DoHint(Tile& tile, const Engyn::Ref<Engyn::SceneObject>& origin, std::function<void()> callback,
              const Engyn::Ref<Engyn::SceneObject>& letterTemplate);
  // Ignores a handler already there; otherwise in order (CLASSIC first, equal orders as registered).
  void RegisterRevealHandler(std::shared_ptr<RevealTileHandler> handler);
  void UnregisterRevealHandler(const std::shared_ptr<RevealTileHandler>& handler);
  const std::vector<std::shared_ptr<RevealTileHandler>>& RevealTileHandlers() const {
    return _revealTileHandlers;
  }
  // The outro keeps hints off the board until the next level's intro has ended; the board owns
  // the lock, so a screen reused for the next level gets its hints back.
  void LockHintsForOutro();
  // The lock of the intro is released.
  void ReleaseHintLock();
  // At a level's start: the super hint's letters from the game's settings, and the free-hint timer
  // of the level in place of the last one.
  void StartLevel(const std::shared_ptr<ConfigModel>& gameConfig);
  void InitTimedHints(const std::shared_ptr<ConfigModel>& gameConfig);
  // In place of the settings' figure until the next level start (tools, tests).
  void SetSuperHintMaxLetters(int32_t letters) { _superHintMaxLetters = letters; }

  const std::shared_ptr<::HintManager>& Manager() const { return _hintManager; }
  const std::shared_ptr<TimedHintManager>& TimedHints() const { return _timedHintManager; }
  Engyn::Event<>& OnLetterSelectionStopped() { return _onLetterSelectionStopped; }
  Engyn::Event<>& OnLetterSelectionStarted() { return _onLetterSelectionStarted; }
  // A tile was revealed (a hint, a power-up).
  Engyn::Event<>& OnTileRevealed() { return _onTileRevealed; }

 private:
  // Holds the classic handler from construction on.
  static std::vector<std::shared_ptr<RevealTileHandler>> DefaultRevealHandlers();

  BaseBoardController& _board;
  std::shared_ptr<::HintManager> _hintManager;
  std::vector<std::shared_ptr<RevealTileHandler>> _revealTileHandlers = DefaultRevealHandlers();
  int32_t _superHintMaxLetters = 0;
  std::shared_ptr<TimedHintManager> _timedHintManager;
  Engyn::Event<> _onLetterSelectionStopped;
  Engyn::Event<> _onLetterSelectionStarted;
  Engyn::Event<> _onTileRevealed;
};
