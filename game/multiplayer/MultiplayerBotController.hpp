#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/utils/SeededRandom.hpp"
#include "game/multiplayer/MultiplayerBaseUserController.hpp"

class MultiPlayerFunManager;

// The bot of a duel: it picks one word of the level at a time by weighted chance, waits a drawn
// delay while the board runs, then enters the word on the board as the player would. The bot
// match manager scores what it reports.
class MultiplayerBotController : public MultiplayerBaseUserController {
 public:
  static constexpr int32_t _kMinWordLength = 3;
  static constexpr int32_t _kMaxWordLength = 8;

  MultiplayerBotController();
  ~MultiplayerBotController() override;

  void Init(MultiplayerGameManager& gameManager, const MultiplayerModel& model,
            PlayerMultiplayerModel& playerModel, IDuelBoard& board) override;
  void OnIntroAnimationsEnded() override;
  void ComputeNextAiMove();
  void PlayWord();
  void OnWordFound(const WordData& word);
  void ModifyAiTime(float newAiPlayTime, float modificationStrength);
  void AccelerateBot(float acceleration);
  // The bot's clock, with the frame's scaled time.
  void Step(float deltaTime);

  Engyn::Event<> OnAiReady;
  Engyn::Event<> OnHumanPlayerFoundWord;

  // None while no unfound word tempts it.
  const WordData* NextAiMove() const { return _nextAiMove; }
  float AiPlayTime() const { return _aiPlayTime; }
  float Timer() const { return _timer; }
  float MinTime() const { return _minTime; }
  float MaxTime() const { return _maxTime; }
  MultiPlayerFunManager* FunManager() const { return _multiPlayerFunManager.get(); }

 private:
  float _aiPlayTime = 0;
  bool _allowTimeBoost = false;
  float _maxTime = 0;
  float _minTime = 0;
  std::unique_ptr<MultiPlayerFunManager> _multiPlayerFunManager;
  const WordData* _nextAiMove = nullptr;
  Lanternfold::Utils::SeededRandom _random{0};
  float _timer = 0;
  bool _aiIsPlaying = false;
};
