#include "game/board/ui/WheelTypes.hpp"

#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/LetterSelectorAnimator.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterWheelTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<LetterSelector>(registry, 0, "game");
  Engyn::RegisterComponent<LetterSelectorAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<WordPreview>(registry, 0, "game");
}
