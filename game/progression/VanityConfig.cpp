/*
 * Copies the settings from the globals dictionary into typed fields, and builds and sorts item
 * lists for callers. The lists are new vectors that share the item objects with the configuration,
 * so reordering one leaves the dictionaries as they were.
 */
#include "game/progression/VanityConfig.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

void VanityConfig::SetGlobals(AttrPtr<AttrDic> globals) {
  // Null becomes an empty dictionary, because SetConfigGlobals dereferences _globals unchecked.
  _globals = globals ? std::move(globals) : MakeAttr<AttrDic>();
  SetConfigGlobals();
}

void VanityConfig::SetConfigGlobals() {
  const AttrDic& g = *_globals;
  Enabled = g.GetValue("enabled")->ToBool();
  MinLevel = g.GetValue("minimum_level")->ToInt();
  // Cleared first, so a second call on globals without the key does not keep the earlier minimum.
  MinVersion.reset();
  if (g.ContainsKey("minimum_version")) MinVersion = g.GetValue("minimum_version")->ToString();
  MinTutorialLevel = g.GetValue("minimum_tutorial_level")->ToInt();
}

std::optional<VanityConfig::ItemList> VanityConfig::GetItemsByType(VanityItem::ItemType type) const {
  ItemList items;
  switch (type) {
    case VanityItem::ItemType::Tile:
      items.assign(Tiles.begin(), Tiles.end());
      break;
    case VanityItem::ItemType::Background:
      items.assign(Backgrounds.begin(), Backgrounds.end());
      break;
    case VanityItem::ItemType::Wheel:
      items.assign(Wheels.begin(), Wheels.end());
      break;
    default:
      // No list at all marks a value of no kind; a known kind without items gives an empty list
      // instead.
      return std::nullopt;
  }
  return items;
}

void VanityConfig::SortByDisplayOrder(ItemList& items) {
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    if (a->DisplayOrder != b->DisplayOrder) return a->DisplayOrder < b->DisplayOrder;
    return a->Id < b->Id;
  });
}
