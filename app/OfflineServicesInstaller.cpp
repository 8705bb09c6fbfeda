/*
 * Decides which services the game runs on and registers the types its data files name. Boot stores
 * the sign-in profile and forces any back end before scene 0 loads; InstallBindings then reads
 * both and takes one of two branches, the back end's stack or the offline defaults. The bindings
 * before and after the branch, for crash reports, breadcrumbs, app facts and device facts, are
 * made in both cases. Most of the work sits in factories and listeners that run when a service is
 * resolved, so what they read must still be valid then, not just during installation.
 */
#include "app/OfflineServicesInstaller.hpp"

#include "app/TerminalStartup.hpp"
#include "framework/ads/AdsTypes.hpp"
#include "framework/app-events/AppEventsInstaller.hpp"
#include "framework/app-events/IAppEvents.hpp"
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"
#include "framework/backend-services/BackendServicesInstaller.hpp"
#include "framework/base/BaseTypes.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/ConnectionInstaller.hpp"
#include "framework/connection/ConnectionManager.hpp"
#include "framework/connection/GameConnectionInstaller.hpp"
#include "framework/connection/NetworkStatsInstaller.hpp"
#include "framework/crash/BreadcrumbManager.hpp"
#include "framework/crash/CrashInstaller.hpp"
#include "framework/crash/EmptyCrashReporter.hpp"
#include "framework/dependency/DependencyTypes.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/engine-extensions/EngineExtensionsTypes.hpp"
#include "framework/game-event/GameEventInstaller.hpp"
#include "framework/game-loading/LoadingInstaller.hpp"
#include "framework/gui/GuiTypes.hpp"
#include "framework/hardware/AppBuildInfo.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "framework/hardware/EngynDeviceInfo.hpp"
#include "framework/hardware/EngynMemoryInfo.hpp"
#include "framework/hardware/EngynNativeUtils.hpp"
#include "framework/hardware/EngynNetworkInfo.hpp"
#include "framework/hardware/EngynStorageInfo.hpp"
#include "framework/hardware/HardwareInstaller.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocaleInstaller.hpp"
#include "framework/login/EmptyLinkingService.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/login/OfflineUserAgreementService.hpp"
#include "framework/login/SessionConnectivityInstaller.hpp"
#include "framework/marketing/MarketingInstallers.hpp"
#include "framework/network/BackendEnvironmentsInstaller.hpp"
#include "framework/network/EnvironmentSettings.hpp"
#include "framework/network/IConnectivityChecker.hpp"
#include "framework/network/IConnectivityWatcher.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/network/OfflineHttpClient.hpp"
#include "framework/network/OfflineSessionWatcher.hpp"
#include "framework/notifications/NotificationInstaller.hpp"
#include "framework/purchase/BackendReceiptValidator.hpp"
#include "framework/purchase/LocalStoreService.hpp"
#include "framework/purchase/OfflinePurchaseService.hpp"
#include "framework/push/PushNotificationsInstaller.hpp"
#include "framework/rating/RatingInstaller.hpp"
#include "framework/script-events/ScriptEventsInstaller.hpp"
#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/LocalCommandQueue.hpp"
#include "framework/sign-in/facebook/FacebookInstaller.hpp"
#include "framework/social-framework/SocialFrameworkInstaller.hpp"
#include "framework/storage/StorageTypes.hpp"
#include "framework/support/HelpshiftInstaller.hpp"
#include "framework/tutorial/TutorialInstaller.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/UtilsTypes.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/store/ui/TestStoreSheet.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/ui/UiTypes.hpp"
#include "platform/sign-in/DevFacebookClient.hpp"

namespace Mossglyphs {

namespace {

// One value for the process, handed out by reference: SetDevSignInProfile assigns through it and
// InstallDevSignIn reads it. Being local to the function, it is built at the first call, so no
// other static's start-up can meet it unbuilt.
std::optional<std::string>& DevSignInProfile() {
  static std::optional<std::string> path;
  return path;
}

// The Facebook service over the desktop client of the profile file, and its "fb" link. Nothing
// else switches the real service on.
void InstallDevSignIn(Lanternfold::Dependency::IBindingContainer& container) {
  using namespace Lanternfold;
  // Without a profile this binds nothing and leaves the Facebook service as the other installers
  // set it.
  if (!DevSignInProfile()) return;
  std::string error;
  // A null client is the sign of failure, and the reason arrives in the error text. The run
  // carries on without the desktop sign-in, so a bad profile costs one log line and not the start.
  auto client = Engyn::SignIn::DevFacebookClient::FromFile(*DevSignInProfile(), error);
  if (!client) {
    Base::Log::e("SignIn", "The sign-in profile was not used: " + error);
    return;
  }
  // The client is set before the container gets the installer, so it is in place whenever the
  // installer's bindings read it. Share passes a counted reference, which lets the installer
  // outlive this function.
  auto facebook = Engyn::ScriptableObject::Create<Facebook::FacebookInstaller>();
  facebook->Client = client;
  container.Install(Dependency::Installer::Share(facebook));
}

// Once, when the device facts are first asked for, in builds that keep debug logs (the text is
// made only then: reading the device id makes and keeps one). The device id goes into back-end
// URLs: only its start is logged.
void LogDevice(const std::shared_ptr<Lanternfold::Hardware::EngynDeviceInfo>& device) {
  // The capture by reference holds only while this call runs. A logger that kept the function for
  // later would need its own copy of the pointer.
  Lanternfold::Base::Log::d([&device] {
    constexpr uint64_t kMegabyte = 1024 * 1024;
    // Either fact source may be null and then counts as 0 in the line. The divisions are
    // whole-number ones and round down: 3,500,000 / 1,048,576 is logged as 3. Memory reads
    // used/total, but storage reads free/total. An id shorter than eight characters is logged
    // whole, since substr stops at the end of the text.
    auto memory = device->MemoryInfo();
    auto storage = device->StorageInfo();
    return "Device: " + device->Model() + ", platform " + device->Platform() + " " +
           device->PlatformVersion() + ", memory " +
           std::to_string(memory ? memory->UsedMemory() / kMegabyte : 0) + "/" +
           std::to_string(memory ? memory->TotalMemory() / kMegabyte : 0) + " MB used, storage " +
           std::to_string(storage ? storage->FreeStorage() / kMegabyte : 0) + "/" +
           std::to_string(storage ? storage->TotalStorage() / kMegabyte : 0) + " MB free, device id " +
           device->Uid().substr(0, 8) + "...";
  });
}
}  // namespace

// g++ 12 reports the empty optional tag of BindDefault as maybe uninitialized once inlined here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
void OfflineServicesInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using namespace Lanternfold;
  container.BindDefault<Crash::ICrashReporter>().ToSingle<Crash::EmptyCrashReporter>();
  // The breadcrumbs of the native library, also the sink of Log::b.
  container.BindDefault<Crash::IBreadcrumbManager>().ToMethod([](Dependency::IResolutionContainer&) {
    // The log and whoever resolves the interface get the same object, so there is one trail of
    // breadcrumbs. The hookup happens when this factory runs, not while the bindings are being
    // installed.
    auto manager = std::make_shared<Crash::BreadcrumbManager>();
    Base::Log::SetBreadcrumbLogger(manager);
    return manager;
  });
  // The choice is made here, once per installation. An environment forced after this point would
  // not change the bindings already made, which is why Boot sets it before it loads scene 0.
  if (HasForcedBackend()) {
    // The transport's settings (its debug setting forces the native one here) from the content.
    _http = Engyn::Resources::Load<Network::HttpClientInstaller>(HttpClientInstallerResource);
    // Content without the asset still gets a transport, with the installer's built-in settings.
    // The member keeps the installer alive after this method returns.
    if (!_http) _http = Engyn::ScriptableObject::Create<Network::HttpClientInstaller>();
    _http->InstallBindings(container);
    // The back end's stack: queue, login, tracker, crash reports, agreement and connectivity.
    auto backend = Engyn::ScriptableObject::Create<BackendServices::BackendServicesInstaller>();
    // Both settings come from this asset's own fields and must be copied in before the stack is
    // installed on the next lines.
    backend->Settings.SessionConnectivity = SessionConnectivity;
    backend->Settings.UserAgreementService = UserAgreement;
    container.Install(Dependency::Installer::Share(backend));
    // The login form's "client_language": the localisation sits above the login's folder.
    container.Listen<Login::LoginService>().Then(
        [](Dependency::IResolutionContainer&, std::shared_ptr<Login::LoginService> login) {
          // The localisation is looked up at each call and not captured, so the login neither
          // needs it to exist yet nor keeps it alive. Until there is one, the language is none and
          // not an empty text.
          login->ClientLanguage = []() -> std::optional<std::string> {
            auto locale = Dependency::Services::Resolve<Locale::ILocalizationManager>();
            if (!locale) return std::nullopt;
            return locale->CurrentLanguage();
          };
        });
    // The test store, its transactions kept by the back end and its receipts checked there. In a
    // window the player answers its sheet; headless runs follow "store.auto".
    container.Bind<Purchase::IPurchaseService>().ToMethod([](Dependency::IResolutionContainer& c) {
      // The store gets a function for its product list and not the text itself, so the asset is
      // loaded when the store asks. A missing asset gives none, which the store can tell from an
      // empty list file.
      auto store = std::make_shared<Purchase::LocalStoreService>(
          c.Resolve<ServerSync::ICommandQueue>(), c.Resolve<Connectivity::IConnectivityWatcher>(),
          []() -> std::optional<std::string> {
            auto asset = Engyn::Resources::Load<Engyn::TextAsset>(LocalStoreProducts);
            if (!asset) return std::nullopt;
            return asset->Text();
          });
      // Asked when the store is made, not when it is bound. Terminal::Configure clears the window
      // flag, so SetWindow has to come after Configure and before the first resolve of the store;
      // otherwise the sheet is not bound. An --alert-answer also turns the sheet off, even in a
      // window.
      if (Terminal::PlayerAnswersInWindow()) TestStoreSheet::Bind(*store, TestStoreSheet::Shipped());
      return store;
    });
    // Bound outright, like the store above, and not as a default as in the offline branch.
    container.Bind<Purchase::IReceiptValidator>().ToMethod([](Dependency::IResolutionContainer& c) {
      return std::make_shared<Purchase::BackendReceiptValidator>(c.Resolve<ServerSync::ICommandQueue>());
    });
    InstallDevSignIn(container);
    // The realtime session the title screen asks for; offline play binds none.
    Engyn::ScriptableObject::Create<Connection::ConnectionInstaller>()->InstallBindings(container);
    Engyn::ScriptableObject::Create<GameConnectionInstaller>()->InstallBindings(container);
    container.Listen<Connection::ConnectionManager>().Then(
        [](Dependency::IResolutionContainer&, std::shared_ptr<Connection::ConnectionManager> manager) {
          manager->Language = [] {
            // Looked up at each call, as for the login, so a changed language is seen the next
            // time it is asked for. Here a missing localisation gives an empty text, because this
            // function returns a plain string.
            auto locale = Dependency::Services::Resolve<Locale::ILocalizationManager>();
            return locale ? locale->CurrentLanguage() : std::string();
          };
        });
  } else {
    container.BindDefault<Login::ILoginService>().ToSingle<Login::EmptyLoginService>();
    container.BindDefault<Login::ILinkingService>().ToSingle<Login::EmptyLinkingService>();
    // The title's agreement, only recorded (the player's save keeps its version).
    container.BindDefault<Login::IUserAgreementService>().ToSingle<Login::OfflineUserAgreementService>();
    // The endpoint is looked up through the login service and not made separately, so both
    // interfaces lead to one login. An installer that replaces the login replaces the endpoint
    // with it.
    container.BindDefault<Login::ILoginEndpoint>().ToLookup<Login::ILoginService>();
    container.BindDefault<Network::IHttpClient>().ToSingle<Network::OfflineHttpClient>();
    container.BindDefault<Connectivity::ISessionWatcher>().ToSingle<Connectivity::OfflineSessionWatcher>();
    // Commands are completed at once and nothing is tracked, so nothing gathers without bound.
    container.BindDefault<ServerSync::ICommandQueue>().ToMethod(
        [](Dependency::IResolutionContainer& c) {
          return std::make_shared<ServerSync::LocalCommandQueue>(c.Resolve<Utils::IUpdateScheduler>(),
                                                                 c.Resolve<AppEvents::IAppEvents>());
        },
        [](Dependency::IResolutionContainer&, const std::shared_ptr<ServerSync::ICommandQueue>& queue) {
          // This second function finishes the queue that the factory above made. The cast is used
          // without a null check and relies on that factory making a LocalCommandQueue: change the
          // type there and this must change too. The interval is set before Initialize, so the
          // queue starts with it.
          auto local = std::dynamic_pointer_cast<ServerSync::LocalCommandQueue>(queue);
          local->SendIntervalSeconds = ServerSync::ICommandQueue::DefaultSendInterval;
          local->Initialize();
        });
    container.BindDefault<ServerSync::IEventTracker>().ToSingle<ServerSync::EmptyEventTracker>();
    // No store offline: loads fail, purchases are refused, no receipt is valid.
    container.BindDefault<Purchase::IPurchaseService>().ToSingle<Purchase::OfflinePurchaseService>();
    container.BindDefault<Purchase::IReceiptValidator>().ToSingle<Purchase::OfflineReceiptValidator>();
  }
  // The build's version and number, so a start is an update only after a new build.
  container.BindDefault<Hardware::IAppInfo>().ToMethod([](Dependency::IResolutionContainer&) {
    // The names cross over: Version holds the build number and ShortVersion the version players
    // know. With build number 57 and version 1.4, the line below logs "version 1.4 (57)". Swapping
    // the two would break the comparison that tells an update from an ordinary start.
    auto info = std::make_shared<Hardware::EngynAppInfo>();
    info->SetVersion(std::string(Hardware::AppBuildInfo::BuildNumber()));
    info->SetShortVersion(std::string(Hardware::AppBuildInfo::Version()));
    Base::Log::d("App facts: version " + info->ShortVersion() + " (" + info->Version() + "), language " +
                 info->Language() + ", country " + info->Country());
    return info;
  });
  container.BindDefault<Hardware::INativeUtils>().ToSingle<Hardware::EngynNativeUtils>();
  // The hardware installer's desktop variants, as defaults.
  container.BindDefault<Hardware::IMemoryInfo>().ToSingle<Hardware::EngynMemoryInfo>();
  container.BindDefault<Hardware::IStorageInfo>().ToSingle<Hardware::EngynStorageInfo>();
  container.BindDefault<Hardware::INetworkInfo>().ToSingle<Hardware::EngynNetworkInfo>();
  container.BindDefault<Hardware::IDeviceInfo>().ToMethod([](Dependency::IResolutionContainer& c) {
    auto device = std::make_shared<Hardware::EngynDeviceInfo>();
    // Each part is resolved through the container and not created here, so an installer that
    // replaces one of the defaults above also changes what the device reports.
    device->SetMemoryInfo(c.Resolve<Hardware::IMemoryInfo>());
    device->SetStorageInfo(c.Resolve<Hardware::IStorageInfo>());
    device->SetAppInfo(c.Resolve<Hardware::IAppInfo>());
    device->SetNetworkInfo(c.Resolve<Hardware::INetworkInfo>());
    // Must follow the setters: the log line reads the memory and storage facts from the device.
    LogDevice(device);
    return device;
  });
}
#pragma GCC diagnostic pop

// Read at the next InstallBindings, so it has to be set before scene 0 loads. Boot calls it on
// every start and passes none when there is no back end, so a profile from an earlier boot in the
// same process does not carry over.
void OfflineServicesInstaller::SetDevSignInProfile(std::optional<std::string> path) {
  DevSignInProfile() = std::move(path);
}

// Looks at the current settings' URL and not at who set them. No settings, or settings with an
// empty URL, both mean offline.
bool OfflineServicesInstaller::HasForcedBackend() {
  auto settings = Lanternfold::Network::EnvironmentSettings::Instance();
  return settings && !settings->EnvironmentUrl().empty();
}

// A new module whose types the content names needs its own line here. Boot calls this once per
// process, however many games it boots, so the list must not depend on a run's options.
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
  Ads::RegisterAdsTypes(registry);
  Network::RegisterNetworkTypes(registry);
  Storage::RegisterStorageTypes(registry);
  Hardware::RegisterHardwareTypes(registry);
  Crash::RegisterCrashTypes(registry);
  BackendServices::RegisterBackendServicesTypes(registry);
  AppEvents::RegisterAppEventsTypes(registry);
  Notifications::RegisterNotificationsTypes(registry);
  Locale::RegisterLocaleTypes(registry);
  GameEvent::RegisterGameEventTypes(registry);
  GameLoading::RegisterGameLoadingTypes(registry);
  Tutorial::RegisterTutorialTypes(registry);
  AssetBundlesClient::RegisterAssetBundlesTypes(registry);
  // This is the game's own Terminal namespace, although it stands among the framework's modules;
  // its installer is registered under "game".
  Terminal::RegisterTerminalTypes(registry);
  PushNotifications::RegisterPushTypes(registry);
  Support::RegisterSupportTypes(registry);
  Rating::RegisterRatingTypes(registry);
  Marketing::RegisterMarketingTypes(registry);
  // Its installer asset loads; it binds only when listed, and nothing lists it.
  Lanternfold::Social::RegisterSocialFrameworkTypes(registry);
  RegisterGameTypes(registry);
  // Lets the content hold this installer as an asset, whose two settings the back-end branch
  // reads.
  Engyn::RegisterType<OfflineServicesInstaller>(registry, "game");
}

}  // namespace Mossglyphs
