#pragma once

namespace Engyn {
class Object;
}

namespace Lanternfold::Lifecycle {

// The typed event processor: hands an event to its validators and handlers by the event's
// run-time type.
class IEventProcessor {
 public:
  virtual ~IEventProcessor() = default;
  virtual void Process(const Engyn::Object& event) = 0;
};

}  // namespace Lanternfold::Lifecycle
