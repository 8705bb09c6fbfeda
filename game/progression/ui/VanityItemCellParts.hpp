/*
 * Declares the name and price parts of a cosmetics cell, which receive their item through the
 * IVanityCellVisualsModifier and IVanityCellVisualsCreator interfaces. Their widgets come from the
 * references listed in Fields and are tested before use, so a template may leave one out.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/progression/ui/VanityListCellData.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class VanityManager;

// The cell's name label: the item's name.
class VanityItemNameController : public Engyn::Behaviour, public IVanityCellVisualsModifier {
  ENGYN_TYPE(VanityItemNameController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_nameLabel", _nameLabel);
  }
  void ModifyVisuals(const VanityListCellData& data) override;

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _nameLabel;
};

// The cell's price (the purchase cost, with the subscribers' discount when it applies) or, for an
// item not sold, its unlock hint.
class VanityItemResourceCostController : public Engyn::Behaviour, public IVanityCellVisualsCreator {
  ENGYN_TYPE(VanityItemResourceCostController, (Engyn::Behaviour))
 public:
  static constexpr const char* SubscriptionHintTid = "subscription_name_button";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceWidgetContainer", _resourceWidgetContainer);
    v("_blockedLocalizedText", _blockedLocalizedText);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<VanityItemResourceCostController>& d);

  void Init();
  void CreateVisuals(const VanityListCellData& data) override;

  // A default pool before the first binding, for an item that shows a hint, and for one whose
  // price could not be read.
  const ResourcePool& Cost() const { return _resourcePoolCost; }

 private:
  void ShowHint(const std::string& key);

  // Keeps Init, which runs at every binding, from injecting twice.
  bool _initialized = false;
  ResourcePool _resourcePoolCost;
  Engyn::Ref<SimpleResourceWidgetContainer> _resourceWidgetContainer;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _blockedLocalizedText;
  // Injected as optional, so it may be null; a purchasable item is then drawn with a default pool.
  std::shared_ptr<VanityManager> _vanityManager;
};
