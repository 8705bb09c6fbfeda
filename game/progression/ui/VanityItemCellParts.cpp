/*
 * Fills two parts of a cosmetics cell from the item bound to it: the name label, and the area
 * holding either a price or an unlock hint. The price part injects its manager at the first
 * binding, then picks price or hint by the item's unlock type, switching one off as the other goes
 * on. The pool behind Cost() is rewritten on both paths.
 */
#include "game/progression/ui/VanityItemCellParts.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void VanityItemNameController::ModifyVisuals(const VanityListCellData& data) {
  if (_nameLabel && data.Item) _nameLabel->SetTextKey(data.Item->NameTid);
}

void VanityItemResourceCostController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<VanityItemResourceCostController>& d) {
  d.Field(&VanityItemResourceCostController::_vanityManager, Lanternfold::Dependency::OptionalDependency());
}

void VanityItemResourceCostController::Init() {
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void VanityItemResourceCostController::CreateVisuals(const VanityListCellData& data) {
  Init();
  if (!data.Item) return;
  const VanityItem& item = *data.Item;
  switch (item.UnlockType) {
    case VanityItem::UnlockTypes::UnlockBySubscription:
      ShowHint(SubscriptionHintTid);
      return;
    case VanityItem::UnlockTypes::UnlockByPurchase: {
      if (_blockedLocalizedText) _blockedLocalizedText->GetSceneObject().SetActive(false);
      // An unreadable price (logged by the manager) shows no amount: the item is not for sale.
      const std::shared_ptr<ResourcesCost> cost =
          _vanityManager ? _vanityManager->GetPurchaseCost(item) : nullptr;
      // Also replaces the amount left by an item bound earlier, so Cost() does not report a stale
      // price.
      _resourcePoolCost = cost ? cost->CostPool : ResourcePool();
      if (_resourceWidgetContainer) {
        _resourceWidgetContainer->GetSceneObject().SetActive(true);
        _resourceWidgetContainer->SetResourceViews(_resourcePoolCost, SimpleResourceWidget::Format::None);
      }
      return;
    }
    default:
      // For the remaining unlock types the item's UnlockValue is itself the text key of the hint.
      ShowHint(item.UnlockValue);
      return;
  }
}

void VanityItemResourceCostController::ShowHint(const std::string& key) {
  // A hint means no price, so the stored cost is reset before any early return.
  _resourcePoolCost = ResourcePool();
  if (_resourceWidgetContainer) _resourceWidgetContainer->GetSceneObject().SetActive(false);
  if (!_blockedLocalizedText) return;
  _blockedLocalizedText->GetSceneObject().SetActive(true);
  _blockedLocalizedText->SetTextKey(key);
}
