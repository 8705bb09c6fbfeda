#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"

struct IdentifiedReward;

// The entries the player has claimed in the current series of each reward stack, in claim order;
// saved under "reward_stack_states" in the stacks' order.
class PlayerModelRewardStackStates : public Engyn::Object {
 public:
  static constexpr const char* _kPlayerModelRewardStackStatesKey = "reward_stack_states";
  static constexpr const char* _kStackIdentifierKey = "stack_name";
  static constexpr const char* _kClaimedListKey = "claimed_list";

  // Created empty and kept when the stack has none yet.
  std::vector<int32_t>& GetClaimedList(std::string_view stackId);
  bool HasBeenClaimed(std::string_view stackId, const IdentifiedReward& identifiedReward);
  void OnRewardClaimed(std::string_view stackId, const IdentifiedReward& reward);
  void StartNewSeries(std::string_view stackId);

  // A later row of a stack replaces an earlier one; without the key nothing changes.
  void Parse(const Lanternfold::Attributes::AttrDic& root);
  void Serialize(Lanternfold::Attributes::AttrDic& attrDic) const;

 private:
  void ParseState(const Lanternfold::Attributes::AttrDic& row);
  static std::vector<int32_t> ParseClaimedList(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> SerializeStackList() const;
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> SerializeClaimedList(
      const std::vector<int32_t>& claimed);

  std::vector<std::pair<std::string, std::vector<int32_t>>> _states;
};
