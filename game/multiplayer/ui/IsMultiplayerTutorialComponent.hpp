#pragma once
#include <memory>

#include "framework/gui/UIStackController.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

class GameModel;
class PlayerModel;

// A tutorial condition met once the player can play duels: at the first screen change after its
// start that finds the duels unlocked and switched on.
class IsMultiplayerTutorialComponent : public Engyn::Object, public ITutorialComponent {
 public:
  IsMultiplayerTutorialComponent() = default;
  // The test seam: the models and the stack given rather than found at Start.
  IsMultiplayerTutorialComponent(std::shared_ptr<GameModel> gameModel,
                                 std::shared_ptr<PlayerModel> playerModel,
                                 std::shared_ptr<Lanternfold::GUIControl::UIStackController> stack);

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  // Stops watching; the completion stays.
  void Reset() override { _stackChanged = {}; }

 private:
  void OnStackChanged(Lanternfold::GUIControl::UIViewController& controller,
                      Lanternfold::GUIControl::UIStackController::ActionType action, int count);

  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  bool _given = false;
  bool _completed = false;
  Engyn::Subscription _stackChanged;
};
