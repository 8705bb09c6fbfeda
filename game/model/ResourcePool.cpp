/*
 * Keeps named amounts in a flat list and reports changes to listeners. Changes to single entries
 * end in one of two primitives: Add by name, which applies a signed difference and may go below
 * zero, and Set, which refuses a negative result. Both write the entry first and then call Raise,
 * which moves the change stamp and fires the events. Handlers run in the middle of bulk changes,
 * so the loops are written to survive a handler that changes the pool.
 */
#include "game/model/ResourcePool.hpp"

#include <charconv>
#include <cmath>

#include "game/model/ResourceException.hpp"
#include "game/model/SaturatingMath.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

constexpr const char* kNaNFactorText = "The factor can't be NaN";

// The amount passes through double, so above 2^53 its lowest digits may be lost. Halves go to the
// even neighbour: 5 times 0.5 gives 2, 7 times 0.5 gives 4.
int64_t Product(int64_t amount, double factor) {
  double p = static_cast<double>(amount) * factor;
  if (std::isnan(p)) return 0;  // 0 times an infinite factor
  return SaturatingMath::RoundToInt64(p);
}

void CheckFactor(double factor) {
  if (std::isnan(factor)) throw Engyn::ArgumentError(kNaNFactorText);
}

}  // namespace

// Going through Add sums repeated names, {gold 2} and {gold 3} making one entry of 5, and keeps
// names unique, which Equals relies on.
ResourcePool::ResourcePool(std::initializer_list<Entry> entries) {
  for (const auto& [name, amount] : entries) Add(name, amount);
}

ResourcePool::~ResourcePool() = default;

// The first call of this, Gain or Spend allocates all three events together. They stay with this
// pool, as neither moving nor assigning hands them over.
Engyn::Event<>& ResourcePool::Modified() {
  if (!_events) _events = std::make_unique<Events>();
  return _events->Modified;
}

ResourcePool::ChangeEvent& ResourcePool::Gain() {
  if (!_events) _events = std::make_unique<Events>();
  return _events->Gain;
}

ResourcePool::ChangeEvent& ResourcePool::Spend() {
  if (!_events) _events = std::make_unique<Events>();
  return _events->Spend;
}

int64_t ResourcePool::Get(std::string_view name) const {
  int32_t i = Find(name);
  return i < 0 ? 0 : _entries[static_cast<size_t>(i)].second;
}

int64_t ResourcePool::Get(QPResourcesUtils::ResourceType type) const {
  return Get(QPResourcesUtils::ResourceTypeToName(type));
}

bool ResourcePool::IsEmpty() const {
  for (const auto& e : _entries)
    if (e.second != 0) return false;
  return true;
}

bool ResourcePool::IsUnit() const {
  for (const auto& e : _entries)
    if (e.second != 1) return false;
  return true;
}

// Starts from the first entry instead of 0, so a pool with only negative amounts works: gold=-5,
// star=-2 gives star.
ResourcePool::Entry ResourcePool::MaxPair() const {
  if (_entries.empty()) return {"", 0};
  const Entry* best = &_entries.front();
  for (const auto& e : _entries)
    if (e.second > best->second) best = &e;
  return *best;
}

ResourcePool::Entry ResourcePool::MinPair() const {
  if (_entries.empty()) return {"", 0};
  const Entry* best = &_entries.front();
  for (const auto& e : _entries)
    if (e.second < best->second) best = &e;
  return *best;
}

ResourcePool::Entry ResourcePool::FirstElement() const {
  if (_entries.empty()) return {"", 0};
  return _entries.front();
}

bool ResourcePool::CanSubstract(const ResourcePool& b) const {
  // A price of nothing is payable even from a negative balance; the loop alone would refuse gold=0
  // against gold=-5.
  if (b.IsEmpty()) return true;
  for (const auto& [name, amount] : b._entries)
    if (Get(name) < amount) return false;
  return true;
}

bool ResourcePool::CanSubstract(int64_t b) const {
  for (const auto& e : _entries)
    if (e.second < b) return false;
  return true;
}

// Order does not matter. Since names are unique, equal counts plus a match for each of the other's
// entries mean the same set. An entry of 0 still differs from a missing one.
bool ResourcePool::Equals(const ResourcePool& other) const {
  if (_entries.size() != other._entries.size()) return false;
  for (const auto& [name, amount] : other._entries) {
    int32_t i = Find(name);
    if (i < 0 || _entries[static_cast<size_t>(i)].second != amount) return false;
  }
  return true;
}

// Having gold=30 against a need of gold=100, star=2 gives gold=70, star=2. Covered names get no
// entry, so every amount in the result is positive.
ResourcePool ResourcePool::Missing(const ResourcePool& baseResources, const ResourcePool& resources) {
  ResourcePool missing;
  if (resources.IsEmpty()) return missing;
  for (const auto& [name, amount] : resources._entries) {
    int64_t have = baseResources.Get(name);
    if (have < amount) missing.Add(name, SaturatingMath::Sub(amount, have));
  }
  return missing;
}

std::string ResourcePool::ToString() const {
  std::string out = "[ResourcePool";
  if (!_entries.empty()) {
    out += ": ";
    bool first = true;
    for (const auto& [name, amount] : _entries) {
      if (!first) out += ", ";
      first = false;
      out += name;
      out += '=';
      // The longest 64-bit value takes 20 characters with its sign. to_chars writes no terminator,
      // hence the append up to r.ptr.
      char buffer[24];
      auto r = std::to_chars(buffer, buffer + sizeof buffer, amount);
      out.append(buffer, r.ptr);
    }
  }
  out += ']';
  return out;
}

void ResourcePool::Raise(std::string_view key, int64_t delta, bool changed) {
  // Touched before the early return, so ChangeStampValue also moves for a pool without listeners.
  if (changed) _stamp.Touch();
  if (!_events) return;
  if (delta > 0) {
    if (!_events->Gain.Empty()) _events->Gain.Raise(key, delta);
  } else if (delta < 0) {
    // Spend carries a positive amount: a delta of -30 is raised as 30. Plain negation would
    // overflow for the lowest 64-bit value.
    if (!_events->Spend.Empty()) _events->Spend.Raise(key, SaturatingMath::Neg(delta));
  }
  if (changed && !_events->Modified.Empty()) _events->Modified.Raise();
}

// No check for a negative result: -5 on a missing name creates an entry of -5 and raises Spend
// with 5. A new entry of 0 raises only Modified.
void ResourcePool::Add(std::string_view key, int64_t value) {
  int32_t i = Find(key);
  bool changed;
  if (i >= 0) {
    int64_t& amount = _entries[static_cast<size_t>(i)].second;
    amount = SaturatingMath::Add(amount, value);
    changed = value != 0;
  } else {
    _entries.emplace_back(std::string(key), value);
    changed = true;
  }
  Raise(key, value, changed);
}

void ResourcePool::Set(std::string_view key, int64_t value) {
  if (value < 0) throw ResourceException(NegativeValueText);
  int32_t i = Find(key);
  if (i < 0) {
    // Setting 0 on a missing name therefore creates the entry.
    Add(key, value);
    return;
  }
  int64_t& amount = _entries[static_cast<size_t>(i)].second;
  if (amount == value) return;
  // Set exactly (a difference past the range would saturate); the events carry the difference.
  int64_t delta = SaturatingMath::Sub(value, amount);
  // Written before the events so that handlers read the new amount. The reference must not be used
  // after Raise, since a handler may add a name and reallocate the list.
  amount = value;
  Raise(key, delta, true);
}

template <class F>
void ResourcePool::ForEachOwnName(F&& f) {
  // The count is fixed up front, so names added by handlers are not visited; the second loop
  // condition covers a handler that replaces the entries with fewer.
  size_t count = _entries.size();
  for (size_t i = 0; i < count && i < _entries.size(); ++i) {
    std::string name = _entries[i].first;
    f(name);
  }
}

void ResourcePool::Add(const ResourcePool& b) {
  // A pool given to itself is copied first, because a handler adding a name during the loop would
  // invalidate the iteration over its own entries.
  if (&b == this) return Add(ResourcePool(b));
  if (b.IsEmpty()) return;
  for (const auto& [name, amount] : b._entries) Add(name, amount);
}

void ResourcePool::Add(int64_t b) {
  if (b == 0) return;
  ForEachOwnName([&](const std::string& name) { Add(name, b); });
}

// Goes through Add, so amounts may fall below zero; a caller that must not overdraw asks
// CanSubstract first.
void ResourcePool::Substract(const ResourcePool& b) {
  if (&b == this) return Substract(ResourcePool(b));
  if (b.IsEmpty()) return;
  for (const auto& [name, amount] : b._entries) Add(name, SaturatingMath::Neg(amount));
}

void ResourcePool::Substract(int64_t b) {
  if (b == 0) return;
  ForEachOwnName([&](const std::string& name) { Add(name, SaturatingMath::Neg(b)); });
}

// A negative product makes Set throw and leaves the entry as it was; a factor of 0 keeps the entry
// at 0.
void ResourcePool::Multiply(std::string_view key, int64_t value) {
  int32_t i = Find(key);
  if (i < 0) return;
  Set(key, SaturatingMath::Mul(_entries[static_cast<size_t>(i)].second, value));
}

void ResourcePool::Multiply(std::string_view key, double value) {
  // Checked before the lookup, so NaN throws even for a name without an entry.
  CheckFactor(value);
  int32_t i = Find(key);
  if (i < 0) return;
  Set(key, Product(_entries[static_cast<size_t>(i)].second, value));
}

// Works name by name: gold=5, star=2 times gold=3 gives gold=15, star=2. Names only in b are
// ignored.
void ResourcePool::Multiply(const ResourcePool& b) {
  if (&b == this) return Multiply(ResourcePool(b));
  if (b.IsUnit()) return;
  for (const auto& [name, amount] : b._entries) Multiply(name, amount);
}

void ResourcePool::Multiply(int64_t b) {
  if (b == 1) return;
  ForEachOwnName([&](const std::string& name) { Multiply(name, b); });
}

void ResourcePool::Multiply(double b) {
  // Checked once before the loop, so no entry has changed when it throws.
  CheckFactor(b);
  if (b == 1.0) return;
  ForEachOwnName([&](const std::string& name) { Multiply(name, b); });
}

// Names missing from b keep their amounts. A name only in b is added unless its amount is 0, which
// Get already reports.
void ResourcePool::Assign(const ResourcePool& b) {
  if (&b == this) return;
  for (const auto& [name, amount] : b._entries)
    if (Get(name) != amount) Set(name, amount);
}

void ResourcePool::Assign(int64_t b) {
  ForEachOwnName([&](const std::string& name) {
    if (Get(name) != b) Set(name, b);
  });
}

// Names only in b read 0 here, so a limit of 0 or more adds no entry for them.
void ResourcePool::Min(const ResourcePool& b) {
  if (&b == this) return;
  for (const auto& [name, amount] : b._entries)
    if (amount < Get(name)) Set(name, amount);
}

void ResourcePool::Min(int64_t b) {
  ForEachOwnName([&](const std::string& name) {
    if (Get(name) > b) Set(name, b);
  });
}

// Unlike Min, this can add names: gold=5 with gold=3, star=2 becomes gold=5, star=2.
void ResourcePool::Max(const ResourcePool& b) {
  if (&b == this) return;
  for (const auto& [name, amount] : b._entries)
    if (amount > Get(name)) Set(name, amount);
}

void ResourcePool::Max(int64_t b) {
  ForEachOwnName([&](const std::string& name) {
    if (Get(name) < b) Set(name, b);
  });
}

// Unlike assignment, this tells the pool's own Modified listeners, even when other is this pool.
void ResourcePool::CopyResources(const ResourcePool& other) {
  if (&other != this) _entries = other._entries;
  _stamp.Touch();
  if (_events && !_events->Modified.Empty()) _events->Modified.Raise();
}

// Works on a copy, which has no subscribers, so neither argument changes and no event is heard;
// the other static forms and the operators do the same.
ResourcePool ResourcePool::Min(const ResourcePool& a, const ResourcePool& b) {
  ResourcePool r(a);
  r.Min(b);
  return r;
}

ResourcePool ResourcePool::Min(const ResourcePool& a, int64_t b) {
  ResourcePool r(a);
  r.Min(b);
  return r;
}

ResourcePool ResourcePool::Max(const ResourcePool& a, const ResourcePool& b) {
  ResourcePool r(a);
  r.Max(b);
  return r;
}

ResourcePool ResourcePool::Max(const ResourcePool& a, int64_t b) {
  ResourcePool r(a);
  r.Max(b);
  return r;
}

ResourcePool operator+(const ResourcePool& a, const ResourcePool& b) {
  ResourcePool r(a);
  r.Add(b);
  return r;
}

ResourcePool operator+(const ResourcePool& a, int64_t b) {
  ResourcePool r(a);
  r.Add(b);
  return r;
}

// The result may be negative: gold=5 minus gold=8 gives gold=-3.
ResourcePool operator-(const ResourcePool& a, const ResourcePool& b) {
  ResourcePool r(a);
  r.Substract(b);
  return r;
}

ResourcePool operator-(const ResourcePool& a, int64_t b) {
  ResourcePool r(a);
  r.Substract(b);
  return r;
}

ResourcePool operator*(const ResourcePool& a, const ResourcePool& b) {
  ResourcePool r(a);
  r.Multiply(b);
  return r;
}

ResourcePool operator*(const ResourcePool& a, int64_t b) {
  ResourcePool r(a);
  r.Multiply(b);
  return r;
}
