#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// For tests: keeps what is registered with an interval and runs it on demand; the delta forms are
// not kept.
class FakeUpdateScheduler : public Engyn::Object, public IUpdateScheduler {
 public:
  struct Item {
    std::shared_ptr<IUpdateable> elm;
    UpdateableTimeMode mode;
    float interval;
  };

  void Add(std::shared_ptr<IUpdateable> elm, UpdateableTimeMode mode, float interval) override {
    if (!elm) return;
    Remove(elm.get());
    items.push_back({std::move(elm), mode, interval});
  }
  void Remove(const IUpdateable* elm) override {
    std::erase_if(items, [elm](const Item& i) { return i.elm.get() == elm; });
  }
  bool Contains(const IUpdateable* elm) const override {
    return std::any_of(items.begin(), items.end(), [elm](const Item& i) { return i.elm.get() == elm; });
  }
  void Add(std::shared_ptr<IDeltaUpdateable<float>>, UpdateableTimeMode, float) override {}
  void Remove(const IDeltaUpdateable<float>*) override {}
  bool Contains(const IDeltaUpdateable<float>*) const override { return false; }
  void Add(std::shared_ptr<IDeltaUpdateable<int>>, UpdateableTimeIntMode, int) override {}
  void Remove(const IDeltaUpdateable<int>*) override {}
  bool Contains(const IDeltaUpdateable<int>*) const override { return false; }

  // Runs every element once, as one interval passing.
  void Tick() {
    auto copy = items;
    for (auto& i : copy) i.elm->Update();
  }
  // Runs the per-frame elements (interval 0) once.
  void Frame() {
    auto copy = items;
    for (auto& i : copy)
      if (i.interval <= 0) i.elm->Update();
  }

  std::vector<Item> items;
};

}  // namespace Lanternfold::Utils
