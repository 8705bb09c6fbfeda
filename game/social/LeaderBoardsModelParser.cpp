/*
 * Walks the login's attribute tree and feeds the shared model, which is changed in place and
 * returned. A dictionary that is absent or of another kind is passed over, so a partial answer
 * still fills what it can. Rewards go through the model's duplicate check, while an end time
 * simply replaces the one before it.
 */
#include "game/social/LeaderBoardsModelParser.hpp"

#include <charconv>
#include <optional>
#include <string_view>

#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/TimeUtils.hpp"

using namespace Lanternfold::Attributes;

namespace {

// The whole text must be a number that fits 32 bits: "12" gives 12, while "", "12a" and "+12" give
// none.
std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}

AttrPtr<AttrDic> DicAt(const AttrDic& dic, std::string_view key) {
  AttrPtr<Attr> node;
  if (!dic.TryGet(key, node) || !node || !node->IsDic()) return nullptr;
  return node->AsDic();
}

}  // namespace

std::shared_ptr<LeaderBoardsModel> LeaderBoardsModelParser::Parse(const AttrPtr<Attr>& gameData) {
  if (!gameData || !_model || !gameData->IsDic()) return _model;
  const AttrPtr<AttrDic> data = gameData->AsDic();
  if (AttrPtr<AttrDic> leaderboards = DicAt(*data, "leaderboards")) {
    if (AttrPtr<AttrDic> weekly = DicAt(*leaderboards, "weekly")) {
      ReadPendingRewards(*weekly);
      ReadEndTime(*weekly);
    }
  }
  if (AttrPtr<AttrDic> user = DicAt(*data, "user")) ReadPendingRewards(*user);
  // Read last, so a top-level end wins over the weekly one. Each end found raises the model's
  // event, so an answer with both raises it twice.
  ReadEndTime(*data);
  return _model;
}

void LeaderBoardsModelParser::ReadPendingRewards(const AttrDic& dic) {
  const AttrPtr<AttrDic> pending = DicAt(dic, "pending_rewards");
  if (!pending) return;
  for (const auto& [yearKey, yearNode] : *pending) {
    const std::optional<int32_t> year = ParseInt(yearKey);
    if (!year || !yearNode || !yearNode->IsDic()) continue;
    for (const auto& [weekKey, weekNode] : *yearNode->AsDic()) {
      const std::optional<int32_t> week = ParseInt(weekKey);
      if (!week) continue;
      // A null week node still makes a reward, with rank 0.
      const int32_t rank = weekNode ? weekNode->AsDic()->GetValue("position")->ToInt() : 0;
      _model->AddUnclaimedReward(LeaderBoardsModel::UnclaimedReward(rank, *year, *week));
    }
  }
}

void LeaderBoardsModelParser::ReadEndTime(const AttrDic& dic) {
  if (!dic.ContainsKey("end_ts")) return;
  const int64_t seconds = dic.GetValue("end_ts")->ToLong();
  _model->SetWeeklyEnd(Lanternfold::Utils::TimeUtils::GetDateTime(seconds));
}
