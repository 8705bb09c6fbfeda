/*
 * Supplies the small configuration and model types, and the builders, that the game-data tests
 * share. MakeConfig creates and stamps one configuration, MakeItem adds a price, and
 * MakeConfigTree links such pieces under a root and registers them. Each type lists its fields by
 * name in a Fields template that also calls its base's. RegisterTestTypes registers the types
 * declared with ENGYN_TYPE.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/game-data/BaseConfig.hpp"
#include "framework/game-data/BaseGameConfig.hpp"
#include "framework/game-data/BaseGameModel.hpp"
#include "framework/game-data/GameDataTypes.hpp"
#include "framework/game-data/ListBaseConfig.hpp"
#include "framework/game-data/ScriptableObjectReference.hpp"
#include "framework/game-data/TextAssetReference.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

// A small game's configuration and model, for the game-data tests:
//   TestGameConfig
//     _shop, _outlet: ShopConfig { _currency, _featured: ItemConfig, _items: ItemList, _note }
//     _events: EventConfig { _next: EventConfig, _any: BaseConfig }
namespace GameDataTests {

using Lanternfold::GameData::BaseConfig;
using Lanternfold::GameData::BaseConfigsCollection;

class ItemConfig : public BaseConfig {
  ENGYN_TYPE(ItemConfig, (BaseConfig))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_price", _price);
  }
  int32_t _price = 0;
};

// Held by value inside ShopConfig, unlike the items themselves, which are separate referenced
// assets.
class ItemList : public Lanternfold::GameData::ListBaseConfig<ItemConfig> {};

class ShopConfig : public BaseConfig {
  ENGYN_TYPE(ShopConfig, (BaseConfig))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_currency", _currency);
    v("_featured", _featured);
    v("_items", _items);
    v("_note", _note);
  }
  std::string _currency;
  Engyn::Ref<ItemConfig> _featured;
  ItemList _items;
  Lanternfold::GameData::TextAssetReference _note;
};

// Its own fields come before ShopConfig's in field walks.
class SaleShopConfig : public ShopConfig {
  ENGYN_TYPE(SaleShopConfig, (ShopConfig))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_bonus", _bonus);
  }
  Engyn::Ref<ItemConfig> _bonus;
};

class EventConfig : public BaseConfig {
  ENGYN_TYPE(EventConfig, (BaseConfig))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_next", _next);
    v("_any", _any);
  }
  Engyn::Ref<EventConfig> _next;
  Engyn::Ref<BaseConfig> _any;  // declared as the base itself: not followed
};

// Both shop slots are typed as ShopConfig, so either can also hold a SaleShopConfig.
class TestGameConfig : public Lanternfold::GameData::BaseGameConfig {
  ENGYN_TYPE(TestGameConfig, (Lanternfold::GameData::BaseGameConfig))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_shop", _shop);
    v("_outlet", _outlet);
    v("_events", _events);
  }
  Engyn::Ref<ShopConfig> _shop;
  Engyn::Ref<ShopConfig> _outlet;
  Engyn::Ref<EventConfig> _events;
};

// The model with more saves wins.
class TestGameModel : public Lanternfold::GameData::BaseGameModel {
  ENGYN_TYPE(TestGameModel, (Lanternfold::GameData::BaseGameModel))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_coins", _coins);
    v("_saves", _saves);
  }
  bool IsBetterThan(const BaseGameModel& other) const override {
    // Strictly greater, so of two models with equal saves neither is better; coins play no part.
    // The cast is unchecked, so other must be a TestGameModel.
    return _saves > static_cast<const TestGameModel&>(other)._saves;
  }
  int32_t _coins = 0;
  int64_t _saves = 0;
};

// A configuration type added to this header needs its own line here. Being inline, the function
// can be included by several test sources without clashing definitions.
inline void RegisterTestTypes() {
  Engyn::TypeRegistry registry;
  Lanternfold::GameData::RegisterGameDataTypes(registry);
  BaseConfigsCollection::Register<ItemConfig>(registry, "tests");
  BaseConfigsCollection::Register<ShopConfig>(registry, "tests");
  BaseConfigsCollection::Register<SaleShopConfig>(registry, "tests");
  BaseConfigsCollection::Register<EventConfig>(registry, "tests");
  BaseConfigsCollection::Register<TestGameConfig>(registry, "tests");
  Engyn::RegisterType<TestGameModel>(registry, "tests");
}

// Sets the modification date through the configuration's own stamp.
inline void Stamp(BaseConfig& config, int64_t ticks) {
  // The fake clock lasts only for this call, so successive stamps are independent and may go
  // backwards, as from 2000 to 1999.
  Engyn::Testing::ScopedClock clock(std::make_shared<Engyn::FakeClock>(ticks));
  config.UpdateModifiedData();
}

// Derives everything from the identifier: "shop" gives the name "shopAsset" and the uuid
// "uuid-shop", so two configurations made with one identifier share a uuid too. The stamp comes
// last, after the setters, so the date left is the one asked for.
template <class T>
Engyn::Ref<T> MakeConfig(const std::string& identifier, int64_t ticks = 1000) {
  Engyn::Ref<T> config = Engyn::ScriptableObject::Create<T>();
  config->SetName(identifier + "Asset");
  config->SetIdentifier(identifier);
  config->SetUuid("uuid-" + identifier);
  Stamp(*config, ticks);
  return config;
}

inline Engyn::Ref<ItemConfig> MakeItem(const std::string& identifier, int32_t price, int64_t ticks = 1000) {
  auto item = MakeConfig<ItemConfig>(identifier, ticks);
  item->_price = price;
  return item;
}

// shop { featured, items [shop_items_1, shop_items_2] } and events -> events2, which refers back to
// events when asked. A test that makes the cycle breaks it again: assets hold each other strongly.
struct ConfigTree {
  Engyn::Ref<TestGameConfig> root;
  Engyn::Ref<ShopConfig> shop;
  Engyn::Ref<ItemConfig> featured, item1, item2;
  Engyn::Ref<EventConfig> events, events2;
};

// All parts get the same ticks, so a test makes one of them newer or older by stamping it again.
// The _outlet slot stays null.
inline ConfigTree MakeConfigTree(int64_t ticks = 1000, bool cycle = false) {
  ConfigTree t;
  t.featured = MakeItem("featured", 5, ticks);
  t.item1 = MakeItem("shop_items_1", 10, ticks);
  t.item2 = MakeItem("shop_items_2", 20, ticks);
  t.shop = MakeConfig<ShopConfig>("shop", ticks);
  t.shop->_currency = "gold";
  t.shop->_featured = t.featured;
  t.shop->_items.SetIdentifier("shop_items");
  t.shop->_items.Add(t.item1);
  t.shop->_items.Add(t.item2);
  t.events = MakeConfig<EventConfig>("events", ticks);
  t.events2 = MakeConfig<EventConfig>("events2", ticks);
  t.events->_next = t.events2;
  // Closes the loop events -> events2 -> events; clearing either _next opens it again.
  if (cycle) t.events2->_next = t.events;
  // Reachable only through the field declared as BaseConfig, so "any" does not turn up among the
  // registered configurations.
  t.events->_any = MakeItem("any", 1, ticks);
  // The root is created directly rather than through MakeConfig, so it gets a name but no
  // identifier, uuid or stamp here.
  t.root = Engyn::ScriptableObject::Create<TestGameConfig>();
  t.root->SetName("GameConfig");
  t.root->_shop = t.shop;
  t.root->_events = t.events;
  // Runs once the links are in place, since registration finds configurations by following them
  // from the root.
  t.root->RegisterAllConfigs();
  return t;
}

}  // namespace GameDataTests
