#include "game/collection/ui/CollectionUiTypes.hpp"

#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/CollectionButtonController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/collection/ui/RegionInfoPopupController.hpp"
#include "game/collection/ui/RegionListItemController.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/collection/ui/RegionScrollList.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterCollectionUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<GetAnimalPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<ChooseRegionPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<CollectionButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionListPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionListItemController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionInfoPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionScrollList>(registry, 0, "game");
}
