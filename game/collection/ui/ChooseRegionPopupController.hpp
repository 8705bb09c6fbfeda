#pragma once
#include <functional>
#include <string>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"

class BaseBoardController;
class PlayerModel;
class RegionManager;

// The popup offering the player the next rescue regions to choose from. Its choice goes on
// with the action it was given. Until the regions' cards ship it shows none, so it takes the
// first region offered as it appears and goes on, rather than leave the player without a way on.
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

  void OnAppeared() override;

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<ChooseRegionPopupController>& d);

 private:
  std::shared_ptr<::RegionManager> _regions;
  std::shared_ptr<::PlayerModel> _player;
  std::function<void()> _goOnNextLevel;
  std::string _lastRegionId;
  Guarded<::BaseBoardController> _board;
  bool _fromHomeScreen = false;
};
