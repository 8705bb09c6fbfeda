#pragma once
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/multiplayer/ui/MilestoneCellData.hpp"
#include "game/multiplayer/ui/MilestonesListController.hpp"
#include "platform/engyn/scene/Ref.hpp"

class GameModel;
class PlayerMultiplayerModel;

// Every trophy milestone with its state, the next one in view.
class MilestonesPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(MilestonesPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_milestoneListController", _milestoneListController);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &MilestonesPopupController::Close);
  }

  // The cells in ascending trophies and the row of the next milestone in the list shown highest
  // first (0 when none is next).
  static std::vector<MilestoneCellData> Cells(const MultiplayerModel& config,
                                              const PlayerMultiplayerModel& player, int& focusIndex);
  void FillList();

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<MilestonesPopupController>& d);

 protected:
  void OnAppearing() override;

 private:
  Engyn::Ref<MilestonesListController> _milestoneListController;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<PlayerMultiplayerModel> _playerMultiplayerModel;
};
