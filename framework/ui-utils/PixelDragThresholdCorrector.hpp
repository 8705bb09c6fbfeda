#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

namespace Lanternfold::Utils {

// Scales the event system's drag threshold on its object to the screen's density: 6 pixels
// at 210 dots per inch.
class PixelDragThresholdCorrector : public Engyn::Behaviour {
  ENGYN_TYPE(PixelDragThresholdCorrector, (Engyn::Behaviour))
 public:
  static constexpr int _baseTH = 6;
  static constexpr int _basePPI = 210;

  // The threshold for a density, in integer arithmetic on the truncated dpi; an unknown,
  // negative or non-finite density gives 0.
  static int ThresholdFor(float dpi);

 protected:
  void Start() override;
};

}  // namespace Lanternfold::Utils
