#include "game/store/ui/StoreUiTypes.hpp"

#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "game/store/ui/PiggyBankContributionController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterStoreUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<OfferPopupUIHandler>(registry, 0, "game");
  Engyn::RegisterComponent<StorePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankContributionController>(registry, 0, "game");
  Engyn::RegisterComponent<SimpleResourceWidget>(registry, 0, "game");
}
