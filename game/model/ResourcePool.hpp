#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/ChangeStamp.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The game's currency: resource names to signed 64-bit amounts, in the order the names were first
// added (serialisation, ties of MaxPair and reward popups follow it). A missing name reads 0;
// entries are never removed. Sums and products past the 64-bit range stop at its bounds.
//
// Events: Gain or Spend (name, positive amount) and then Modified, once per changed entry. Copies
// (the copy constructor, Clone, the operators) start without subscribers, and assignment copies
// the entries only: the subscribers of a pool stay with it and hear nothing of the assignment.
// Main thread only.
class ResourcePool : public Engyn::Object {
 public:
  using Entry = std::pair<std::string, int64_t>;
  using ChangeEvent = Engyn::Event<std::string_view, int64_t>;
  static constexpr const char* NegativeValueText = "Value can't be negative";

  ResourcePool() = default;
  ResourcePool(std::initializer_list<Entry> entries);
  ResourcePool(const ResourcePool& other) : Engyn::Object(), _entries(other._entries) {}
  ResourcePool(ResourcePool&& other) noexcept : Engyn::Object(), _entries(std::move(other._entries)) {}
  ResourcePool& operator=(const ResourcePool& other) {
    if (this != &other) _entries = other._entries;
    _stamp.Touch();
    return *this;
  }
  ResourcePool& operator=(ResourcePool&& other) noexcept {
    if (this != &other) _entries = std::move(other._entries);
    _stamp.Touch();
    return *this;
  }
  ~ResourcePool() override;

  // Made on first use, so pools nobody listens to cost no allocation for them.
  Engyn::Event<>& Modified();
  ChangeEvent& Gain();
  ChangeEvent& Spend();

  // Queries: none changes the pool or raises an event.
  int64_t Get(std::string_view name) const;
  int64_t Get(QPResourcesUtils::ResourceType type) const;
  int64_t operator[](std::string_view name) const { return Get(name); }
  bool ContainsKey(std::string_view name) const { return Find(name) >= 0; }
  int32_t Count() const { return static_cast<int32_t>(_entries.size()); }
  // Every amount 0 (also without entries).
  bool IsEmpty() const;
  // Every amount exactly 1 (also without entries).
  bool IsUnit() const;
  // The largest (smallest) entry, the first in order on a tie; ("", 0) without entries.
  Entry MaxPair() const;
  Entry MinPair() const;
  Entry FirstElement() const;
  std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return _entries.end(); }
  const std::vector<Entry>& Entries() const { return _entries; }
  // When an entry last changed (assignments included).
  uint64_t ChangeStampValue() const { return _stamp.Value(); }
  // True when b is empty, else when every entry of b is covered here.
  bool CanSubstract(const ResourcePool& b) const;
  // True when every entry is at least b.
  bool CanSubstract(int64_t b) const;
  // Same number of entries, and every entry of other here with the same amount.
  bool Equals(const ResourcePool& other) const;
  bool operator==(const ResourcePool& other) const { return Equals(other); }
  // For each entry of resources above its amount in baseResources, the difference.
  static ResourcePool Missing(const ResourcePool& baseResources, const ResourcePool& resources);
  // "[ResourcePool: gold=100, star=3]", "[ResourcePool]" without entries.
  std::string ToString() const override;

  // The core change: creates a missing entry (changed even for 0), adds to an existing one
  // (changed when value is not 0), then raises Gain or Spend and Modified.
  void Add(std::string_view key, int64_t value);
  // The setter: a negative value throws ResourceException "Value can't be negative" and changes
  // nothing; the same amount does nothing; otherwise the entry becomes value.
  void Set(std::string_view key, int64_t value);
  void Add(const ResourcePool& b);
  void Add(int64_t b);
  void Substract(const ResourcePool& b);
  void Substract(int64_t b);
  // Only names with an entry; the result goes through Set.
  void Multiply(std::string_view key, int64_t value);
  void Multiply(std::string_view key, int32_t value) { Multiply(key, static_cast<int64_t>(value)); }
  // Rounded to the nearest integer, halves to even; a NaN factor is an ArgumentError and changes
  // nothing.
  void Multiply(std::string_view key, double value);
  void Multiply(const ResourcePool& b);
  void Multiply(int64_t b);
  void Multiply(int32_t b) { Multiply(static_cast<int64_t>(b)); }
  void Multiply(double b);
  void Assign(const ResourcePool& b);
  void Assign(int64_t b);
  void Min(const ResourcePool& b);
  void Min(int64_t b);
  void Max(const ResourcePool& b);
  void Max(int64_t b);
  // The entries become a copy of other's; Modified once, whatever changed; no Gain or Spend.
  void CopyResources(const ResourcePool& other);
  ResourcePool Clone() const { return ResourcePool(*this); }

  static ResourcePool Min(const ResourcePool& a, const ResourcePool& b);
  static ResourcePool Min(const ResourcePool& a, int64_t b);
  static ResourcePool Max(const ResourcePool& a, const ResourcePool& b);
  static ResourcePool Max(const ResourcePool& a, int64_t b);

 private:
  struct Events {
    Engyn::Event<> Modified;
    ChangeEvent Gain;
    ChangeEvent Spend;
  };

  int32_t Find(std::string_view name) const {
    for (size_t i = 0; i < _entries.size(); ++i)
      if (_entries[i].first == name) return static_cast<int32_t>(i);
    return -1;
  }
  // Raises Gain or Spend for the change (delta) and Modified when the entry changed.
  void Raise(std::string_view key, int64_t delta, bool changed);
  // Each own name in order, called with a copy of the name (handlers may add entries).
  template <class F>
  void ForEachOwnName(F&& f);

  std::vector<Entry> _entries;
  std::unique_ptr<Events> _events;
  ChangeStamp _stamp;
};

ResourcePool operator+(const ResourcePool& a, const ResourcePool& b);
ResourcePool operator+(const ResourcePool& a, int64_t b);
ResourcePool operator-(const ResourcePool& a, const ResourcePool& b);
ResourcePool operator-(const ResourcePool& a, int64_t b);
ResourcePool operator*(const ResourcePool& a, const ResourcePool& b);
ResourcePool operator*(const ResourcePool& a, int64_t b);
