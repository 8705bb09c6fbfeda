/*
 * Answers the base button's questions about duels from the player and game models, and turns a
 * press into the lobby or the name editor. The queries resolve the services first, so they work
 * before InitImpl, and a missing service makes the answer false. A press with a valid name goes to
 * EnterMultiplayerLobby, which hands the lobby to a map if it finds one and otherwise pushes it on
 * the stack.
 */
#include "game/map/ui/MultiplayerButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerLobbyController.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/UserNameUtils.hpp"

void MultiplayerButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerButtonController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&MultiplayerButtonController::_playerModel, OptionalDependency());
  d.Field(&MultiplayerButtonController::_gameModel, OptionalDependency());
  // Held weakly, so the button does not keep the stack alive; each use has to lock it and cope
  // with null.
  d.WeakField(&MultiplayerButtonController::_stackController, OptionalDependency());
}

// Asked before the button starts too (the title's columns ask whether it shows).
void MultiplayerButtonController::Resolve() {
  // Injects again only while the player or the game is missing. A missing stack alone does not
  // trigger it.
  if (!_playerModel || !_gameModel) Lanternfold::Dependency::Services::Inject(*this);
}

void MultiplayerButtonController::InitImpl() {
  Lanternfold::Dependency::Services::Inject(*this);
}

bool MultiplayerButtonController::IsGameTypeActive() {
  Resolve();
  return _gameModel && _gameModel->MultiplayerModel() && _gameModel->MultiplayerModel()->Settings().Active;
}

bool MultiplayerButtonController::IsGameTypeUnlocked() {
  Resolve();
  auto* duels = _playerModel ? _playerModel->Section<PlayerMultiplayerModel>() : nullptr;
  return duels && duels->IsMultiplayerUnlocked();
}

bool MultiplayerButtonController::MustDisplayUnlockAnimation() {
  Resolve();
  // The flag lives on the player, not on the button, so duel buttons sharing a player see the same
  // value.
  return _playerModel && _playerModel->Display.MustDisplayMultiPlayerUnlockAnimation;
}

void MultiplayerButtonController::SetMustDisplayUnlockAnimation(bool value) {
  Resolve();
  // Without a player the new value is dropped.
  if (_playerModel) _playerModel->Display.MustDisplayMultiPlayerUnlockAnimation = value;
}

bool MultiplayerButtonController::MustDisplayAlertIcon() {
  // A chest raises no alert while duels are switched off or still locked. These calls have also
  // resolved the services for the line below.
  if (!IsGameTypeActive() || !IsGameTypeUnlocked()) return false;
  auto* duels = _playerModel ? _playerModel->Section<PlayerMultiplayerModel>() : nullptr;
  return duels && duels->IsChestActive();
}

void MultiplayerButtonController::OnClickImpl() {
  SoundPlayer::Play("btn_main");
  Resolve();
  // A missing player counts as having no valid name and leads to the editor.
  if (_playerModel && UserNameUtils::IsValidName(_playerModel->Name())) return EnterMultiplayerLobby();
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return;
  UIStackControllerExtension::InstantiateAndPushView<EditProfilePopupController>(
      *stack, EditProfilePopupController::LoadPrefab(), [](EditProfilePopupController& popup) {
        // Tells the editor that it was opened on the way to a duel.
        popup.SetEditionSource(EditProfilePopupController::PlayerNameEditionSource::FromMultiplayer);
      });
}

void MultiplayerButtonController::EnterMultiplayerLobby() {
  // A local copy: the fallback template below is not stored in the field, so a button without its
  // own template asks for it at each press.
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> prefab = _multiplayerLobbyPrefab;
  if (!prefab) prefab = MultiplayerLobbyController::LoadPrefab();
  // The map takes over completely: if it ignores the call because its blocker is up, the press
  // ends here and nothing is pushed.
  if (Engyn::Ref<MapViewController> map = GetComponentInParent<MapViewController>())
    return map->LoadMultiplayerLobby(prefab);
  // For a button that sits outside the map's own hierarchy, the screen on top of the stack may
  // still be a map.
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  const auto top = stack ? stack->Top() : nullptr;
  if (top && top->Controller)
    if (Engyn::Ref<MapViewController> map =
            top->Controller->GetSceneObject().GetComponent<MapViewController>())
      return map->LoadMultiplayerLobby(prefab);
  // No map was found, so the lobby is pushed directly, without the map's blocker and fade.
  if (stack && prefab) UIStackControllerExtension::InstantiateAndPushView(*stack, prefab);
}
