/*
 * Puts together the game's object graph in the container: the model with its defaults, the loader
 * under its several interfaces, the player data for framework code, and the feature
 * sub-installers. InstallBindings mostly records how to build things. The static helpers do the
 * work later, when the loader or the configuration parser is resolved: CreateGameLoader registers
 * the saved sections and builds the loader, SetupGameLoader ties it to the command queue, and
 * SetConfigFeatures passes the bound features to the parser.
 */
#include "game/installers/GameInstaller.hpp"

#include <charconv>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/server-sync/ICommandQueue.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/features/IFeature.hpp"
#include "game/installers/AchievementsInstaller.hpp"
#include "game/installers/AdsReminderInstaller.hpp"
#include "game/installers/AvatarSystemInstaller.hpp"
#include "game/installers/DailyPuzzleInstaller.hpp"
#include "game/installers/DictionaryInstaller.hpp"
#include "game/installers/EconomyInstaller.hpp"
#include "game/installers/EventSkinInstaller.hpp"
#include "game/installers/FriendlyMatchManagerInstaller.hpp"
#include "game/installers/FriendsManagerInstaller.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/GameModelInstaller.hpp"
#include "game/installers/GameSocialInstaller.hpp"
#include "game/installers/InGameNotificationInstaller.hpp"
#include "game/installers/InfiniteContentInstaller.hpp"
#include "game/installers/LevelManagerInstaller.hpp"
#include "game/installers/LivesSystemInstaller.hpp"
#include "game/installers/StoreInstaller.hpp"
#include "game/installers/SubscriptionsManagerInstaller.hpp"
#include "game/installers/TournamentPreviewInstaller.hpp"
#include "game/installers/TrackingManagerInstaller.hpp"
#include "game/installers/TriviaFeatureInstaller.hpp"
#include "game/installers/VanityManagerInstaller.hpp"
#include "game/installers/WrennaFeatureInstaller.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/GameLoader.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IGameLoader.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ui/CloseAppView.hpp"
#include "game/shell/ui/GameErrorHandler.hpp"
#include "platform/engyn/core/Reflection.hpp"

using namespace Lanternfold;
using Dependency::IResolutionContainer;

std::string GameInstaller::PlayerDataProvider::Id() const {
  const uint64_t id = _userService ? _userService->UserId() : 0;
  // The largest 64-bit id, 18446744073709551615, has 20 digits, so 24 characters are enough and
  // the error code can be ignored. std::to_chars writes no terminating zero, which is why the
  // string is built from the range up to end.
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, id);
  return std::string(buf, end);
}

std::string GameInstaller::PlayerDataProvider::Name() const {
  return _playerModel ? _playerModel->Name() : std::string();
}

// Reads the stored progression on each call, so a level gained after this provider was made shows
// up without rebinding. Without a player model the level is 0, as the name is empty.
int32_t GameInstaller::PlayerDataProvider::Level() const {
  return _playerModel ? _playerModel->GetLanguagesProgressionData().MaxLevel() : 0;
}

void GameInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The defaults go in first because a later binding of the same type replaces them.
  // GameModelInstaller follows with the model that the loader, the player data and the features
  // resolve.
  container.Install(std::make_shared<GameModelDefaultsInstaller>());
  container.Install(std::make_shared<GameModelInstaller>());
  container.Install(std::make_shared<GameSocialInstaller>());
  // The game's popups in place of the loading installer's default handler.
  container.Bind<GameErrorHandler>().ToSingle<GameErrorHandler>();
  // A lookup rather than a second single binding, so asking for the interface leads to the
  // GameErrorHandler binding and not to another handler.
  container.Bind<GameLoading::IGlobalErrorHandler>().ToLookup<GameErrorHandler>();
  const SettingsData settings = Settings;  // the binding outlives this asset's fields
  // The settings are captured by value, so the lambda holds its own copies of the two resource
  // names and needs nothing from the installer when it runs.
  container.Bind<GameLoader>().ToMethod(
      [settings](IResolutionContainer& c) { return CreateGameLoader(c, settings); });
  // The loader's other roles go through the GameLoader binding. Binding one of them to a class of
  // its own would separate saving or syncing from the object that did the loading.
  container.Bind<IGameLoader>().ToLookup<GameLoader>();
  container.Bind<IGameSaver>().ToLookup<GameLoader>();
  container.Bind<IGameSyncObserver>().ToLookup<GameLoader>();
  container.Bind<IGameSyncDataProvider>().ToLookup<GameLoader>();
  // The loader's second stage: the scheduler and the queue are resolved in this listener, not in
  // CreateGameLoader, so building the loader does not depend on them.
  container.Listen<GameLoader>().Then(&SetupGameLoader);
  container.Listen<Attributes::IAttrObjParser<std::shared_ptr<ConfigModel>>>().Then(
      [](IResolutionContainer& c,
         const std::shared_ptr<Attributes::IAttrObjParser<std::shared_ptr<ConfigModel>>>& p) {
        // The listener is given the parser by its interface. If the bound parser is not a
        // ConfigParser the cast gives null, and SetConfigFeatures then does nothing.
        SetConfigFeatures(c, std::dynamic_pointer_cast<ConfigParser>(p));
      });
  container.Bind<Base::IPlayerData>().ToMethod([](IResolutionContainer& c) {
    // The provider shares ownership of the user service and the player model and asks them on each
    // call; it takes no snapshot of the id, name or level.
    return std::make_shared<PlayerDataProvider>(c.Resolve<Login::IUserService>(), c.Resolve<PlayerModel>());
  });
  container.Bind<GUIControl::UIStackController::ICloseAppView>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<CloseAppView>(c.Resolve<AppEvents::IAppEvents>());
  });
  // Features reach the configuration parser in binding order, so for sub-installers that bind an
  // IFeature the order of these lines carries over to the parser. Keep that in mind when moving or
  // adding one.
  container.Install(std::make_shared<LivesSystemInstaller>());
  container.Install(std::make_shared<EconomyInstaller>());
  container.Install(std::make_shared<StoreInstaller>());
  container.Install(std::make_shared<SubscriptionsManagerInstaller>());
  container.Install(std::make_shared<DictionaryInstaller>());
  container.Install(std::make_shared<TrackingManagerInstaller>());
  container.Install(std::make_shared<AvatarSystemInstaller>());
  container.Install(std::make_shared<AdsReminderInstaller>());
  container.Install(std::make_shared<LevelManagerInstaller>());
  container.Install(std::make_shared<FriendsManagerInstaller>());
  container.Install(std::make_shared<FriendlyMatchManagerInstaller>());
  container.Install(std::make_shared<InGameNotificationInstaller>());
  container.Install(std::make_shared<TournamentPreviewInstaller>());
  container.Install(std::make_shared<VanityManagerInstaller>());
  container.Install(std::make_shared<EventSkinInstaller>());
  container.Install(std::make_shared<WrennaFeatureInstaller>());
  container.Install(std::make_shared<InfiniteContentInstaller>());
  container.Install(std::make_shared<TriviaFeatureInstaller>());
  container.Install(std::make_shared<AchievementsInstaller>());
  container.Install(std::make_shared<DailyPuzzleInstaller>());
}

// Has a side effect besides building the loader: it registers the bound player sections with the
// player model. This comes before the construction, so a loader that is handed out already has a
// player that knows its sections. With no player model, no section is registered.
std::shared_ptr<GameLoader> GameInstaller::CreateGameLoader(IResolutionContainer& c,
                                                            const SettingsData& settings) {
  auto playerParser = c.Resolve<GameLoader::PlayerParser>();
  // The saved sections the features' installers bind; each takes its own place in the save order.
  if (auto player = c.Resolve<PlayerModel>())
    for (const auto& section : c.ResolveList<IPlayerSection>()) player->Sections.Register(section);
  // C++ leaves the order in which these arguments are evaluated open, so the Resolve calls inside
  // the call must not rely on one another's order. The player parser is resolved above and is
  // therefore in place before the sections are collected.
  return std::make_shared<GameLoader>(
      settings.InitialJsonGameResource, settings.InitialJsonConfigVersionResource,
      c.Resolve<GameLoader::GameParser>(), std::move(playerParser), c.Resolve<GameLoader::PlayerSerializer>(),
      c.Resolve<GameModel>(), c.Resolve<Login::ILoginEndpoint>(), c.Resolve<AppEvents::IAppEvents>(),
      c.Resolve<ServerSync::IEventTracker>());
}

void GameInstaller::SetupGameLoader(IResolutionContainer& c, const std::shared_ptr<GameLoader>& loader) {
  if (!loader) return;
  auto queue = c.Resolve<ServerSync::ICommandQueue>();
  // The queue may be null here and is passed on as it is; only the auto-sync hook below needs a
  // real one.
  loader->Setup(c.Resolve<Utils::IUpdateScheduler>(), queue);
  if (queue) {
    // The queue keeps the callback while the loader has been given the queue. Capturing the shared
    // pointer instead would let the callback keep the loader alive and could close an ownership
    // cycle.
    std::weak_ptr<GameLoader> weak = loader;
    queue->SetAutoSync([weak]() -> Attributes::AttrPtr<Attributes::Attr> {
      auto me = weak.lock();
      // Once the loader is gone the callback returns null instead of touching a destroyed object.
      return me ? me->OnAutoSync() : nullptr;
    });
  }
}

void GameInstaller::SetConfigFeatures(IResolutionContainer& c, const std::shared_ptr<ConfigParser>& parser) {
  // The list is resolved at the time of the call, not during InstallBindings, so features bound by
  // sub-installers installed after the listener was added can still be included.
  if (parser) parser->SetFeatures(c.ResolveList<IFeature>());
}

void RegisterGameInstallerTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GameInstaller>(registry, "game");
}
