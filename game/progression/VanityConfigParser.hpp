#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/progression/VanityConfig.hpp"

// Reads the configuration's "vanity" table. A table that cannot be used whole (a required global
// or a default item missing) gives none, so the feature is off rather than half read.
class VanityConfigParser {
 public:
  using AttrNode = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>;
  using AttrMap = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;
  static constexpr const char* RequiredGlobals[] = {"enabled", "minimum_level", "minimum_version",
                                                    "minimum_tutorial_level"};

  // The node under "vanity"; currentVersion is the app's short version.
  static std::shared_ptr<VanityConfig> Parse(const AttrNode& data, std::string_view currentVersion);
  // A globals node as a dictionary or as {"key", "value"} rows, a later row winning.
  static AttrMap ParseGlobalJson(const AttrNode& globals);

  // Fills the common fields; false drops the item.
  static bool ParseVanityItem(const Lanternfold::Attributes::AttrDic& data, VanityItem& item,
                              std::string_view currentVersion);
  static std::shared_ptr<CustomTile> ParseCustomTile(const Lanternfold::Attributes::AttrDic& data,
                                                     std::string_view currentVersion);
  static std::shared_ptr<CustomBackground> ParseCustomBackground(const Lanternfold::Attributes::AttrDic& data,
                                                                 std::string_view currentVersion);
  static std::shared_ptr<CustomWheel> ParseCustomWheel(const Lanternfold::Attributes::AttrDic& data,
                                                       std::string_view currentVersion);

  // One list of items of kind T into its dictionary and AllVanityItems.
  template <class T>
  static void ParseVanityItemList(
      const std::function<std::shared_ptr<T>(const Lanternfold::Attributes::AttrDic&, std::string_view)>&
          parse,
      const Lanternfold::Attributes::AttrDic& table, std::string_view listKey, VanityItemDictionary<T>& kind,
      VanityItemDictionary<VanityItem>& all, std::string_view currentVersion);
};
