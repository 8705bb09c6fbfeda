#pragma once
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// The info popups' description: shown, then rolled up from below the view into place with the
// scroll view held still until it ends; a stop leaves the text where it is and frees the view.
namespace DescriptionRoll {

// The content's starting height (0 without a scroll view and its content).
float Start(const Engyn::Ref<Engyn::TextLabel>& description, const Engyn::Ref<Engyn::ScrollView>& scroll);
void Stop(const Engyn::Ref<Engyn::ScrollView>& scroll);

}  // namespace DescriptionRoll
