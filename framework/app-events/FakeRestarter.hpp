/*
 * Stands in for the restarter in tests: a restart request only raises a public counter, and
 * nothing is reloaded.
 */
#pragma once
#include "framework/app-events/IRestarter.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::AppEvents {

// For tests: counts restarts.
class FakeRestarter : public Engyn::Object, public IRestarter {
 public:
  int Restarts = 0;
  void RestartGame() override { ++Restarts; }
};

}  // namespace Lanternfold::AppEvents
