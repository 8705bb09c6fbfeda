#pragma once
#include "framework/gui/UIViewController.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The duel side button: pressed, the map it sits on opens the duel lobby from its template.
class MultiplayerButtonController : public GameTypeButtonImpl {
  ENGYN_TYPE(MultiplayerButtonController, (GameTypeButtonImpl))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_multiplayerLobbyPrefab", _multiplayerLobbyPrefab);
  }

  const Engyn::Ref<Lanternfold::GUIControl::UIViewController>& LobbyPrefab() const {
    return _multiplayerLobbyPrefab;
  }

 protected:
  void OnClickImpl() override;

 private:
  Engyn::Ref<Lanternfold::GUIControl::UIViewController> _multiplayerLobbyPrefab;
};
