/*
 * Turns the configured reward rows into the collection of tables that EventsModel looks up. Parse
 * walks the rows, ReadTable builds the three parallel lists of a table, and ReadPack keeps one
 * rejected pack from ending the load. The lists are matched by index later, in
 * EventRewardsModel::HasReward, so a null or unreadable item must still take up its place instead
 * of being skipped.
 */
#include "game/events/EventRewardsParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigTables.hpp"
#include "game/model/ResourceException.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "platform/engyn/core/Text.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// Only ResourceException is caught here; other exceptions pass through to the caller of Parse.
ResourcePool ReadPack(const std::string& configName, const AttrPtr<Attr>& item) {
  try {
    return ResourcePoolParser().Parse(item);
  } catch (const ResourceException& e) {
    Log::e("A reward pack of the event reward table " + Engyn::LoggedText(configName) + " cannot be read (" +
           e.what() + "); it reads as empty");
    return ResourcePool();
  }
}

EventRewardsModel ReadTable(const AttrDic& row) {
  // Kept in a local because ReadPack names the table in its errors; it is moved out only in the
  // return statement.
  std::string configName = row.GetValue("config_name")->ToString();
  std::vector<Segment> segments;
  const AttrPtr<AttrList> segmentItems = row.Get("rewards_segments")->AsList();
  for (const auto& item : *segmentItems) {
    // A list gives a segment its two bounds, another item a single value: [1, [2, 3]] yields
    // Segment(1) and Segment(2, 3), and a null item yields Segment(0).
    if (item && item->IsList()) {
      const AttrPtr<AttrList> bounds = item->AsList();
      segments.emplace_back(bounds->Get<int32_t>(0), bounds->Get<int32_t>(1));
    } else {
      segments.emplace_back(item ? item->AsValue()->ToInt() : 0);
    }
  }
  std::vector<std::vector<std::string>> visuals;
  const AttrPtr<AttrList> visualItems = row.Get("rewards_visuals")->AsList();
  for (const auto& item : *visualItems) {
    std::vector<std::string> names;
    // A bare name becomes a list of one and a null item one empty name, so the outer index still
    // matches the segment's.
    if (item && item->IsList()) {
      const AttrPtr<AttrList> list = item->AsList();
      for (const auto& name : *list) names.push_back(name ? name->AsValue()->ToString() : std::string());
    } else {
      names.push_back(item ? item->AsValue()->ToString() : std::string());
    }
    visuals.push_back(std::move(names));
  }
  std::vector<std::vector<ResourcePool>> rewards;
  const AttrPtr<AttrList> rewardItems = row.Get("rewards")->AsList();
  for (const auto& item : *rewardItems) {
    std::vector<ResourcePool> packs;
    if (item && item->IsList()) {
      const AttrPtr<AttrList> list = item->AsList();
      for (const auto& pack : *list) packs.push_back(ReadPack(configName, pack));
    } else {
      packs.push_back(ReadPack(configName, item));
    }
    rewards.push_back(std::move(packs));
  }
  return EventRewardsModel(std::move(configName), std::move(segments), std::move(visuals),
                           std::move(rewards));
}

}  // namespace

EventRewardsModelCollection EventRewardsParser::Parse(const AttrDic& dataDictionary) {
  EventRewardsModelCollection collection;
  const AttrPtr<AttrList> tables =
      ConfigTables::List(*ConfigTables::Dic(dataDictionary, "events"), "rewards_events");
  // Without the list the collection stays empty, and each look-up in it gives the empty table.
  if (!tables) return collection;
  for (const auto& item : *tables) {
    // Entries that are not dictionaries are passed over without a log.
    if (!item || !item->IsDic()) continue;
    EventRewardsModel table = ReadTable(*item->AsDic());
    // Copied before the move below, because the log needs the name after the table is gone.
    const std::string name = table.ConfigId;
    if (!collection.Add(std::move(table)))
      Log::e("A second event reward table is named " + Engyn::LoggedText(name) + "; the first one is kept");
  }
  return collection;
}
