#pragma once

namespace Lanternfold::GUIControl {

// A component that may refuse input events.
class IRestrictEventHandler {
 public:
  virtual ~IRestrictEventHandler() = default;
  virtual bool RestrictsEvent() const = 0;
};

}  // namespace Lanternfold::GUIControl
