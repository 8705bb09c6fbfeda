#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameModel;
class PlayerModel;

// The duel button of the title and the map: active and unlocked by the duel configuration and
// the player's level, its alert on while a chest can be filled. Pressed, it opens the lobby, or
// first the name editor while the player has no valid name.
class MultiplayerButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(MultiplayerButtonController, (GameTypeButtonImpl))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_multiplayerLobbyPrefab", _multiplayerLobbyPrefab);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MultiplayerButtonController>& d);

  const Engyn::Ref<Lanternfold::GUIControl::UIViewController>& LobbyPrefab() const {
    return _multiplayerLobbyPrefab;
  }

  bool HasNotification() override { return MustDisplayAlertIcon(); }
  bool IsGameTypeActive() override;
  bool IsGameTypeUnlocked() override;
  bool MustDisplayUnlockAnimation() override;
  void SetMustDisplayUnlockAnimation(bool value) override;
  bool MustDisplayAlertIcon() override;
  // The lobby through the map's fade when a map is on top, else pushed.
  void EnterMultiplayerLobby();

 protected:
  void InitImpl() override;
  void OnClickImpl() override;

 private:
  void Resolve();

  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _multiplayerLobbyPrefab;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
};
