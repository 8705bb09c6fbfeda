/*
 * Wires the social, invite, duel and event services into the dependency container and starts two
 * of them early. InstallBindings records how services are made; it is handed a binding container,
 * not a resolution container, so the factories run later, when their keys are resolved. Those
 * factories pull their arguments through the resolution container, and some of these are bound
 * here too, so making one service can make others. The installer also binds itself as an
 * IInitializable, and its Initialize makes the share settings at once and leaves the invite
 * manager to a coroutine that goes on a frame later.
 */
#include "game/installers/GameSocialInstaller.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/marketing/IMarketingTracker.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "framework/sign-in/facebook/IFacebook.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/installers/PersistentTemplateCopy.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/multiplayer/MultiplayerTrackingManager.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/shell/ui/GameErrorHandler.hpp"
#include "game/social/FacebookTrackingManager.hpp"
#include "game/social/FriendsTrackingManager.hpp"
#include "game/social/InviteManager.hpp"
#include "game/social/InviteTrackingManager.hpp"
#include "game/social/RankingTrackingManager.hpp"
#include "game/social/ShareConfigProvider.hpp"
#include "game/social/ShareController.hpp"
#include "game/social/SocialConnectionController.hpp"
#include "game/social/SocialUsersManager.hpp"
#include "game/social/ui/FacebookConnectUIFlowHelper.hpp"

std::shared_ptr<SocialConnectionController> GameSocialInstaller::CreateSocialConnectionController(
    Lanternfold::Dependency::IResolutionContainer& c) {
  SocialConnectionController::Dependencies in;
  in.Facebook = c.Resolve<Lanternfold::Facebook::IFacebook>();
  in.CoroutineRunner = c.Resolve<Lanternfold::Utils::ICoroutineRunner>();
  // The error handler is looked up at each login: it belongs to the screens, made after this.
  in.TryShowOfflineError = [] {
    // TryResolve may give null while the screens do not exist yet. The && then stops before the
    // call and the login hears false, meaning no offline error was shown; with a handler, its own
    // answer is passed on.
    auto handler = RootServices::TryResolve<GameErrorHandler>();
    return handler && handler->TryShowOfflineError();
  };
  return std::make_shared<SocialConnectionController>(std::move(in));
}

std::shared_ptr<IFacebookConnectUIFlowHelper> GameSocialInstaller::CreateFacebookUIFlowHelper(
    Lanternfold::Dependency::IResolutionContainer&) {
  // The arguments are the template to copy and the text for the case that it is missing. The
  // container parameter stays unnamed because the copy needs no other service.
  return PersistentTemplateCopy::Make<FacebookConnectUIFlowHelper>(kFacebookUIFlowHelperTemplate,
                                                                   kFacebookUIFlowHelperMissingText);
}

// Three of the services resolved here, the share settings, the social users and the invite
// tracking, are bound by this same installer, so making the controller runs those bindings too.
// The others must be bound elsewhere before the first resolve of IShareController.
std::shared_ptr<ShareController> GameSocialInstaller::CreateShareController(
    Lanternfold::Dependency::IResolutionContainer& c) {
  ShareController::Dependencies in;
  in.ConfigProvider = c.Resolve<IShareConfigProvider>();
  in.PlayerData = c.Resolve<Lanternfold::Base::IPlayerData>();
  in.SocialUserManager = c.Resolve<IGameSocialUserManager>();
  in.NativeUtils = c.Resolve<Lanternfold::Hardware::INativeUtils>();
  in.MarketingTracker = c.Resolve<Lanternfold::Marketing::IMarketingTracker>();
  in.InviteTrackingManager = c.Resolve<IInviteTrackingManager>();
  in.LocalizationManager = c.Resolve<Lanternfold::Locale::ILocalizationManager>();
  // The configuration is reached through the game model and is set only when there is one;
  // otherwise the field keeps its default. The other fields take whatever Resolve returns.
  if (auto game = c.Resolve<GameModel>()) in.Config = game->Config();
  in.Scheduler = c.Resolve<Lanternfold::Utils::IUpdateScheduler>();
  // The achievements are looked up at each invite: their model is made after the social services.
  return std::make_shared<ShareController>(std::move(in));
}

void GameSocialInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  using Lanternfold::Dependency::IResolutionContainer;
  using Lanternfold::ServerSync::IEventTracker;
  // Binding the installer itself is what puts its Initialize among the container's initialisers.
  // shared_from_this needs the installer to be owned by a shared_ptr already; on a plain stack
  // object it throws std::bad_weak_ptr. The cast pointer shares that ownership, so the binding can
  // keep the installer alive after its creator lets go.
  container.Bind<Lanternfold::Dependency::IInitializable>().ToInstance(
      std::static_pointer_cast<Lanternfold::Dependency::IInitializable>(shared_from_this()));
  // The factory returns the concrete class but is bound under the interface, so a resolve of
  // SocialConnectionController itself does not find this binding.
  container.Bind<IGameSocialConnectionController>().ToMethod(
      &GameSocialInstaller::CreateSocialConnectionController);
  container.Bind<IGameSocialUserManager>().ToSingle<SocialUsersManager>();
  container.Bind<IFacebookConnectUIFlowHelper>().ToMethod(&GameSocialInstaller::CreateFacebookUIFlowHelper);
  container.Bind<IShareController>().ToMethod(&GameSocialInstaller::CreateShareController);
  container.Bind<IShareConfigProvider>().ToMethod([](IResolutionContainer& c) {
    auto game = c.Resolve<GameModel>();
    // Without a game model the provider is still made, with a null configuration, so resolving the
    // share settings does not depend on the game model being there.
    return std::make_shared<ShareConfigProvider>(game ? game->Config() : nullptr,
                                                 c.Resolve<Lanternfold::AppEvents::IAppEvents>());
  });
  // The concrete class holds the real binding, and the four interfaces below are lookups that lead
  // back to it. Resolving IInviteManager or IInviteMessageManager therefore reaches the same
  // InviteManager binding; giving an interface its own ToSingle would split the invite state
  // between objects.
  container.Bind<InviteManager>().ToSingle<InviteManager>();
  container.Bind<IInviteManager>().ToLookup<InviteManager>();
  container.Bind<IInviteAttributionManager>().ToLookup<InviteManager>();
  container.Bind<IInviteMessageManager>().ToLookup<InviteManager>();
  container.Bind<IInviteManagerAdmin>().ToLookup<InviteManager>();
  // The share controller takes this service as well, although it is bound further up. The order of
  // the two lines does not matter, since neither factory runs while the bindings are being made.
  container.Bind<IInviteTrackingManager>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<InviteTrackingManager>(c.Resolve<IEventTracker>(),
                                                   c.Resolve<Lanternfold::Base::IPlayerData>());
  });
  container.Bind<IRankingTrackingManager>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<RankingTrackingManager>(c.Resolve<IEventTracker>());
  });
  container.Bind<IFacebookTrackingManager>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<FacebookTrackingManager>(c.Resolve<IEventTracker>());
  });
  // ToSingle names just the class, so no construction arguments are chosen here, unlike the
  // ToMethod bindings above that pass the event tracker by hand.
  container.Bind<IMultiplayerTrackingManager>().ToSingle<MultiplayerTrackingManager>();
  container.Bind<IFriendsTrackingManager>().ToSingle<FriendsTrackingManager>();
  container.Bind<MultiplayerCollectibleAdder>().ToSingle<MultiplayerCollectibleAdder>();
  // The tiles modifier is a second way to the collectible adder bound on the line before, not a
  // second adder.
  container.Bind<ITilesModifier>().ToLookup<MultiplayerCollectibleAdder>();
  container.Bind<TournamentParser>().ToSingle<TournamentParser>();
  container.Bind<EventsTrackingManager>().ToSingle<EventsTrackingManager>();
  // The player's duel and event sections, saved with the player.
  container.Bind<PlayerMultiplayerModel>().ToMethod([](IResolutionContainer& c) {
    return std::make_shared<PlayerMultiplayerModel>(c.Resolve<GameModel>());
  });
  // IPlayerSection is bound three times in this method, once for each of the duel, events and
  // event ranking models. A new player section needs the same pair of lines: its own binding, then
  // a lookup under IPlayerSection.
  container.Bind<IPlayerSection>().ToLookup<PlayerMultiplayerModel>();
  container.Bind<PlayerEventsModel>().ToSingle<PlayerEventsModel>();
  container.Bind<IPlayerSection>().ToLookup<PlayerEventsModel>();
  container.Bind<PlayerEventRankingSection>().ToSingle<PlayerEventRankingSection>();
  container.Bind<IPlayerSection>().ToLookup<PlayerEventRankingSection>();
}

namespace {
// The invite manager waits for the command queue, which is still being made while the
// initialisers run; one frame later everything is made, long before the game's first load.
Engyn::Routine MakeInviteManagerNextFrame() {
  // Hands control back until the next frame. Resolving before this point would ask for the command
  // queue while it is still being made.
  co_yield nullptr;
  // A failure to make the manager is logged here and does not leave the routine, so the rest of
  // the game starts without it. The resolved pointer is dropped on purpose: the resolve is done
  // for its side effect of making the object.
  try {
    (void)RootServices::TryResolve<InviteManager>();
  } catch (const std::exception& e) {
    Lanternfold::Base::Log::e(std::string("The invite manager could not be made: ") + e.what());
  }
}
}  // namespace

// The share settings need no delay and are resolved directly, with the result discarded. The
// invite manager goes through the runner; without a runner the routine is not started, and the
// manager is then made by whichever code resolves it first.
void GameSocialInstaller::Initialize(Lanternfold::Dependency::IResolutionContainer& container) {
  (void)container.Resolve<IShareConfigProvider>();
  if (auto runner = container.Resolve<Lanternfold::Utils::ICoroutineRunner>())
    runner->StartCoroutine(MakeInviteManagerNextFrame());
}
