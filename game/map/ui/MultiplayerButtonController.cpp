#include "game/map/ui/MultiplayerButtonController.hpp"

#include "game/map/ui/MapViewController.hpp"

void MultiplayerButtonController::OnClickImpl() {
  if (Engyn::Ref<MapViewController> map = GetComponentInParent<MapViewController>())
    map->LoadMultiplayerLobby(_multiplayerLobbyPrefab);
}
