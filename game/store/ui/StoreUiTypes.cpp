/*
 * Hands the store's component classes to the engine's type registry in a single call. Sixteen
 * classes are registered here directly, all with the same 0 and "game" arguments, and the spinning
 * wheel and piggy bank groups follow through functions of their own. The registry is the only
 * thing passed along, so nothing is kept here between calls.
 */
#include "game/store/ui/StoreUiTypes.hpp"

#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "game/store/ui/OneTimeOfferCell.hpp"
#include "game/store/ui/PackOfferCell.hpp"
#include "game/store/ui/PiggyBankContributionController.hpp"
#include "game/store/ui/PiggyBankUiTypes.hpp"
#include "game/store/ui/PurchaseBlockerController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"
#include "game/store/ui/SpinningWheelUiTypes.hpp"
#include "game/store/ui/StoreItemCell.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/store/ui/StoreScrollList.hpp"
#include "game/store/ui/SubscriptionCell.hpp"
#include "game/store/ui/SubscriptionsDailyRewardPopup.hpp"
#include "game/store/ui/SubscriptionsReminderPopup.hpp"
#include "game/store/ui/TimedOfferCell.hpp"
#include "game/store/ui/TimedOfferPopup.hpp"
#include "game/store/ui/TitleCell.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterStoreUiTypes(Engyn::TypeRegistry& registry) {
  // Each class is named only as a template argument, so its header has to be included above. A new
  // component needs both an include and a line here: leaving out the line still compiles and
  // simply leaves the class unregistered by this function.
  Engyn::RegisterComponent<OfferPopupUIHandler>(registry, 0, "game");
  Engyn::RegisterComponent<StorePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankContributionController>(registry, 0, "game");
  Engyn::RegisterComponent<SimpleResourceWidget>(registry, 0, "game");
  Engyn::RegisterComponent<SimpleResourceWidgetContainer>(registry, 0, "game");
  Engyn::RegisterComponent<PurchaseBlockerController>(registry, 0, "game");
  Engyn::RegisterComponent<StoreScrollList>(registry, 0, "game");
  Engyn::RegisterComponent<StoreItemCell>(registry, 0, "game");
  Engyn::RegisterComponent<OneTimeOfferCell>(registry, 0, "game");
  Engyn::RegisterComponent<PackOfferCell>(registry, 0, "game");
  Engyn::RegisterComponent<TitleCell>(registry, 0, "game");
  Engyn::RegisterComponent<TimedOfferCell>(registry, 0, "game");
  Engyn::RegisterComponent<TimedOfferPopup>(registry, 0, "game");
  Engyn::RegisterComponent<SubscriptionCell>(registry, 0, "game");
  Engyn::RegisterComponent<SubscriptionsDailyRewardPopup>(registry, 0, "game");
  Engyn::RegisterComponent<SubscriptionsReminderPopup>(registry, 0, "game");
  // Further wheel and piggy bank types are entered by these two functions.
  // PiggyBankContributionController is not left to the second one: it has its own line above.
  RegisterSpinningWheelUiTypes(registry);
  RegisterPiggyBankUiTypes(registry);
}
