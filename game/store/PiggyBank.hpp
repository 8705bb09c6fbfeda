#pragma once
#include <cstdint>
#include <functional>

#include "game/model/ResourcePool.hpp"
#include "platform/engyn/core/Action.hpp"

// The bank: its content per resource, always the capacity's names and never below 0 nor above
// the capacity, and the count of banks emptied so far (all time).
class PiggyBank {
 public:
  PiggyBank(const ResourcePool& maxResources, int32_t banksEmptiedAmount);
  PiggyBank(const PiggyBank&) = delete;
  PiggyBank& operator=(const PiggyBank&) = delete;

  void Init(const ResourcePool& maxResources, int32_t banksEmptiedAmount);
  ResourcePool GetCurrentContent() const { return _resources; }
  // Every entry of resources held (an empty pool always is).
  bool HasContent(const ResourcePool& resources) const;
  bool IsFull() const { return HasContent(_maxResources); }
  bool IsEmpty() const;
  // Names the capacity lacks are ignored; each result is clamped to [0, capacity].
  void Add(const ResourcePool& resources);
  void Remove(const ResourcePool& resources);
  void Add(int64_t toAllResources) { Add(CreateValidPoolWithAmount(toAllResources)); }
  void Remove(int64_t fromAllResources) { Remove(CreateValidPoolWithAmount(fromAllResources)); }
  ResourcePool CreateValidPoolWithAmount(int64_t forAllResources) const;
  // Counts one more emptied bank and gives what it held.
  ResourcePool Empty();
  // The same, without counting.
  ResourcePool ResetContent();

  int32_t BanksEmptiedAmount = 0;
  // Once per content amount that changed.
  Engyn::Event<> Modified;

 private:
  void ModifyResources(const ResourcePool& newResources,
                       const std::function<int64_t(int64_t, int64_t)>& modify);

  ResourcePool _maxResources;
  ResourcePool _resources;
};
