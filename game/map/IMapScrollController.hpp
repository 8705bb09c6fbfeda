#pragma once
#include <cstdint>

#include "framework/base/Liveness.hpp"
#include "platform/engyn/core/Action.hpp"

// What the map's nodes and centre button ask of the scrolling map list.
class IMapScrollController {
 public:
  virtual ~IMapScrollController() = default;
  // Ends with the list: the nodes and the centre button keep a guard of it.
  virtual const Liveness& Life() const = 0;
  // Raised when the current level's node comes into or goes out of view.
  virtual Engyn::Event<bool>& OnLevelVisibilityUpdate() = 0;
  // False for levels beyond the shown cells (they map to the coming-soon item).
  virtual bool IsValidMapLevel(int32_t levelNumber) = 0;
  virtual void CenterOnCurrentLevel(bool smooth) = 0;
  // Refills the list from the map model, then centres on the current level.
  virtual void RetrieveDataAndCenterOnCurrentLevel() = 0;
};
