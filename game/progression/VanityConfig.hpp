#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/CustomBackground.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/progression/CustomWheel.hpp"

// Items by id, kept in the order they were accepted.
template <class T>
class VanityItemDictionary {
 public:
  std::shared_ptr<T> Find(const std::string& id) const {
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
  }
  bool Contains(const std::string& id) const { return _byId.count(id) > 0; }
  // False, changing nothing, when the id is already there.
  bool Add(std::shared_ptr<T> item) {
    if (!item || !_byId.emplace(item->Id, item).second) return false;
    _ordered.push_back(std::move(item));
    return true;
  }
  size_t Count() const { return _ordered.size(); }
  auto begin() const { return _ordered.begin(); }
  auto end() const { return _ordered.end(); }

 private:
  std::vector<std::shared_ptr<T>> _ordered;
  std::unordered_map<std::string, std::shared_ptr<T>> _byId;
};

// The cosmetic configuration, the "vanity" table: its settings and every accepted item.
class VanityConfig : public Engyn::Object {
 public:
  using ItemList = std::vector<std::shared_ptr<VanityItem>>;

  // Replaces the settings and re-reads the four switches from them.
  void SetGlobals(Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> globals);
  const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& Globals() const {
    return _globals;
  }
  void SetConfigGlobals();

  VanityItemDictionary<VanityItem> AllVanityItems;
  VanityItemDictionary<CustomTile> Tiles;
  VanityItemDictionary<CustomBackground> Backgrounds;
  VanityItemDictionary<CustomWheel> Wheels;

  bool Enabled = false;
  int32_t MinLevel = 0;
  std::optional<std::string> MinVersion;
  int32_t MinTutorialLevel = 0;

  // The item of that id, or null.
  std::shared_ptr<VanityItem> Find(const std::string& id) const { return AllVanityItems.Find(id); }
  // The configured tile of that id, or null (an empty id or an item of another kind).
  std::shared_ptr<CustomTile> FindTile(const std::string& id) const {
    return std::dynamic_pointer_cast<CustomTile>(AllVanityItems.Find(id));
  }
  // A new list of one kind's items in the order accepted; none for a value of no kind.
  std::optional<ItemList> GetItemsByType(VanityItem::ItemType type) const;
  // By display order, ties by id (ordinal), so equal orders never swap between two builds.
  static void SortByDisplayOrder(ItemList& items);

  // The tile a player without a valid tile of their own plays with.
  std::string DefaultTileId = VanityItem::DefaultId(VanityItem::ItemType::Tile);
  // The tile the global "opponent_default_tile" names, shown for an opponent without a valid tile
  // of their own; null when it names none.
  std::shared_ptr<CustomTile> OpponentDefaultTile;

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _globals =
      Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
};
