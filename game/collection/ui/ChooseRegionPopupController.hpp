#pragma once
#include <functional>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/gui/UIViewController.hpp"

class BaseBoardController;

// The popup offering the player the next rescue regions to choose from. Its choice goes on
// with the action it was given; the regions' own cards come with the rescue collection.
class ChooseRegionPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(ChooseRegionPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  void Init(std::function<void()> goOnNextLevel, std::string lastRegionId, ::BaseBoardController* board,
            bool fromHomeScreen);

  const std::function<void()>& GoOnNextLevel() const { return _goOnNextLevel; }
  const std::string& LastRegionId() const { return _lastRegionId; }
  bool FromHomeScreen() const { return _fromHomeScreen; }

 private:
  std::function<void()> _goOnNextLevel;
  std::string _lastRegionId;
  Guarded<::BaseBoardController> _board;
  bool _fromHomeScreen = false;
};
