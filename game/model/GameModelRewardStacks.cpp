/*
 * Reads the reward stacks from the configuration once, at construction, and then serves them by
 * id. For each entry of DataPath, GetAttrList follows the keys to a list and LoadRewardStack turns
 * its elements into rewards.
 */
#include "game/model/GameModelRewardStacks.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

const std::vector<std::pair<std::string, std::vector<std::string>>>& GameModelRewardStacks::DataPath() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> path = {
      {kDailyPuzzleStackId, {"daily_puzzles_v2", "rewards"}},
      {kMultiplayerRewardStackId, {"multiplayer", "rewards"}},
  };
  return path;
}

GameModelRewardStacks::GameModelRewardStacks(const AttrDic& dataDictionary) {
  // A path that leads nowhere still adds its id with an empty stack, so GetRewards returns an
  // empty vector for it and does not throw.
  for (const auto& [stackId, path] : DataPath())
    _rewards.emplace_back(stackId, LoadRewardStack(dataDictionary, path));
}

std::vector<IdentifiedReward> GameModelRewardStacks::LoadRewardStack(const AttrDic& dataDictionary,
                                                                     const std::vector<std::string>& path) {
  std::vector<IdentifiedReward> stack;
  ResourcePoolParser parser;
  AttrPtr<AttrList> list = GetAttrList(dataDictionary, path);
  for (const auto& element : *list) {
    // An element that is not a dictionary is read as an empty row, not skipped, so positions in
    // the stack match the list.
    AttrPtr<AttrDic> row =
        element && element->IsDic() ? StaticAttrCast<AttrDic>(element) : MakeAttr<AttrDic>();
    stack.push_back(IdentifiedReward{row->GetValue(_kIdKey)->ToInt(), parser.Parse(row->Get(_kRewardsKey))});
  }
  return stack;
}

AttrPtr<AttrList> GameModelRewardStacks::GetAttrList(const AttrDic& dataDictionary,
                                                     const std::vector<std::string>& path) {
  const AttrDic* current = &dataDictionary;
  AttrPtr<Attr> value;
  for (const auto& key : path) {
    if (!current) return MakeAttr<AttrList>();
    if (!current->TryGet(key, value) || !value) return MakeAttr<AttrList>();
    // Any other value clears `current`, which ends the walk if a key is left. For
    // "daily_puzzles_v2", "rewards" the final list clears it too, but `value` still holds that
    // list.
    current = value->IsDic() ? static_cast<const AttrDic*>(value.get()) : nullptr;
  }
  if (!value || !value->IsList()) return MakeAttr<AttrList>();
  return StaticAttrCast<AttrList>(value);
}

const std::vector<IdentifiedReward>& GameModelRewardStacks::GetRewards(std::string_view stackId) const {
  for (const auto& [id, rewards] : _rewards)
    if (id == stackId) return rewards;
  throw Engyn::InvalidOperationError("There is no reward stack '" + std::string(stackId) + "'");
}
