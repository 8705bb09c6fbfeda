#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class PlayerModel;
class ResourcePool;
class ResourceWidget;
class RewardFlight;

// A centred row of ResourceWidget items for a reward (then its bonus), whose icons can fly to a
// destination, crediting the wallet share by share as they land. A flight still under way when
// the widget is disabled, reset or destroyed is settled at once: what has not landed is credited
// then, once.
class RewardsWidget : public Engyn::Behaviour {
  ENGYN_TYPE(RewardsWidget, (Engyn::Behaviour))
 public:
  static constexpr int kMaxFlyingIcons = 10;
  static constexpr float kIconFlightDuration = 0.5f;
  static constexpr float kIconInterval = 0.1f;
  static constexpr const char* CoinSound = "sfx_coin_collected_01";
  static constexpr const char* WeightEntry = "weight";

  struct Item {
    std::string Resource;
    int64_t Amount = 0;
    bool Bonus = false;
    Engyn::Ref<Engyn::RectTransform> View;
    Engyn::Ref<ResourceWidget> Widget;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_itemTemplate", _itemTemplate);
    v("_itemsParent", _itemsParent);
    v("_separationBetweenRewards", _separationBetweenRewards);
  }

  // Resets the row and shows one item per entry of the reward, then the bonus pool's marked as
  // bonus; "weight" is never shown, nor no-ads with `skipNoAds`. No reward changes nothing.
  void Init(const std::shared_ptr<ResourcePool>& reward, int minimumCharactersForSeparation = 1,
            bool skipNoAds = false, const std::shared_ptr<ResourcePool>& bonusReward = nullptr);
  // Every item detached and destroyed, the widget back to its first size.
  void Reset();
  // The same as Reset, kept for the callers that clear a row.
  void Clear() { Reset(); }
  // Every child destroyed at once and the list cleared.
  void RemoveRewards();
  // The first item of that resource type; none when the row shows none.
  Engyn::Ref<ResourceWidget> GetResourceWidget(QPResourcesUtils::ResourceType type) const;
  // Flies the item's icons (at most 10, each with its share of the amount) to the destination,
  // crediting each share on landing; finishes with the item, or with none at once when the row
  // has no such item (nothing credited) or there is no destination (all credited at once).
  void AnimateReward(QPResourcesUtils::ResourceType type, const Engyn::Ref<Engyn::Transform>& destination,
                     std::function<void(const Engyn::Ref<ResourceWidget>&)> onFinishAction);

  const std::vector<Item>& Items() const { return _items; }
  const std::vector<Engyn::Ref<ResourceWidget>>& Widgets() const { return _widgets; }
  float SeparationBetweenRewards() const { return _separationBetweenRewards; }
  // The flight the helper started over these items; none when none runs.
  const std::shared_ptr<RewardFlight>& Flight() const { return _flight; }
  void SetFlight(std::shared_ptr<RewardFlight> flight) { _flight = std::move(flight); }

  // The icons' shares of a total: max(1, total / icons) each while some is left, the last the
  // rest; at most 10 icons, none for a total of 0 or less.
  static std::vector<int64_t> Shares(int64_t total);

  // One item's flight: what it still owes the wallet.
  struct ItemFlight;

  // The services the widget is given where it starts (Services::Inject), optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RewardsWidget>& d);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddItem(const std::string& resource, int64_t amount, bool bonus, int minimumCharactersForSeparation);
  void LayOut();
  void SettleFlights();
  Engyn::Routine FlyIcons(std::shared_ptr<ItemFlight> flight, Engyn::Ref<ResourceWidget> item,
                          Engyn::Ref<Engyn::Transform> destination,
                          std::function<void(const Engyn::Ref<ResourceWidget>&)> onFinishAction);

  std::vector<Engyn::Ref<ResourceWidget>> _widgets;
  Engyn::Vector2 _initialContentSize{};
  bool _created = false;
  std::shared_ptr<PlayerModel> _player;
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
  Engyn::Ref<Engyn::SceneObject> _itemTemplate;
  Engyn::Ref<Engyn::Transform> _itemsParent;
  std::shared_ptr<ResourcePool> _reward;
  float _separationBetweenRewards = 10.f;
  std::vector<Item> _items;
  std::vector<std::shared_ptr<ItemFlight>> _itemFlights;
  std::shared_ptr<RewardFlight> _flight;
};
