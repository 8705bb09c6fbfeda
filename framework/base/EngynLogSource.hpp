#pragma once
#include "framework/base/ILogSource.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Base {

// The engine's own log stream.
class EngynLogSource final : public Engyn::Object, public ILogSource {
 public:
  std::string Name() const override { return "Log"; }
  // Each call adds one more subscription to the engine's log-message event.
  void RegisterMessageHandler(LogHandler handler) override;
};

}  // namespace Lanternfold::Base
