#pragma once
#include <memory>

#include "framework/base/Liveness.hpp"
#include "game/multiplayer/IDuelBoard.hpp"

class BaseBoardController;

// The duel's view of the board screen's controller: the model, the word entry, the level's end,
// the intro, the found words and the screen's frames (with the engine's scaled frame time). Once
// the board is gone it answers no model and relays nothing.
class BoardDuelPort : public IDuelBoard {
 public:
  explicit BoardDuelPort(BaseBoardController& board);
  ~BoardDuelPort() override;

  BoardModel* Model() override;
  void Validate(const std::string& word, bool userWritten) override;
  void LevelWin() override;
  void TrackLevelEnd(BoardResult result, QuitReason reason) override;
  ExtraScoreItems ExtraScoreCollectibles() override;
  void CollectExtraScore(Position position) override;
  void UseDuelCombos() override;
  Engyn::Event<const WordData&>& OnWordFound() override { return _onWordFound; }
  Engyn::Event<>& OnIntroAnimationsEnded() override { return _onIntro; }
  Engyn::Event<float>& OnSceneUpdate() override { return _onFrame; }

 private:
  Guarded<BaseBoardController> _board;
  Engyn::Event<const WordData&> _onWordFound;
  Engyn::Event<> _onIntro;
  Engyn::Event<float> _onFrame;
  Engyn::Subscription _wordSubscription;
  Engyn::Subscription _introSubscription;
  Engyn::Subscription _frameSubscription;
};
