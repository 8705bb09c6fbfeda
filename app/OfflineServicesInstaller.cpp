#include "app/OfflineServicesInstaller.hpp"

#include "app/TerminalStartup.hpp"
#include "framework/app-events/AppEventsInstaller.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/base/BaseTypes.hpp"
#include "framework/connection/NetworkStatsInstaller.hpp"
#include "framework/crash/EmptyCrashReporter.hpp"
#include "framework/crash/LogBreadcrumbManager.hpp"
#include "framework/dependency/DependencyTypes.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/engine-extensions/EngineExtensionsTypes.hpp"
#include "framework/game-event/GameEventInstaller.hpp"
#include "framework/game-loading/LoadingInstaller.hpp"
#include "framework/gui/GuiTypes.hpp"
#include "framework/hardware/AndroidNativeUtils.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/EngynDeviceInfo.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/locale/LocaleInstaller.hpp"
#include "framework/login/EmptyLinkingService.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/network/BackendEnvironmentsInstaller.hpp"
#include "framework/network/OfflineHttpClient.hpp"
#include "framework/network/OfflineSessionWatcher.hpp"
#include "framework/notifications/NotificationInstaller.hpp"
#include "framework/script-events/ScriptEventsInstaller.hpp"
#include "framework/storage/StorageTypes.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "framework/utils/UtilsTypes.hpp"
#include "game/installers/GameTypes.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace Mossglyphs {

// g++ 12 reports the empty optional tag of BindDefault as maybe uninitialized once inlined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void OfflineServicesInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using namespace Lanternfold;
  container.BindDefault<Crash::ICrashReporter>().ToSingle<Crash::EmptyCrashReporter>();
  container.BindDefault<Crash::IBreadcrumbManager>().ToSingle<Crash::LogBreadcrumbManager>();
  container.BindDefault<Login::ILoginService>().ToSingle<Login::EmptyLoginService>();
  container.BindDefault<Login::ILinkingService>().ToSingle<Login::EmptyLinkingService>();
  container.BindDefault<Login::ILoginEndpoint>().ToLookup<Login::ILoginService>();
  container.BindDefault<Network::IHttpClient>().ToSingle<Network::OfflineHttpClient>();
  container.BindDefault<Connectivity::ISessionWatcher>().ToSingle<Connectivity::OfflineSessionWatcher>();
  container.BindDefault<Hardware::IAppInfo>().ToSingle<Hardware::EngynAppInfo>();
  container.BindDefault<Hardware::INativeUtils>().ToSingle<Hardware::AndroidNativeUtils>();
  container.BindDefault<Hardware::IDeviceInfo>().ToSingle<Hardware::EngynDeviceInfo>();
}
#pragma GCC diagnostic pop

void RegisterAppTypes(Engyn::TypeRegistry& registry) {
  using namespace Lanternfold;
  Engyn::RegisterUiTypes(registry);
  Engyn::RegisterAnimTypes(registry);
  Engyn::RegisterAudioTypes(registry);
  Engyn::RegisterEventsTypes(registry);
  Engyn::RegisterControlsTypes(registry);
  Base::RegisterBaseTypes(registry);
  Base::RegisterEngineExtensionsTypes(registry);
  Utils::RegisterUtilsTypes(registry);
  Utils::RegisterUiUtilsTypes(registry);
  EventSystems::RegisterInputTypes(registry);
  Dependency::RegisterDependencyTypes(registry);
  ScriptEvents::RegisterScriptEventsTypes(registry);
  Network::RegisterConnectionTypes(registry);
  GUIControl::RegisterGuiTypes(registry);
  Network::RegisterNetworkTypes(registry);
  Storage::RegisterStorageTypes(registry);
  AppEvents::RegisterAppEventsTypes(registry);
  Notifications::RegisterNotificationsTypes(registry);
  Locale::RegisterLocaleTypes(registry);
  GameEvent::RegisterGameEventTypes(registry);
  GameLoading::RegisterGameLoadingTypes(registry);
  AssetBundlesClient::RegisterAssetBundlesTypes(registry);
  Terminal::RegisterTerminalTypes(registry);
  RegisterGameTypes(registry);
  Engyn::RegisterType<OfflineServicesInstaller>(registry, "game");
}

}  // namespace Mossglyphs
