/*
 * Turns a leaderboard answer into numbered rows and the player's own place. Both forms of
 * "ranking" go through one lambda, so they are checked, numbered and counted alike, and skipped
 * entries are logged once with their total.
 */
#include "game/social/RankingDataParser.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

using namespace Lanternfold::Attributes;

RankingData RankingDataParser::Deserialize(const AttrDic& attrData) {
  RankingData data;
  int skipped = 0;
  auto add = [&data, &skipped](const AttrPtr<Attr>& node) {
    if (!node || !node->IsDic()) {
      ++skipped;
      return;
    }
    auto entry = std::make_shared<RankingUserData>(*node->AsDic());
    data.GeneralRankingData.push_back({entry});
    // Numbered after the push, from the rows kept: if the second of three nodes is skipped, the
    // third gets position 2.
    entry->Position = static_cast<int32_t>(data.GeneralRankingData.size());
  };
  AttrPtr<Attr> ranking;
  if (attrData.TryGet("ranking", ranking) && ranking) {
    if (ranking->IsDic()) {
      for (const auto& [key, node] : *ranking->AsDic()) add(node);
    } else if (ranking->IsList()) {
      const AttrPtr<AttrList> list = ranking->AsList();
      for (int32_t i = 0; i < list->Count(); ++i) add(list->Get(i));
    }
  }
  if (skipped > 0)
    Lanternfold::Base::Log::e("Ranking answer: " + std::to_string(skipped) +
                              " entries are not players, skipped");
  AttrPtr<Attr> user;
  // Taken as sent, not looked up among the rows.
  if (attrData.TryGet("user", user) && user)
    data.PlayerPosition = user->AsDic()->GetValue("position")->ToInt();
  return data;
}
