#pragma once
#include <utility>

#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Utils {

// A callback after a number of steps: the step that brings Count from 1 to 0 calls it.
class StepCallback {
 public:
  StepCallback(int count, Engyn::Action<> callback) : _callback(std::move(callback)), _count(count) {}

  int Count() const { return _count; }
  void SetCount(int count) { _count = count; }

  void DoStep() {
    if (_count-- == 1) _callback();
  }

 private:
  Engyn::Action<> _callback;
  int _count;
};

}  // namespace Lanternfold::Utils
