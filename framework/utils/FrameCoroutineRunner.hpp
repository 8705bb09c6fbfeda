#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// Runs routines as the engine does: the first step inside StartCoroutine, then one step per
// Frame(). For tests and tools that drive frames by hand; a routine stopped during a frame is
// not stepped again.
class FrameCoroutineRunner : public Engyn::Object, public ICoroutineRunner {
 public:
  Engyn::Routine StartCoroutine(Engyn::Routine routine) override {
    if (!routine) return nullptr;
    if (routine.MoveNext()) _running.push_back(routine);
    return routine;
  }
  void StopCoroutine(const Engyn::Routine& routine) override { std::erase(_running, routine); }
  void Frame() {
    auto running = _running;
    for (auto& r : running) {
      if (std::find(_running.begin(), _running.end(), r) == _running.end()) continue;
      if (!r.MoveNext()) StopCoroutine(r);
    }
  }
  size_t Running() const { return _running.size(); }
  bool Idle() const { return _running.empty(); }

 private:
  std::vector<Engyn::Routine> _running;
};

}  // namespace Lanternfold::Utils
