#pragma once
#include <functional>

#include "framework/base/Liveness.hpp"
#include "framework/gui/UIViewController.hpp"

class BaseBoardController;

// The popup that presents the animal the player has just rescued, opened from the level end. It
// goes on (to the next level or the map) once it has disappeared; the region popups that may
// follow it come with the rescue collection's screens.
class GetAnimalPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(GetAnimalPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Init(std::function<void()> goOnNextLevel, ::BaseBoardController* board);
  void OnDisappeared() override;

  ::BaseBoardController* BaseBoardController() const { return _board; }

 private:
  std::function<void()> _goOnNextLevel;
  Guarded<::BaseBoardController> _board;
};
