#pragma once
#include "framework/gui/UIViewController.hpp"

// The duel lobby screen. The duel side button hands its template to the map, which fades out and
// pushes it without set-up; for now the lobby is an empty screen.
class MultiplayerLobbyController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MultiplayerLobbyController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
};
