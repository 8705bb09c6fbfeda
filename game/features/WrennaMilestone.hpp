#pragma once
#include <cstdint>

#include "framework/attributes/Attr.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ResourcePoolParser.hpp"

// One step of the cat's chain: the cumulative food points that reach it and what claiming it
// gives. The reward is held privately, so no holder can change what the table configured.
class WrennaMilestone {
 public:
  WrennaMilestone(int32_t goal, const ResourcePool& reward)
      : _goal(goal), _reward(CreateContentCopy(reward)) {}

  int32_t Goal() const { return _goal; }
  // A fresh copy at each call.
  ResourcePool Reward() const { return CreateContentCopy(_reward); }
  static ResourcePool CreateContentCopy(const ResourcePool& pool) {
    ResourcePool copy;
    for (const auto& [name, amount] : pool) copy.Add(name, amount);
    return copy;
  }

 private:
  int32_t _goal;
  ResourcePool _reward;
};

// A row {"goal": integer, "reward": {resource: amount}}; every row of a table goes through one
// pool parser.
class WrennaMilestoneParser {
 public:
  static constexpr const char* kGoalKey = "goal";
  static constexpr const char* kRewardKey = "reward";

  explicit WrennaMilestoneParser(ResourcePoolParser& poolParser) : _poolParser(poolParser) {}
  WrennaMilestone Parse(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& data);

 private:
  ResourcePoolParser& _poolParser;
};
