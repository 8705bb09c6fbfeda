#pragma once
#include <vector>

#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Gives auto-sized labels one common font size: the smallest they reached.
class FontEqualizer {
 public:
  // A routine for the caller to run on one of its components: after one frame (auto-sizing has
  // run), every label loses auto-size and takes the smallest current size.
  static Engyn::Routine EqualizeFontSizesCoroutine(std::vector<Engyn::Ref<Engyn::TextLabel>> labelCollection);
};
