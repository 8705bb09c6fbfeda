/*
 * Turns the saved section into the player's choices and back. Parse checks each id against the
 * configured items, while Serialize writes whatever is chosen without checking it.
 */
#include "game/progression/VanityPlayerDataParser.hpp"

#include <string>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

template <class T>
void VanityPlayerDataParser::ParseKey(VanityPlayerData& playerData, VanityItem::ItemType type,
                                      const AttrDic& section, std::string_view key,
                                      const VanityItemDictionary<T>& kind) {
  // A missing key is not an error: the kind stays without a choice until its first read.
  if (!section.ContainsKey(key)) return;
  std::string id = section.GetValue(key)->ToString();
  // The id is moved out only on the branch that returns, so the log line below still has it.
  if (kind.Contains(id)) {
    playerData.SetActiveItem(type, std::move(id));
    return;
  }
  Lanternfold::Base::Log::e("Error: Player was using an invalid " + std::string(T::ClassName) + ": " + id);
}

std::shared_ptr<VanityPlayerData> VanityPlayerDataParser::Parse(const AttrPtr<Attr>& data,
                                                                const VanityConfig& config) {
  auto playerData = std::make_shared<VanityPlayerData>();
  // No section, or one that is not a dictionary, gives choices with nothing set.
  if (!data || !data->IsDic()) return playerData;
  const AttrPtr<AttrDic> section = data->AsDic();
  ParseKey(*playerData, VanityItem::ItemType::Tile, *section, "tiles", config.Tiles);
  ParseKey(*playerData, VanityItem::ItemType::Background, *section, "backgrounds", config.Backgrounds);
  ParseKey(*playerData, VanityItem::ItemType::Wheel, *section, "wheels", config.Wheels);
  return playerData;
}

AttrPtr<AttrDic> VanityPlayerDataParser::Serialize(VanityPlayerData& data) {
  auto section = MakeAttr<AttrDic>();
  // These getters fill in defaults, so serializing can change the data.
  section->SetValue("tiles", data.Tile());
  section->SetValue("backgrounds", data.Background());
  section->SetValue("wheels", data.Wheel());
  return section;
}
