/*
 * Enters the wheel's components, along with a button effect and a banner helper, into the type
 * registry handed in by the caller.
 */
#include "game/board/ui/WheelTypes.hpp"

#include "game/ads-notifications/ui/BannerSizeAndPositionHelper.hpp"
#include "game/board/ui/LetterBox.hpp"
#include "game/board/ui/LetterBoxAnimator.hpp"
#include "game/board/ui/LetterCreator.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "game/board/ui/LineDrawer.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "game/shell/ui/PulseButtonEffect.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// Each component is named by its class as a template argument, so adding one takes its header
// above and a line here. Nothing is remembered between calls: a second call would submit the same
// classes again.
void RegisterWheelTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<LetterSelector>(registry, 0, "game");
  Engyn::RegisterComponent<LetterSelectorAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<LetterCreator>(registry, 0, "game");
  Engyn::RegisterComponent<LetterBox>(registry, 0, "game");
  Engyn::RegisterComponent<LetterBoxAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<LineDrawer>(registry, 0, "game");
  Engyn::RegisterComponent<WordPreview>(registry, 0, "game");
  Engyn::RegisterComponent<PulseButtonEffect>(registry, 0, "game");
  Engyn::RegisterComponent<BannerSizeAndPositionHelper>(registry, 0, "game");
}
