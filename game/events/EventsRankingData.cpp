/*
 * Turns a ranking answer into ordered entries and the player's place, then hands the same answer
 * to the tournament parser. Places come from the order of the entries, and the lookup of the
 * player's row matches them against the place the answer names. With no answer nothing is read and
 * the parser is not called.
 */
#include "game/events/EventsRankingData.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/events/TournamentParser.hpp"

using namespace Lanternfold::Attributes;

std::optional<EventsRankingData> EventsRankingData::Deserialize(const AttrPtr<AttrDic>& answer,
                                                                TournamentParser* tournaments) {
  if (!answer) return std::nullopt;
  EventsRankingData data;
  AttrPtr<Attr> ranking;
  if (answer->TryGet("ranking", ranking) && ranking && ranking->IsDic()) {
    const AttrDic& entries = *ranking->AsDic();
    data.GeneralRankingData.reserve(entries.Count());
    size_t skipped = 0;
    for (const auto& [key, value] : entries) {
      (void)key;
      if (!value || !value->IsDic()) {
        ++skipped;
        continue;
      }
      BaseRankingUserData& entry = data.GeneralRankingData.emplace_back(*value->AsDic());
      // Counts only the entries kept, from 1, and replaces whatever the row itself set: with three
      // entries and the second skipped, the third gets place 2.
      entry.Position = static_cast<int32_t>(
          std::min<size_t>(data.GeneralRankingData.size(), std::numeric_limits<int32_t>::max()));
    }
    if (skipped)
      Lanternfold::Base::Log::e("Events ranking: " + std::to_string(skipped) +
                                " entries that are not dictionaries were skipped");
  }
  AttrPtr<Attr> user;
  if (answer->TryGet("user", user) && user && user->IsDic()) {
    const int64_t position = user->AsDic()->GetValue("position")->ToLong();
    data.PlayerPosition = static_cast<int32_t>(std::clamp<int64_t>(
        position, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }
  // Runs even when the answer has no ranking or user part.
  if (tournaments) tournaments->Parse(answer);
  return data;
}

const BaseRankingUserData* EventsRankingData::GetPlayerRankingUserData() const {
  for (const auto& entry : GeneralRankingData)
    if (entry.Position == PlayerPosition) return &entry;
  return nullptr;
}
