/*
 * Remembers which reward ids were claimed from each stack, and reads and writes that list in the
 * player document. Reads and changes go through GetClaimedList, which adds a stack the first time
 * it is named, so stacks are saved in the order they were first seen.
 */
#include "game/model/PlayerModelRewardStackStates.hpp"

#include <algorithm>

#include "framework/attributes/AttrValue.hpp"
#include "game/model/IdentifiedReward.hpp"

using namespace Lanternfold::Attributes;

std::vector<int32_t>& PlayerModelRewardStackStates::GetClaimedList(std::string_view stackId) {
  for (auto& [id, claimed] : _states)
    if (id == stackId) return claimed;
  return _states.emplace_back(std::string(stackId), std::vector<int32_t>{}).second;
}

// Not const, because asking about an unknown stack adds it with an empty list, which is then saved
// too.
bool PlayerModelRewardStackStates::HasBeenClaimed(std::string_view stackId,
                                                  const IdentifiedReward& identifiedReward) {
  const auto& claimed = GetClaimedList(stackId);
  return std::find(claimed.begin(), claimed.end(), identifiedReward.Id) != claimed.end();
}

// Does not look for repeats: claiming one id twice stores it twice.
void PlayerModelRewardStackStates::OnRewardClaimed(std::string_view stackId, const IdentifiedReward& reward) {
  GetClaimedList(stackId).push_back(reward.Id);
}

// The stack keeps its entry and place; only its claims go.
void PlayerModelRewardStackStates::StartNewSeries(std::string_view stackId) {
  GetClaimedList(stackId).clear();
}

// A missing or non-list value leaves the present states untouched. Stacks not named in the data
// also keep their claims, as nothing is cleared first.
void PlayerModelRewardStackStates::Parse(const AttrDic& root) {
  AttrPtr<Attr> rows;
  if (!root.TryGet(_kPlayerModelRewardStackStatesKey, rows) || !rows || !rows->IsList()) return;
  for (const auto& row : *StaticAttrCast<AttrList>(rows))
    if (row && row->IsDic()) ParseState(*StaticAttrCast<AttrDic>(row));
}

void PlayerModelRewardStackStates::ParseState(const AttrDic& row) {
  std::string stackId = row.GetValue(_kStackIdentifierKey)->ToString();
  // Replaces instead of appending, so of two rows for one stack the later wins.
  GetClaimedList(stackId) = ParseClaimedList(row.Get(_kClaimedListKey));
}

std::vector<int32_t> PlayerModelRewardStackStates::ParseClaimedList(const AttrPtr<Attr>& data) {
  std::vector<int32_t> claimed;
  if (!data || !data->IsList()) return claimed;
  for (const auto& item : *StaticAttrCast<AttrList>(data))
    claimed.push_back(item ? item->AsValue()->ToInt() : 0);
  return claimed;
}

void PlayerModelRewardStackStates::Serialize(AttrDic& attrDic) const {
  attrDic.Set(_kPlayerModelRewardStackStatesKey, SerializeStackList());
}

AttrPtr<AttrList> PlayerModelRewardStackStates::SerializeStackList() const {
  auto list = MakeAttr<AttrList>();
  // Stacks without claims are written as well, with an empty list.
  for (const auto& [id, claimed] : _states) {
    auto row = MakeAttr<AttrDic>();
    row->SetValue(_kStackIdentifierKey, id);
    row->Set(_kClaimedListKey, SerializeClaimedList(claimed));
    list->Add(row);
  }
  return list;
}

AttrPtr<AttrList> PlayerModelRewardStackStates::SerializeClaimedList(const std::vector<int32_t>& claimed) {
  auto list = MakeAttr<AttrList>();
  for (int32_t id : claimed) list->AddValue(id);
  return list;
}
