#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/social/BaseRankingUserData.hpp"

class TournamentParser;

// One ranking answer: the group's entries in order, and the player's place among them.
class EventsRankingData {
 public:
  // Reads {"ranking": {key: entry} in order, "user": {"position"}, "tournaments"}; entries that are
  // not dictionaries are skipped (logged once), a missing "user" gives position 0. The answer
  // goes to `tournaments` (when given) for its "tournaments" entry. None for none.
  static std::optional<EventsRankingData> Deserialize(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& answer,
      TournamentParser* tournaments);

  // The first entry at PlayerPosition; none when there is none.
  const BaseRankingUserData* GetPlayerRankingUserData() const;

  std::vector<BaseRankingUserData> GeneralRankingData;
  int32_t PlayerPosition = 0;
};
