#include "game/shell/ui/RewardsWidget.hpp"

#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

std::string RewardsWidget::FormatAmount(int64_t amount, int minimumCharactersForSeparation) {
  const uint64_t magnitude = amount < 0 ? 0 - static_cast<uint64_t>(amount) : static_cast<uint64_t>(amount);
  const std::string digits = std::to_string(magnitude);
  const bool group = static_cast<int>(digits.size()) >= minimumCharactersForSeparation;
  std::string out = amount < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (group && i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

void RewardsWidget::Clear() {
  for (Item& item : _items)
    if (item.View) Engyn::Destroy(&item.View->GetSceneObject());
  _items.clear();
}

void RewardsWidget::Init(const std::shared_ptr<ResourcePool>& reward, int minimumCharactersForSeparation,
                         bool skipNoAds, const std::shared_ptr<ResourcePool>& bonusReward) {
  Clear();
  if (!reward) return;
  auto wanted = [skipNoAds](const std::string& name) {
    return !skipNoAds || QPResourcesUtils::ResourceNameToType(name) != QPResourcesUtils::ResourceType::NO_ADS;
  };
  for (const auto& [name, amount] : *reward)
    if (wanted(name)) AddItem(name, amount, false, minimumCharactersForSeparation);
  if (bonusReward)
    for (const auto& [name, amount] : *bonusReward)
      if (wanted(name)) AddItem(name, amount, true, minimumCharactersForSeparation);
}

void RewardsWidget::AddItem(const std::string& resource, int64_t amount, bool bonus,
                            int minimumCharactersForSeparation) {
  Item item{resource, amount, bonus, {}};
  if (_itemTemplate) {
    Engyn::Transform* parent = _itemsParent ? _itemsParent.Get() : &GetTransform();
    Engyn::Ref<Engyn::SceneObject> copy = TransformExtension::InstantiateElement(parent, _itemTemplate);
    item.View = copy->GetComponent<Engyn::RectTransform>();
    // The icon beside the amount, not above it: drawing a resource clears the image's children.
    if (auto icon = copy->GetComponentInChildren<Engyn::Image>(true))
      ResourceImages::ShowResourceInImage(*icon, resource, QPResourcesUtils::ResourceIconSize::Small);
    if (auto label = copy->GetComponentInChildren<Engyn::TextLabel>(true))
      label->SetText(FormatAmount(amount, minimumCharactersForSeparation));
  }
  _items.push_back(std::move(item));
}

void RewardsWidget::SettleFlight() {
  if (!_flight) return;
  std::shared_ptr<RewardFlight> flight = std::move(_flight);
  if (!flight->Finished()) flight->Settle();
}

void RewardsWidget::OnDisable() {
  SettleFlight();
  Behaviour::OnDisable();
}

void RewardsWidget::OnDestroy() {
  SettleFlight();
  Behaviour::OnDestroy();
}
