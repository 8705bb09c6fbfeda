#include "game/collection/ui/ChooseRegionPopupController.hpp"

#include <utility>

#include "framework/dependency/Services.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"

void ChooseRegionPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<ChooseRegionPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&ChooseRegionPopupController::_regions, OptionalDependency());
  d.Field(&ChooseRegionPopupController::_player, OptionalDependency());
}

void ChooseRegionPopupController::Init(std::function<void()> goOnNextLevel, std::string lastRegionId,
                                       ::BaseBoardController* board, bool fromHomeScreen) {
  _goOnNextLevel = std::move(goOnNextLevel);
  _lastRegionId = std::move(lastRegionId);
  _board = board;
  _fromHomeScreen = fromHomeScreen;
}

void ChooseRegionPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  Lanternfold::Dependency::Services::Inject(*this);
  const auto& saving = _player ? _player->Collection.SavingAnimal() : nullptr;
  if (saving && _regions)
    for (const auto& region : _regions->GetSelectableRegions(1, _lastRegionId)) {
      saving->ChooseRegion(region->RegionId);
      break;
    }
  std::function<void()> goOn = _goOnNextLevel;
  Hide();
  // Only with an animal to rescue: the title's play would otherwise open this popup again.
  if (goOn && saving && saving->HasAnimalInProgress()) goOn();
}
