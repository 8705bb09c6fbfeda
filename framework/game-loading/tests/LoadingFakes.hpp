#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GameLoading::Tests {

// Runs routines as the engine does (first step inside StartCoroutine), one step per Frame().
class FrameCoroutineRunner : public Engyn::Object, public Utils::ICoroutineRunner {
 public:
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override {
    if (!routine) return nullptr;
    if (routine.MoveNext()) _running.push_back(routine);
    return routine;
  }
  void StopCoroutine(const Engyn::Routine& routine) override {
    _running.erase(std::remove(_running.begin(), _running.end(), routine), _running.end());
  }
  void Frame() {
    auto running = _running;
    for (auto& r : running) {
      if (std::find(_running.begin(), _running.end(), r) == _running.end()) continue;
      if (!r.MoveNext()) StopCoroutine(r);
    }
  }
  size_t Running() const { return _running.size(); }

 private:
  std::vector<Engyn::Routine> _running;
};

}  // namespace Lanternfold::GameLoading::Tests
