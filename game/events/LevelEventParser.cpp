/*
 * Turns an event row into a playable level event by following names through the configuration
 * tables. The row's "config_name" selects a "level_events" row, whose "data_models" and "map" are
 * in turn keys into the levels and maps tables. Both keys are checked before a model is built, so
 * a dropped event leaves nothing half made.
 */
#include "game/events/LevelEventParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/events/LevelEventModel.hpp"
#include "game/map/MapConfig.hpp"
#include "game/model/ColorHelper.hpp"
#include "game/model/ConfigTables.hpp"
#include "game/model/LevelModelCollection.hpp"

using namespace Lanternfold::Attributes;

namespace {

std::string Text(const AttrDic& row, std::string_view key) {
  return row.GetValue(key)->ToString();
}

// Two keys differ from their fields: "end_path_image" fills EndPathNodeImage and
// "board_text_color" fills TextColor.
EventVisualConfig ReadVisual(const AttrDic& row) {
  EventVisualConfig visual;
  visual.NodeImage = Text(row, "node_image");
  visual.NodeImagePressed = Text(row, "node_image_pressed");
  visual.EndPathNodeImage = Text(row, "end_path_image");
  visual.TimerBackground = Text(row, "timer_background");
  visual.PortraitContainerImage = Text(row, "portrait_container_image");
  visual.NodeTextColor = ColorHelper::GetColor(row, "node_text_color");
  visual.NodeActiveTextColor = ColorHelper::GetColor(row, "node_active_text_color");
  visual.NodeBlockedTextColor = ColorHelper::GetColor(row, "node_blocked_text_color");
  visual.TimerTextColor = ColorHelper::GetColor(row, "timer_text_color");
  visual.BoardColor = ColorHelper::GetColor(row, "board_color");
  visual.TextColor = ColorHelper::GetColor(row, "board_text_color");
  visual.WheelLetterColor = ColorHelper::GetColor(row, "wheel_letter_color");
  return visual;
}

// The dictionary under `key` of the table, none when either is missing or of another kind.
AttrPtr<AttrDic> Entry(const AttrDic& dataDictionary, std::string_view table, const std::string& key) {
  AttrPtr<Attr> tableNode = dataDictionary.Get(table);
  if (!tableNode || !tableNode->IsDic()) return nullptr;
  AttrPtr<Attr> entry = tableNode->AsDic()->Get(key);
  return entry && entry->IsDic() ? entry->AsDic() : nullptr;
}

// Same walk as Entry, but the entry must be a list. Only its presence is reported, because
// MapConfig is given the table and key and not the node.
bool HasList(const AttrDic& dataDictionary, std::string_view table, const std::string& key) {
  AttrPtr<Attr> tableNode = dataDictionary.Get(table);
  if (!tableNode || !tableNode->IsDic()) return false;
  AttrPtr<Attr> entry = tableNode->AsDic()->Get(key);
  return entry && entry->IsList();
}

void Drop(const std::string& configName, const std::string& why) {
  Lanternfold::Base::Log::w("[LevelEventParser] The level event \"" + configName + "\" is dropped: " + why);
}

}  // namespace

std::shared_ptr<EventModel> LevelEventParser::Parse(const AttrDic& dataDictionary, const Attr& row) {
  // The one refusal without a log: a row that is no dictionary has no "config_name" to report.
  if (!row.IsDic()) return nullptr;
  const AttrPtr<AttrDic> eventRow = row.AsDic();
  const std::string configName = Text(*eventRow, "config_name");
  ConfigTables::Row match;
  for (const ConfigTables::Row& candidate : ConfigTables::Rows(dataDictionary, "events", kLevelEventsTab))
    if (candidate && Text(*candidate, "config_name") == configName) {
      // The first match wins, so a later row with the same name has no effect.
      match = candidate;
      break;
    }
  if (!match) {
    Drop(configName, "no \"level_events\" row of that name");
    return nullptr;
  }
  const std::string levelsKey = Text(*match, "data_models");
  AttrPtr<AttrDic> levelsInfo = Entry(dataDictionary, kLevelsTable, levelsKey);
  if (!levelsInfo) {
    Drop(configName, "no levels \"" + levelsKey + "\" in \"events_levels_v2\"");
    return nullptr;
  }
  const std::string mapKey = Text(*match, "map");
  if (!HasList(dataDictionary, kMapsTable, mapKey)) {
    Drop(configName, "no map \"" + mapKey + "\" in \"events_maps\"");
    return nullptr;
  }
  // Entry has already shown that levelsInfo is a dictionary, so it can be dereferenced here.
  auto levels = std::make_shared<LevelModelCollection>(
      *levelsInfo, LevelModel::ChecksToDo{.LettersInWheel = true, .Words = true});
  auto map = std::make_shared<MapConfig>(dataDictionary, kMapsTable, mapKey);
  // Two rows meet here: `row`, the one passed in, supplies the common event fields, while `match`
  // supplies the look and the music. Swapping them would hand EventModel the wrong row.
  return std::make_shared<LevelEventModel>(row, ReadVisual(*match), std::move(levels), std::move(map),
                                           Text(*match, "level_music"), Text(*match, "map_music"));
}
