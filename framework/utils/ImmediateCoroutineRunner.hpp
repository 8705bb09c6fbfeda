#pragma once
#include "framework/utils/ICoroutineRunner.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// Runs a routine to its end inside StartCoroutine, ignoring what it yields (a yielded routine
// is not run). StopCoroutine has nothing to stop.
class ImmediateCoroutineRunner : public Engyn::Object, public ICoroutineRunner {
 public:
  Engyn::Routine StartCoroutine(Engyn::Routine enumerator) override {
    if (!enumerator) return nullptr;
    while (enumerator.MoveNext()) {
    }
    return enumerator;
  }
  void StopCoroutine(const Engyn::Routine&) override {}
};

}  // namespace Lanternfold::Utils
