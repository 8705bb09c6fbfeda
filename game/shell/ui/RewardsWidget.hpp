#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class ResourcePool;
class RewardFlight;

// A row of reward items, one per resource of a pool (icon and amount), which the animation
// helper flies to the top bar. A flight still under way when the widget is disabled or destroyed
// is settled at once: what has not arrived is credited then.
class RewardsWidget : public Engyn::Behaviour {
  ENGYN_TYPE(RewardsWidget, (Engyn::Behaviour))
 public:
  struct Item {
    std::string Resource;
    int64_t Amount = 0;
    bool Bonus = false;
    Engyn::Ref<Engyn::RectTransform> View;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_itemTemplate", _itemTemplate);
    v("_itemsParent", _itemsParent);
  }

  // Clears the items and shows one per resource of the reward, then those of the bonus pool
  // marked as bonus; nothing for no reward. Amounts from `minimumCharactersForSeparation` digits
  // on are grouped by thousands; with `skipNoAds` the no-ads entries are left out.
  void Init(const std::shared_ptr<ResourcePool>& reward, int minimumCharactersForSeparation, bool skipNoAds,
            const std::shared_ptr<ResourcePool>& bonusReward);
  void Clear();

  const std::vector<Item>& Items() const { return _items; }
  // The flight the helper started over these items; none when none runs.
  const std::shared_ptr<RewardFlight>& Flight() const { return _flight; }
  void SetFlight(std::shared_ptr<RewardFlight> flight) { _flight = std::move(flight); }

  // "1,500" for 1500 with a minimum of 1 to 4 characters; "1500" with 5.
  static std::string FormatAmount(int64_t amount, int minimumCharactersForSeparation);

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddItem(const std::string& resource, int64_t amount, bool bonus, int minimumCharactersForSeparation);
  void SettleFlight();

  Engyn::Ref<Engyn::SceneObject> _itemTemplate;
  Engyn::Ref<Engyn::Transform> _itemsParent;
  std::vector<Item> _items;
  std::shared_ptr<RewardFlight> _flight;
};
