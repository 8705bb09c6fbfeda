#pragma once
#include <functional>
#include <vector>

#include "framework/lifecycle/IEventProcessor.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Lifecycle {

// For tests: counts the processed events and hands each to an optional handler.
class FakeEventProcessor : public Engyn::Object, public IEventProcessor {
 public:
  std::function<void(const Engyn::Object&)> Handler;
  int Processed = 0;

  void Process(const Engyn::Object& event) override {
    ++Processed;
    if (Handler) Handler(event);
  }
};

}  // namespace Lanternfold::Lifecycle
