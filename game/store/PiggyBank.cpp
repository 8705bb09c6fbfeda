/*
 * Holds an amount per resource between zero and a capacity. Adding and removing share one path,
 * which computes with saturating arithmetic, clamps, and writes just the amounts that changed. The
 * pool's change event is passed on as the bank's own.
 */
#include "game/store/PiggyBank.hpp"

#include <algorithm>
#include <vector>

#include <limits>

namespace {
// A sum overflows only when both operands have the same sign, so the sign of b tells which limit
// was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
// Here the direction is reversed: subtracting a negative b can only overflow upwards.
int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t r;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
}  // namespace

PiggyBank::PiggyBank(const ResourcePool& maxResources, int32_t banksEmptiedAmount) {
  Init(maxResources, banksEmptiedAmount);
  // The lambda holds this, so a copied bank's events would go to the wrong object; copying is
  // deleted.
  _resources.Modified() += Engyn::Action<>([this] { Modified.Raise(); });
}

void PiggyBank::Init(const ResourcePool& maxResources, int32_t banksEmptiedAmount) {
  _maxResources = maxResources;
  BanksEmptiedAmount = banksEmptiedAmount;
  ResourcePool content;
  for (const auto& [name, amount] : _maxResources) content.Add(name, 0);
  _resources = content;
}

bool PiggyBank::HasContent(const ResourcePool& resources) const {
  return std::all_of(resources.begin(), resources.end(),
                     [this](const ResourcePool::Entry& e) { return _resources.Get(e.first) >= e.second; });
}

bool PiggyBank::IsEmpty() const {
  return std::none_of(_resources.begin(), _resources.end(),
                      [](const ResourcePool::Entry& e) { return e.second > 0; });
}

void PiggyBank::Add(const ResourcePool& resources) {
  ModifyResources(resources, [](int64_t a, int64_t b) { return SaturatingAdd(a, b); });
}

void PiggyBank::Remove(const ResourcePool& resources) {
  ModifyResources(resources, [](int64_t a, int64_t b) { return SaturatingSub(a, b); });
}

ResourcePool PiggyBank::CreateValidPoolWithAmount(int64_t forAllResources) const {
  ResourcePool pool;
  for (const auto& [name, amount] : _maxResources) pool.Add(name, forAllResources);
  return pool;
}

void PiggyBank::ModifyResources(const ResourcePool& newResources,
                                const std::function<int64_t(int64_t, int64_t)>& modify) {
  // Every amount is worked out before any is written, so a listener sees no half-changed bank.
  std::vector<ResourcePool::Entry> changed;
  for (const auto& [name, capacity] : _maxResources) {
    const int64_t current = _resources.Get(name);
    // With capacity 100 and content 90, adding 30 gives 120 and is cut to 100; removing 120 gives
    // -30 and is raised to 0.
    const int64_t next = std::min(std::max<int64_t>(modify(current, newResources.Get(name)), 0), capacity);
    if (next != current) changed.emplace_back(name, next);
  }
  for (const auto& [name, amount] : changed) _resources.Set(name, amount);
}

ResourcePool PiggyBank::Empty() {
  // Counted before the content is cleared, so a Modified listener already reads the new count.
  ++BanksEmptiedAmount;
  return ResetContent();
}

ResourcePool PiggyBank::ResetContent() {
  ResourcePool content = _resources;
  std::vector<std::string> held;
  // Names are gathered first so that the pool is not written while it is being iterated.
  for (const auto& [name, amount] : _resources)
    if (amount != 0) held.push_back(name);
  for (const auto& name : held) _resources.Set(name, 0);
  return content;
}
