/*
 * Adds the shell's UI component classes to the type registry passed in, with one call for each
 * class. The function keeps no state and reads nothing back: the registry holds the whole result,
 * and its owner decides when it is filled.
 */
#include "game/installers/ShellTypes.hpp"

#include "game/shell/ui/AutoSortingLayerController.hpp"
#include "game/shell/ui/BlockableClosePopupController.hpp"
#include "game/shell/ui/ConfirmationAvatarPopupController.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/CustomRadio.hpp"
#include "game/shell/ui/CustomRadioGroup.hpp"
#include "game/shell/ui/LinkOpener.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"
#include "game/shell/ui/NiceErrorPopupController.hpp"
#include "game/shell/ui/TextureLoadController.hpp"
#include "game/shell/ui/UIParticleEffectLoader.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// The twelve calls differ only in the class and share the same two remaining arguments. Each class
// needs its complete definition here, so a new shell component takes both an include above and a
// line below.
void RegisterShellTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<ConfirmationImagePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<ConfirmationAvatarPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<NiceErrorPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<LoadingBlockerController>(registry, 0, "game");
  Engyn::RegisterComponent<BlockableClosePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<CustomRadio>(registry, 0, "game");
  Engyn::RegisterComponent<CustomRadioGroup>(registry, 0, "game");
  Engyn::RegisterComponent<LinkOpener>(registry, 0, "game");
  Engyn::RegisterComponent<AutoSortingLayerController>(registry, 0, "game");
  Engyn::RegisterComponent<TextureLoadController>(registry, 0, "game");
  Engyn::RegisterComponent<UIParticleEffectLoader>(registry, 0, "game");
  Engyn::RegisterComponent<CustomBlurImage>(registry, 0, "game");
}
