#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class RectTransform;
}
class BaseBoardController;
class TravelingLetterNormal;
class WordData;
class WordValidationManager;
class WordValidatorTracker;

// The board's found words: the reveal routine (letters flying to the tiles, the crossing words
// they complete, the daily goal they advance, the end of the level), the bonus words, the last
// word's highlight and the word's tracking, fed by the word chain (the validation manager) and
// counted by the results tracker, which it owns. A part of the board controller, which owns it; its
// routines run under the board's guard and among the board's kept routines.
class BoardWordReveal {
 public:
  // Seconds between the highlights of the last word's tiles.
  static constexpr float kHighlightStep = 0.2f;

  explicit BoardWordReveal(BaseBoardController& board);
  ~BoardWordReveal();
  BoardWordReveal(const BoardWordReveal&) = delete;
  BoardWordReveal& operator=(const BoardWordReveal&) = delete;

  // The word chain with this routine and the bonus hook, and its results tracker; made once the
  // board has its services, dropped (tracker first) before the board's other parts go.
  void MakeWordChain();
  void DropWordChain();
  const std::shared_ptr<::WordValidationManager>& WordValidationManager() const {
    return _wordValidationManager;
  }
  const std::shared_ptr<::WordValidatorTracker>& WordValidatorTracker() const {
    return _wordValidatorTracker;
  }
  // A chain of the caller's in place of the board's (a wheel driven without the level start).
  void SetWordValidationManager(std::shared_ptr<::WordValidationManager> manager) {
    _wordValidationManager = std::move(manager);
  }

  // The found-word routine: records a new word, flies its letters to the tiles, finds the crossing
  // words they complete and ends the level when the board is complete. A word found before only
  // shakes its tiles.
  Engyn::Routine OnWordFound(const WordData& wordData, bool inBoard, bool userWritten);
  void ValidateWords(const std::vector<std::string>& words, bool userWritten);
  void OnBonusWordFound(const std::string& word);
  void HighlightLastWord();
  // The funnel step of the first words of levels 2 and 3.
  void TrackWord();
  // A flying letter from the settings' template, in the effects container.
  Engyn::Ref<TravelingLetterNormal> InstantiateTileText();
  // Destroys the hint letters still flying.
  void ClearFxContainer();
  // A found word's reveal routine is running (several may run: a word and its crossing words).
  bool WordFoundAnimPlaying() const { return _wordFoundAnimCount > 0; }
  // The board stopped its routines: the stopped reveals never reach their end.
  void OnRoutinesStopped();

  Engyn::Event<const WordData&>& OnWordFoundSignal() { return _onWordFoundSignal; }
  Engyn::Event<const WordData&>& OnWordRevealAnimationFinished() { return _onWordRevealAnimationFinished; }

 private:
  // Takes the board as an argument; runs under WhileAlive.
  static Engyn::Routine RevealWord(BaseBoardController* board, WordData wordData, bool inBoard,
                                   bool userWritten, std::shared_ptr<bool> ended);
  // Where found words' letters fly from.
  Engyn::Ref<Engyn::RectTransform> WordPreviewRect() const;

  BaseBoardController& _board;
  std::shared_ptr<::WordValidationManager> _wordValidationManager;
  std::shared_ptr<::WordValidatorTracker> _wordValidatorTracker;
  int32_t _wordFoundAnimCount = 0;
  // Routines stopped by Close or Reset leave the count alone once it is cleared.
  int32_t _revealGeneration = 0;
  Engyn::Event<const WordData&> _onWordFoundSignal;
  Engyn::Event<const WordData&> _onWordRevealAnimationFinished;
};
