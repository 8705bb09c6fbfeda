#pragma once
#include "platform/engyn/core/Action.hpp"

// Whether the stars' look is on, and who hears it change.
class IStarVisualsController {
 public:
  virtual ~IStarVisualsController() = default;
  virtual bool StarVisualsOn() const = 0;
  virtual Engyn::Event<bool>& OnStarVisualsUpdate() = 0;
  virtual void SwitchStarVisuals() = 0;
};
