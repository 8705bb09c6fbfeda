/*
 * Marks a tutorial condition as met when a screen change finds duels both unlocked for the player
 * and active in the configuration. Start takes the models and the stack from the constructor or
 * looks them up, then subscribes to the stack. Nothing is tested until the next stack event, so
 * duels that are already available at Start do not complete it by themselves.
 */
#include "game/multiplayer/ui/IsMultiplayerTutorialComponent.hpp"

#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

using Lanternfold::GUIControl::UIStackController;
using Lanternfold::GUIControl::UIViewController;

IsMultiplayerTutorialComponent::IsMultiplayerTutorialComponent(std::shared_ptr<GameModel> gameModel,
                                                               std::shared_ptr<PlayerModel> playerModel,
                                                               std::shared_ptr<UIStackController> stack)
    : _gameModel(std::move(gameModel)),
      _playerModel(std::move(playerModel)),
      _stack(std::move(stack)),
      _given(true) {}

void IsMultiplayerTutorialComponent::Start() {
  // The constructor with arguments sets _given even for null ones, so a null passed in stays null
  // and is not looked up.
  if (!_given) {
    // The tutorial framework makes its components by type, out of the container's reach.
    _gameModel = RootServices::TryResolve<GameModel>();
    // Only when nothing was given: no tutorial framework makes this component with its services yet.
    _playerModel = RootServices::TryResolve<PlayerModel>();
    _stack = RootServices::TryResolve<UIStackController>();
  }
  if (_stack)
    _stackChanged = _stack->ActionEvent.Subscribe(
        Engyn::Action<UIViewController&, UIStackController::ActionType, int>::Bind(
            this, &IsMultiplayerTutorialComponent::OnStackChanged));
}

void IsMultiplayerTutorialComponent::OnStackChanged(UIViewController&, UIStackController::ActionType, int) {
  // A missing model counts as not met. The subscription stays, so the next stack event tests
  // again.
  const auto* duels = _playerModel ? _playerModel->Section<PlayerMultiplayerModel>() : nullptr;
  const auto& config = _gameModel ? _gameModel->MultiplayerModel() : nullptr;
  if (duels && config && duels->IsMultiplayerUnlocked() && config->Active()) _completed = true;
}
