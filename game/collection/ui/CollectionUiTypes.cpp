/*
 * Registers the component classes of the rescue collection with the engine's type registry, which
 * is how templates come to use them. The includes supply the complete class definitions that the
 * registration template is instantiated with, so a new component needs its header above as well as
 * a line in the function.
 */
#include "game/collection/ui/CollectionUiTypes.hpp"

#include "game/collection/ui/AnimalDescriptionController.hpp"
#include "game/collection/ui/AnimalInfoPopupController.hpp"
#include "game/collection/ui/AnimalListItemController.hpp"
#include "game/collection/ui/AnimalProgressPopupController.hpp"
#include "game/collection/ui/AnimalRowItemController.hpp"
#include "game/collection/ui/AnimalScrollList.hpp"
#include "game/collection/ui/AnimalsListPopupController.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/CollectionButtonController.hpp"
#include "game/collection/ui/GetAnimalPopupController.hpp"
#include "game/collection/ui/PictureInfoPopupController.hpp"
#include "game/collection/ui/PuzzlePieceController.hpp"
#include "game/collection/ui/PuzzlePieceGenerator.hpp"
#include "game/collection/ui/PuzzlePieceShape.hpp"
#include "game/collection/ui/RegionCompleteAnimalItem.hpp"
#include "game/collection/ui/RegionCompleteAnimalList.hpp"
#include "game/collection/ui/RegionCompleteController.hpp"
#include "game/collection/ui/RegionContainerController.hpp"
#include "game/collection/ui/RegionInfoPopupController.hpp"
#include "game/collection/ui/RegionListItemController.hpp"
#include "game/collection/ui/RegionListPopupController.hpp"
#include "game/collection/ui/RegionScrollList.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// Writes into the caller's registry and keeps nothing itself. The popups here are opened from
// prefabs: GetAnimalPopupController, for one, instantiates a template and then asks the copy for
// its component by type. A class used that way has to be known here before such a template is
// loaded.
void RegisterCollectionUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<GetAnimalPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<ChooseRegionPopupController>(registry, 0, "game");
  // Has no header of its own; it is defined in ChooseRegionPopupController.hpp.
  Engyn::RegisterComponent<WelcomeRegionPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<CollectionButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionListPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionListItemController>(registry, 0, "game");
  // Not a popup but a part of one: ChooseRegionPopupController refers to two of these in its
  // fields, so both types are needed for its template.
  Engyn::RegisterComponent<RegionContainerController>(registry, 0, "game");
  Engyn::RegisterComponent<PictureInfoPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionInfoPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionScrollList>(registry, 0, "game");
  Engyn::RegisterComponent<AnimalsListPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<AnimalScrollList>(registry, 0, "game");
  Engyn::RegisterComponent<AnimalRowItemController>(registry, 0, "game");
  Engyn::RegisterComponent<AnimalListItemController>(registry, 0, "game");
  Engyn::RegisterComponent<AnimalInfoPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<AnimalProgressPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<AnimalDescriptionController>(registry, 0, "game");
  Engyn::RegisterComponent<PuzzlePieceGenerator>(registry, 0, "game");
  Engyn::RegisterComponent<PuzzlePieceController>(registry, 0, "game");
  Engyn::RegisterComponent<PuzzlePieceShape>(registry, 0, "game");
  // GetAnimalPopupController opens this screen from a prefab when the last rescue completed a
  // region.
  Engyn::RegisterComponent<RegionCompleteController>(registry, 0, "game");
  Engyn::RegisterComponent<RegionCompleteAnimalList>(registry, 0, "game");
  Engyn::RegisterComponent<RegionCompleteAnimalItem>(registry, 0, "game");
}
