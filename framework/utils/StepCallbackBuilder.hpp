#pragma once
#include <memory>

#include "framework/utils/StepCallback.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Utils {

// One callback after a batch of asynchronous calls: each Add() gives the completion of one
// call; the callback runs once, when Ready() has been called and every completion has run,
// in any order. The completions keep the count alive, so they may come after the builder went.
class StepCallbackBuilder {
 public:
  static constexpr const char* AddAfterReadyMessage = "Add called after Ready";

  explicit StepCallbackBuilder(Engyn::Action<> callback)
      : _stepCallback(std::make_shared<StepCallback>(1, std::move(callback))) {}

  // InvalidOperationError after Ready().
  Engyn::Action<> Add();
  void Ready() {
    _ready = true;
    DoStep();
  }
  void DoStep() { _stepCallback->DoStep(); }

 private:
  std::shared_ptr<StepCallback> _stepCallback;
  bool _ready = false;
};

}  // namespace Lanternfold::Utils
