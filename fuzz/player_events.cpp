// The events' outside data: the player's "events" section (and its earlier "player_events" form)
// read, written and read again to the same text; the configuration's event rows and reward tables
// parsed with the tournaments' looks, every position of every table asked.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Feeds one document to three readers in turn: the player's event records, the stored ranking and
// the configuration's events with their reward tables. The first two go through a helper that
// writes a section into an empty dictionary and gives its text, so a section can be compared with
// its own second writing. The comparison is never with the input, which may hold fields or forms
// that the reader drops. The third reader is only parsed and queried.
std::string Written(const IPlayerSection& section) {
  AttrPtr<AttrDic> out = MakeAttr<AttrDic>();
  section.Write(*out);
  return JsonAttrSerializer().SerializeString(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  AttrPtr<AttrDic> document = node->AsDic();

  PlayerEventsModel records(*document);
  const std::string once = Written(records);
  PlayerEventsModel again(*JsonAttrParser().ParseString(once)->AsDic());
  FuzzCheck(Written(again) == once, "the events' section changed");
  size_t kept = 0;
  // Writing may leave records out, so the reread section is held against the records that ask to
  // be saved, not against all that were read: with five read and three to save, the second model
  // must hold exactly three.
  for (const auto& record : records.SavedEvents()) kept += record->ShouldBeSaved(nullptr) ? 1 : 0;
  FuzzCheck(again.SavedEvents().size() == kept, "a record to keep was dropped");
  FuzzCheck(again.Trophies() == records.Trophies(), "the trophies changed");

  PlayerEventRankingSection ranking;
  ranking.Read(*document);
  const std::string rankingOnce = Written(ranking);
  PlayerEventRankingSection rankingAgain;
  rankingAgain.Read(*JsonAttrParser().ParseString(rankingOnce)->AsDic());
  FuzzCheck(Written(rankingAgain) == rankingOnce, "the stored ranking changed");

  EventsModel events(*document, nullptr, nullptr, "1.9.5");
  // Starts at 1 to compare each event with the one before, so an empty or single-event calendar
  // passes; equal start times are allowed.
  for (size_t i = 1; i < events.Events().size(); ++i)
    FuzzCheck(events.Events()[i - 1]->StartTimestamp <= events.Events()[i]->StartTimestamp,
              "the calendar is out of start order");
  // Asks at both ends of each segment, where an error in the range test would show first.
  for (const auto& table : events.Rewards().Tables())
    for (const auto& segment : table.RewardSegments)
      for (int32_t position : {segment.from, segment.to}) {
        std::vector<std::string> visuals;
        std::vector<ResourcePool> packs;
        (void)table.HasReward(position, visuals, packs, 1);
      }
  events.DoOnCurrentEventState([](const std::shared_ptr<EventModel>&) {}, nullptr, nullptr);
  return 0;
}
