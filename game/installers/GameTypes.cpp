/*
 * Fills a type registry with the game's installers, map records and scene components, so that
 * templates can name them. RegisterGameTypes is the game's part alone and relies on the engine and
 * framework types being registered by its caller; RegisterTemplateTypes registers those first and
 * then calls it. Both are lists of calls that pass the same registry along, with the details kept
 * beside the types themselves.
 */
#include "game/installers/GameTypes.hpp"

#include "framework/gui/GuiTypes.hpp"
#include "framework/locale/LocaleInstaller.hpp"
#include "game/ads-notifications/ui/AdsNotificationsUiTypes.hpp"
#include "game/board-screens/ui/BoardScreensTypes.hpp"
#include "game/board/ui/BoardTypes.hpp"
#include "game/collection/ui/CollectionUiTypes.hpp"
#include "game/events/ui/EventsUiTypes.hpp"
#include "game/features/ui/FeaturesUiTypes.hpp"
#include "game/installers/AdaptiveFontMaterialManagerInstaller.hpp"
#include "game/installers/GUITutorialInstaller.hpp"
#include "game/installers/GameInstaller.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/GameServicesInstaller.hpp"
#include "game/installers/GameUpdateInstaller.hpp"
#include "game/installers/LinkingInstaller.hpp"
#include "game/map/MapDataTypes.hpp"
#include "game/map/ui/MapTypes.hpp"
#include "game/model/ui/GameLocalizationKeys.hpp"
#include "game/model/ui/ModelUiTypes.hpp"
#include "game/modes/ui/ModesTypes.hpp"
#include "game/multiplayer/ui/MultiplayerTypes.hpp"
#include "game/progression/ui/ProgressionUiTypes.hpp"
#include "game/shell/ui/ShellTypes.hpp"
#include "game/social/ui/SocialUiTypes.hpp"
#include "game/store/ui/StoreUiTypes.hpp"
#include "game/tutorials/ui/TutorialsUiTypes.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

void RegisterGameTypes(Engyn::TypeRegistry& registry) {
  // The installers templates name, and the map's data records.
  Engyn::RegisterType<GameModelDefaultsInstaller>(registry, "game");
  // The installers registered directly have no registration function of their own. The others are
  // reached through one: RegisterGameUpdateInstallerTypes, for instance, ends in the same
  // RegisterType call with the same "game" argument.
  Engyn::RegisterType<AdaptiveFontMaterialManagerInstaller>(registry, "game");
  Engyn::RegisterType<GameServicesInstaller>(registry, "game");
  RegisterGameInstallerTypes(registry);
  RegisterGameUpdateInstallerTypes(registry);
  RegisterGUITutorialInstallerTypes(registry);
  RegisterLinkingInstallerTypes(registry);
  RegisterMapDataTypes(registry);
  // This call takes no registry, so what it sets up is not tied to the one passed in. Filling a
  // second registry in the same process runs it again.
  GameLocalizationKeys::Register();
  // The scene components, one function per ui folder.
  RegisterAdsNotificationsUiTypes(registry);
  // A new component belongs in the function of its own folder, which this list then picks up; a
  // new ui folder needs both an include above and a call here.
  RegisterBoardTypes(registry);
  RegisterBoardScreensTypes(registry);
  RegisterCollectionUiTypes(registry);
  RegisterEventsUiTypes(registry);
  RegisterSocialUiTypes(registry);
  RegisterFeaturesUiTypes(registry);
  RegisterMapTypes(registry);
  RegisterModelUiTypes(registry);
  RegisterModesTypes(registry);
  RegisterMultiplayerTypes(registry);
  RegisterProgressionUiTypes(registry);
  RegisterShellTypes(registry);
  RegisterStoreUiTypes(registry);
  RegisterTutorialsUiTypes(registry);
}

// The engine's types come first, then the GUI's and the locale's, and the game's last, which keeps
// the order RegisterGameTypes asks for. As that call is included, a program using this function
// does not make it separately.
void RegisterTemplateTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterUiTypes(registry);
  Engyn::RegisterAnimTypes(registry);
  Engyn::RegisterAudioTypes(registry);
  Engyn::RegisterEventsTypes(registry);
  Engyn::RegisterControlsTypes(registry);
  Lanternfold::GUIControl::RegisterGuiTypes(registry);
  Lanternfold::Locale::RegisterLocaleTypes(registry);
  RegisterGameTypes(registry);
}
