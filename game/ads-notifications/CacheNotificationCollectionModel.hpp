#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/shell/CacheNotificationModel.hpp"

// The local notifications last scheduled, as the engine preference "nextNotif" keeps them:
// {"items": [{"TimeMilli": seconds, "Message": text, "ChannelId": id, "DeepLink": link}]}.
// Read through the attribute tree; written back in the same form, unknown keys included.
class CacheNotificationCollectionModel {
 public:
  static constexpr const char* ItemsKey = "items";
  static constexpr const char* TimeMilliKey = "TimeMilli";
  static constexpr const char* MessageKey = "Message";
  static constexpr const char* ChannelIdKey = "ChannelId";
  static constexpr const char* DeepLinkKey = "DeepLink";

  struct Item {
    CacheNotificationModel Model;
    // False when "TimeMilli" is missing or not a whole number of seconds: such an item is kept.
    bool HasTime = false;
    // The item as it was read, written back unchanged.
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Raw;
  };

  // None for a text that does not parse, is not a dictionary or has no item list.
  static std::optional<CacheNotificationCollectionModel> Parse(std::string_view json);

  std::vector<Item> Items;

  // Appends one notification, its fields in the order above.
  void Add(const CacheNotificationModel& model);

  std::string ToJson() const;

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _root;
};
