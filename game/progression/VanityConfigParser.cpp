#include "game/progression/VanityConfigParser.hpp"

#include <string>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/model/ColorHelper.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/VersionUtils.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

AttrPtr<AttrDic> AsDic(const AttrPtr<Attr>& node) {
  return node && node->IsDic() ? node->AsDic() : MakeAttr<AttrDic>();
}

std::string TextOf(const AttrDic& data, std::string_view key) {
  return data.GetValue(key)->ToString();
}

// A present key with a value that is not empty.
bool HasValue(const AttrDic& data, std::string_view key) {
  AttrPtr<Attr> node;
  return data.TryGet(key, node) && !Attr::IsNullOrEmpty(node) && node->IsValue() &&
         !node->AsValue()->ToString().empty();
}

}  // namespace

VanityConfigParser::AttrMap VanityConfigParser::ParseGlobalJson(const AttrNode& globals) {
  return ConfigParser::ParseGlobalJson(globals);
}

std::shared_ptr<VanityConfig> VanityConfigParser::Parse(const AttrNode& data,
                                                        std::string_view currentVersion) {
  const AttrPtr<AttrDic> table = AsDic(data);
  auto config = std::make_shared<VanityConfig>();
  AttrPtr<Attr> globals;
  if (table->TryGet("globals", globals)) {
    config->SetGlobals(ParseGlobalJson(globals));
    for (const char* key : RequiredGlobals)
      if (!config->Globals()->ContainsKey(key)) {
        Log::e("Error: The vanity table lacks the global " + std::string(key) + "; the feature is off");
        return nullptr;
      }
  }
  ParseVanityItemList<CustomTile>(ParseCustomTile, *table, "tiles", config->Tiles, config->AllVanityItems,
                                  currentVersion);
  ParseVanityItemList<CustomBackground>(ParseCustomBackground, *table, "backgrounds", config->Backgrounds,
                                        config->AllVanityItems, currentVersion);
  ParseVanityItemList<CustomWheel>(ParseCustomWheel, *table, "wheels", config->Wheels, config->AllVanityItems,
                                   currentVersion);
  for (auto type : {VanityItemType::Tile, VanityItemType::Background, VanityItemType::Wheel}) {
    const std::string id = VanityItem::DefaultId(type);
    auto item = config->Find(id);
    if (!item || item->Type() != type) {
      Log::e("Error: The vanity table lacks the default item " + id + "; the feature is off");
      return nullptr;
    }
  }
  config->OpponentDefaultTile =
      config->FindTile(config->Globals()->GetValue("opponent_default_tile")->ToString());
  return config;
}

template <class T>
void VanityConfigParser::ParseVanityItemList(
    const std::function<std::shared_ptr<T>(const AttrDic&, std::string_view)>& parse, const AttrDic& table,
    std::string_view listKey, VanityItemDictionary<T>& kind, VanityItemDictionary<VanityItem>& all,
    std::string_view currentVersion) {
  AttrPtr<Attr> list;
  if (!table.TryGet(listKey, list) || !list || !list->IsList()) return;
  const AttrPtr<AttrList> rows = list->AsList();
  for (const auto& row : *rows) {
    std::shared_ptr<T> item = parse(*AsDic(row), currentVersion);
    if (!item) continue;
    const std::string prefix = VanityItem::KindWord(item->Type()) + "_";
    if (item->Id.rfind(prefix, 0) != 0) {
      Log::e("Error: Invalid " + std::string(item->KindName()) + " id: " + item->Id + ", doesn't have " +
             prefix + " prefix");
      continue;
    }
    if (all.Contains(item->Id)) {
      Log::e("Error: Duplicated " + std::string(item->KindName()) + " id: " + item->Id);
      continue;
    }
    all.Add(item);
    kind.Add(item);
  }
}

bool VanityConfigParser::ParseVanityItem(const AttrDic& data, VanityItem& item,
                                         std::string_view currentVersion) {
  for (const char* key : {"id", "name_tid", "unlock_type", "unlock_value"})
    if (!data.ContainsKey(key)) return false;
  item.Id = TextOf(data, "id");
  item.NameTid = TextOf(data, "name_tid");
  item.UnlockValueNode = data.Get("unlock_value");
  item.UnlockValue = item.UnlockValueNode ? item.UnlockValueNode->ToString() : std::string();
  const std::string minVersion = TextOf(data, "min_version");
  if (!minVersion.empty() && VersionUtils::CompareVersions(minVersion, currentVersion) ==
                                 VersionUtils::VersionComparisonResult::BIGGER)
    return false;
  if (data.ContainsKey("display_order")) item.DisplayOrder = data.GetValue("display_order")->ToInt();
  if (HasValue(data, "start_timestamp")) item.TsStart = data.GetValue("start_timestamp")->ToLong();
  if (HasValue(data, "end_timestamp")) item.TsFinish = data.GetValue("end_timestamp")->ToLong();

  std::string unlockType;
  for (char c : TextOf(data, "unlock_type"))
    if (c != '_') unlockType += c;
  unlockType = Lanternfold::Utils::TextCase::ToLower(unlockType);
  for (int32_t value = 0; value <= 4; ++value) {
    const auto type = static_cast<VanityUnlockType>(value);
    if (Lanternfold::Utils::TextCase::ToLower(
            Lanternfold::Utils::EnumUtils<VanityUnlockType>::GetName(type)) == unlockType) {
      item.UnlockType = type;
      return true;
    }
  }
  Log::e("Error: Invalidy UnlockType " + unlockType + " in item " + item.Id);
  return false;
}

std::shared_ptr<CustomTile> VanityConfigParser::ParseCustomTile(const AttrDic& data,
                                                                std::string_view currentVersion) {
  auto tile = std::make_shared<CustomTile>();
  if (!ParseVanityItem(data, *tile, currentVersion)) return nullptr;
  tile->ImageBackground = TextOf(data, "image_background");
  tile->ImageFilled = TextOf(data, "image_filled");
  tile->LetterColorHinted = ColorHelper::GetColor(data, "letter_color_hinted");
  tile->LetterColorFilled = ColorHelper::GetColor(data, "letter_color_filled");
  return tile;
}

std::shared_ptr<CustomBackground> VanityConfigParser::ParseCustomBackground(const AttrDic& data,
                                                                            std::string_view currentVersion) {
  auto background = std::make_shared<CustomBackground>();
  if (!ParseVanityItem(data, *background, currentVersion)) return nullptr;
  background->Image = TextOf(data, "image");
  background->Particles = TextOf(data, "particles");
  return background;
}

std::shared_ptr<CustomWheel> VanityConfigParser::ParseCustomWheel(const AttrDic& data,
                                                                  std::string_view currentVersion) {
  auto wheel = std::make_shared<CustomWheel>();
  if (!ParseVanityItem(data, *wheel, currentVersion)) return nullptr;
  wheel->Image = TextOf(data, "image");
  wheel->LetterColor = ColorHelper::GetColor(data, "letter_color");
  wheel->PreviewColor = ColorHelper::GetColor(data, "preview_color");
  wheel->PreviewLetterColor = ColorHelper::GetColor(data, "preview_letter_color");
  return wheel;
}
