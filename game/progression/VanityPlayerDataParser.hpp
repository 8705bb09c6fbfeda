#pragma once
#include <memory>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/VanityConfig.hpp"
#include "game/progression/VanityPlayerData.hpp"

// The player section "vanity": {"tiles", "backgrounds", "wheels"}, each the chosen id of its kind.
class VanityPlayerDataParser {
 public:
  // A saved id that names no configured item of its kind is logged and left on the default.
  static std::shared_ptr<VanityPlayerData> Parse(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data,
      const VanityConfig& config);
  // All three keys in this order, the defaults filled in.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Serialize(VanityPlayerData& data);

  template <class T>
  static void ParseKey(VanityPlayerData& playerData, VanityItem::ItemType type,
                       const Lanternfold::Attributes::AttrDic& section, std::string_view key,
                       const VanityItemDictionary<T>& kind);
};
