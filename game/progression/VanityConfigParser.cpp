/*
 * Builds a VanityConfig from the attribute tree of the "vanity" table. Parse reads the globals,
 * then the three item lists, then checks that each kind has its default item. Every row is sorted
 * into slots by Row, ParseCommon fills the fields all kinds share, and the kind's own parser adds
 * images and colours. A bad row is logged or silently dropped and the rest go on, while a missing
 * required global or default item rejects the whole table.
 */
#include "game/progression/VanityConfigParser.hpp"

#include <array>
#include <optional>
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

// Null or a node of another type becomes an empty dictionary, so callers can dereference the
// result. A malformed row then fails in ParseCommon for lack of an id.
AttrPtr<AttrDic> AsDic(const AttrPtr<Attr>& node) {
  return node && node->IsDic() ? node->AsDic() : MakeAttr<AttrDic>();
}

// An item row read in one pass over its keys: the common ones, then the kind's own.
struct Row {
  static constexpr std::array<std::string_view, 8> CommonKeys = {
      "id",          "name_tid",      "unlock_type",     "unlock_value",
      "min_version", "display_order", "start_timestamp", "end_timestamp"};
  // Positions in CommonKeys and in the array common; a key added or moved in one must be added or
  // moved in the other.
  enum Common : size_t { Id, NameTid, UnlockType, UnlockValue, MinVersion, DisplayOrder, Start, End };
  using KindKeys = std::array<std::string_view, 4>;

  Row(const AttrDic& data, const KindKeys& kindKeys) {
    for (const auto& [key, value] : data) {
      // Common keys are tried first and end the search; a key that neither table knows is ignored.
      if (Take(key, value, CommonKeys, common)) continue;
      Take(key, value, kindKeys, kind);
    }
  }
  template <size_t N>
  static bool Take(std::string_view key, const AttrPtr<Attr>& value,
                   const std::array<std::string_view, N>& keys, std::array<AttrPtr<Attr>, N>& into) {
    for (size_t i = 0; i < N; ++i)
      if (!keys[i].empty() && keys[i] == key) {
        into[i] = value;
        return true;
      }
    return false;
  }
  static std::string Text(const AttrPtr<Attr>& node) {
    // A missing node, a list or a dictionary reads as empty text, so optional fields need no check
    // of their own.
    return node && node->IsValue() ? node->AsValue()->ToString() : std::string();
  }
  // A value that is there and not empty.
  static bool HasValue(const AttrPtr<Attr>& node) {
    return !Attr::IsNullOrEmpty(node) && node->IsValue() && !node->AsValue()->ToString().empty();
  }
  std::string Kind(size_t i) const { return Text(kind[i]); }
  std::optional<Engyn::Color> Colour(size_t i, std::string_view key) const {
    return ColorHelper::ParseColor(Text(kind[i]), key);
  }

  std::array<AttrPtr<Attr>, 8> common;
  std::array<AttrPtr<Attr>, 4> kind;
};

// The order is a contract with the kind's parser, which reads by position: "letter_color_hinted"
// is slot 2 and comes back through Colour(2, ...).
constexpr Row::KindKeys TileKeys = {"image_background", "image_filled", "letter_color_hinted",
                                    "letter_color_filled"};
constexpr Row::KindKeys BackgroundKeys = {"image", "particles", "", ""};
constexpr Row::KindKeys WheelKeys = {"image", "letter_color", "preview_color", "preview_letter_color"};

// Fields are filled as the checks go, so after false the item may be half written and must be
// thrown away.
bool ParseCommon(const Row& row, VanityItem& item, std::string_view currentVersion) {
  const auto& c = row.common;
  // Only the presence of the four keys is tested here; the content of the id is checked later, by
  // its prefix in ParseVanityItemList.
  if (!c[Row::Id] || !c[Row::NameTid] || !c[Row::UnlockType] || !c[Row::UnlockValue]) return false;
  item.Id = Row::Text(c[Row::Id]);
  item.NameTid = Row::Text(c[Row::NameTid]);
  item.UnlockValueNode = c[Row::UnlockValue];
  item.UnlockValue = item.UnlockValueNode->ToString();
  const std::string minVersion = Row::Text(c[Row::MinVersion]);
  // An item made for a newer app is dropped without a log line: minimum "2.1.0" on app "2.0.0"
  // fails, while an equal or missing minimum passes.
  if (!minVersion.empty() && VersionUtils::CompareVersions(minVersion, currentVersion) ==
                                 VersionUtils::VersionComparisonResult::BIGGER)
    return false;
  if (c[Row::DisplayOrder] && c[Row::DisplayOrder]->IsValue())
    item.DisplayOrder = c[Row::DisplayOrder]->AsValue()->ToInt();
  // An empty text leaves the bound unset instead of turning it into a number, and
  // VanityItem::IsActive treats a window lacking either bound as open.
  if (Row::HasValue(c[Row::Start])) item.TsStart = c[Row::Start]->AsValue()->ToLong();
  if (Row::HasValue(c[Row::End])) item.TsFinish = c[Row::End]->AsValue()->ToLong();

  // Underscores and case are removed before comparing, so "unlock_by_level" and "UnlockByLevel"
  // both become "unlockbylevel".
  std::string unlockType;
  for (char ch : Row::Text(c[Row::UnlockType]))
    if (ch != '_') unlockType += ch;
  unlockType = Lanternfold::Utils::TextCase::ToLower(unlockType);
  // Built once, on the first item. The count of 5 relies on the enum running from 0 to 4 without
  // gaps; a new unlock type needs both numbers raised.
  static const auto names = [] {
    std::array<std::string, 5> lowered;
    for (int32_t value = 0; value < 5; ++value)
      lowered[static_cast<size_t>(value)] = Lanternfold::Utils::TextCase::ToLower(
          Lanternfold::Utils::EnumUtils<VanityUnlockType>::GetName(static_cast<VanityUnlockType>(value)));
    return lowered;
  }();
  for (size_t value = 0; value < names.size(); ++value)
    if (names[value] == unlockType) {
      // The position in names is the enum value, so a match at 2 is UnlockByLevel.
      item.UnlockType = static_cast<VanityUnlockType>(value);
      return true;
    }
  Log::e("Error: Invalidy UnlockType " + unlockType + " in item " + item.Id);
  return false;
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
  // The three lists share AllVanityItems, which is how an id used twice is caught even across
  // kinds.
  ParseVanityItemList<CustomTile>(ParseCustomTile, *table, "tiles", config->Tiles, config->AllVanityItems,
                                  currentVersion);
  ParseVanityItemList<CustomBackground>(ParseCustomBackground, *table, "backgrounds", config->Backgrounds,
                                        config->AllVanityItems, currentVersion);
  ParseVanityItemList<CustomWheel>(ParseCustomWheel, *table, "wheels", config->Wheels, config->AllVanityItems,
                                   currentVersion);
  // A default item can also be lost by being filtered out: if "tile_default" asks for a newer app
  // version, its row is dropped above and the whole table is refused.
  for (auto type : {VanityItemType::Tile, VanityItemType::Background, VanityItemType::Wheel}) {
    const std::string id = VanityItem::DefaultId(type);
    auto item = config->Find(id);
    if (!item || item->Type() != type) {
      Log::e("Error: The vanity table lacks the default item " + id + "; the feature is off");
      return nullptr;
    }
  }
  // Must follow the tile list, since FindTile searches the items already accepted.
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
  // A missing list, or a node that is no list, adds nothing; Parse then refuses the table because
  // that kind's default is absent.
  if (!table.TryGet(listKey, list) || !list || !list->IsList()) return;
  const AttrPtr<AttrList> rows = list->AsList();
  for (const auto& row : *rows) {
    std::shared_ptr<T> item = parse(*AsDic(row), currentVersion);
    if (!item) continue;
    // The id must start with its kind's word: "tile_gold" is accepted among the tiles, "gold" or
    // "wheel_gold" is logged and skipped.
    const std::string prefix = VanityItem::KindWord(item->Type()) + "_";
    if (item->Id.rfind(prefix, 0) != 0) {
      Log::e("Error: Invalid " + std::string(item->KindName()) + " id: " + item->Id + ", doesn't have " +
             prefix + " prefix");
      continue;
    }
    // The first row with an id wins; later ones are skipped before either dictionary is touched.
    if (all.Contains(item->Id)) {
      Log::e("Error: Duplicated " + std::string(item->KindName()) + " id: " + item->Id);
      continue;
    }
    // Both dictionaries hold the same object, so a change made through one is seen through the
    // other.
    all.Add(item);
    kind.Add(item);
  }
}

bool VanityConfigParser::ParseVanityItem(const AttrDic& data, VanityItem& item,
                                         std::string_view currentVersion) {
  // With no kind keys given, only the shared fields are collected.
  return ParseCommon(Row(data, {}), item, currentVersion);
}

std::shared_ptr<CustomTile> VanityConfigParser::ParseCustomTile(const AttrDic& data,
                                                                std::string_view currentVersion) {
  const Row row(data, TileKeys);
  auto tile = std::make_shared<CustomTile>();
  if (!ParseCommon(row, *tile, currentVersion)) return nullptr;
  tile->ImageBackground = row.Kind(0);
  tile->ImageFilled = row.Kind(1);
  tile->LetterColorHinted = row.Colour(2, TileKeys[2]);
  tile->LetterColorFilled = row.Colour(3, TileKeys[3]);
  return tile;
}

std::shared_ptr<CustomBackground> VanityConfigParser::ParseCustomBackground(const AttrDic& data,
                                                                            std::string_view currentVersion) {
  const Row row(data, BackgroundKeys);
  auto background = std::make_shared<CustomBackground>();
  if (!ParseCommon(row, *background, currentVersion)) return nullptr;
  background->Image = row.Kind(0);
  background->Particles = row.Kind(1);
  return background;
}

std::shared_ptr<CustomWheel> VanityConfigParser::ParseCustomWheel(const AttrDic& data,
                                                                  std::string_view currentVersion) {
  const Row row(data, WheelKeys);
  auto wheel = std::make_shared<CustomWheel>();
  if (!ParseCommon(row, *wheel, currentVersion)) return nullptr;
  wheel->Image = row.Kind(0);
  wheel->LetterColor = row.Colour(1, WheelKeys[1]);
  wheel->PreviewColor = row.Colour(2, WheelKeys[2]);
  wheel->PreviewLetterColor = row.Colour(3, WheelKeys[3]);
  return wheel;
}
