/*
 * Waits a frame, finds the smallest effective size in one pass and applies it in a second: 30, 24
 * and 28 all become 24.
 */
#include "game/shell/ui/FontEqualizer.hpp"

#include <limits>

#include "platform/engyn/scene/Yield.hpp"

// Taken by value, so the list lives on in the coroutine after the caller's own is gone.
Engyn::Routine FontEqualizer::EqualizeFontSizesCoroutine(
    std::vector<Engyn::Ref<Engyn::TextLabel>> labelCollection) {
  co_yield nullptr;
  float smallest = std::numeric_limits<float>::max();
  bool any = false;
  for (const auto& label : labelCollection)
    if (label) {
      any = true;
      if (label->EffectiveFontSize() < smallest) smallest = label->EffectiveFontSize();
    }
  if (!any) co_return;
  for (const auto& label : labelCollection)
    if (label) {
      label->SetAutoSize(false);
      label->SetFontSize(smallest);
    }
}
