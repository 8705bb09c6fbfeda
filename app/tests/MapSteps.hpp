#pragma once
// The saga map pushed over the title as its map button opens it, for tests that start on the map.
#include <cstdint>

#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/tutorial/TutorialManager.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

namespace Mossglyphs::Testing {

// The map's first tutorial marked done, for tests of the map that its overlay would cover.
// Before the game has loaded the manager has not built it yet: the record alone keeps it unbuilt.
inline void CompleteMapTutorial() {
  using Lanternfold::Dependency::Services;
  if (auto tutorials = Services::Find<Lanternfold::Tutorial::TutorialManager>())
    tutorials->ForceComplete("node_map_tutorial");
  if (auto player = Services::Find<PlayerModel>())
    if (auto record = player->TutorialManagerModel()) record->AddCompletedTutorial("node_map_tutorial");
}

// The player at `level` (the map's first tutorial done unless asked to stay), the map pushed,
// shown and no longer blocked; none when it does not come.
inline Engyn::Ref<MapViewController> OpenMapAtLevel(FirstLevelDriver& driver, int32_t level,
                                                    bool withMapTutorial = false) {
  using Lanternfold::Dependency::Services;
  if (!withMapTutorial) CompleteMapTutorial();
  Services::Resolve<PlayerModel>()->SetHighestLevelNotCompleted(level);
  auto stack = Services::Resolve<Lanternfold::GUIControl::UIStackController>();
  Engyn::Ref<MapViewController> map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, MapViewController::LoadPrefab(),
      [](MapViewController& view) { view.SetupView(false, {}, false); });
  using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;
  if (!map || !driver.WaitUntil([&] { return map->State() == ViewState::Shown && !map->Blocked(); }, 600))
    return {};
  return map;
}

}  // namespace Mossglyphs::Testing
