/*
 * Runs the two installers against a fresh DependencyContainer in each test and checks what the
 * container then hands out. The first test asks only which keys are bound; the others resolve
 * services and compare pointers to show that repeated resolves share one instance. Tests that
 * drive behaviour bind fakes and a GameModel before installing, then resolve a service, trigger it
 * and read the effect back from the fake they kept. No state passes between tests, since each
 * builds its own container and fakes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/marketing/FakeMarketingTracker.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/board/ITilesModifier.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventRankingSection.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/TournamentParser.hpp"
#include "game/events/TournamentPreviewController.hpp"
#include "game/installers/GameSocialInstaller.hpp"
#include "game/installers/TournamentPreviewInstaller.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/modes/duel/MultiplayerCollectibleAdder.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/social/EmptyGameSocialUserManager.hpp"
#include "game/social/FacebookTrackingManager.hpp"
#include "game/social/FriendsTrackingManager.hpp"
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "game/social/IInviteManager.hpp"
#include "game/social/IInviteTrackingManager.hpp"
#include "game/social/IShareConfigProvider.hpp"
#include "game/social/InviteManager.hpp"
#include "game/social/RankingTrackingManager.hpp"
#include "game/social/ShareController.hpp"

namespace {

using namespace Lanternfold;

// Every service the installer promises is bound, each under its own key.
TEST(GameSocialInstallerTest, EveryRowIsBound) {
  // Nothing is bound here except by the installer, so a true row can't come from the test's own
  // setup. HasBinding is enough for that question, and the services' dependencies, such as
  // GameModel, need not be supplied.
  Dependency::DependencyContainer container;
  std::make_shared<GameSocialInstaller>()->InstallBindings(container);
  const std::pair<const char*, bool> rows[] = {
      {"IInitializable", container.HasBinding<Dependency::IInitializable>()},
      {"IGameSocialConnectionController", container.HasBinding<IGameSocialConnectionController>()},
      {"IGameSocialUserManager", container.HasBinding<IGameSocialUserManager>()},
      {"IFacebookConnectUIFlowHelper", container.HasBinding<IFacebookConnectUIFlowHelper>()},
      {"IShareController", container.HasBinding<IShareController>()},
      {"IShareConfigProvider", container.HasBinding<IShareConfigProvider>()},
      {"InviteManager", container.HasBinding<InviteManager>()},
      {"IInviteManager", container.HasBinding<IInviteManager>()},
      {"IInviteAttributionManager", container.HasBinding<IInviteAttributionManager>()},
      {"IInviteMessageManager", container.HasBinding<IInviteMessageManager>()},
      {"IInviteManagerAdmin", container.HasBinding<IInviteManagerAdmin>()},
      {"IInviteTrackingManager", container.HasBinding<IInviteTrackingManager>()},
      {"IRankingTrackingManager", container.HasBinding<IRankingTrackingManager>()},
      {"IFacebookTrackingManager", container.HasBinding<IFacebookTrackingManager>()},
      {"IMultiplayerTrackingManager", container.HasBinding<IMultiplayerTrackingManager>()},
      {"IFriendsTrackingManager", container.HasBinding<IFriendsTrackingManager>()},
      {"MultiplayerCollectibleAdder", container.HasBinding<MultiplayerCollectibleAdder>()},
      {"ITilesModifier", container.HasBinding<ITilesModifier>()},
      {"TournamentParser", container.HasBinding<TournamentParser>()},
      {"EventsTrackingManager", container.HasBinding<EventsTrackingManager>()},
  };
  // EXPECT rather than ASSERT lets the loop go on after a failure, so one run names every unbound
  // key. The name is streamed because the bare bool would not tell which row failed.
  for (const auto& [name, bound] : rows) EXPECT_TRUE(bound) << name;
}

TEST(GameSocialInstallerTest, TheEventsSectionsAndTrackingAreBoundOnce) {
  Dependency::DependencyContainer container;
  auto game = std::make_shared<GameModel>();
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  // The test keeps its own pointers to the model and the tracker. The later checks depend on that:
  // they compare the sections' Game() with this exact object and read the events from this exact
  // fake.
  container.Bind<GameModel>().ToInstance(game);
  container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
  std::make_shared<GameSocialInstaller>()->InstallBindings(container);

  auto records = container.Resolve<PlayerEventsModel>();
  auto ranking = container.Resolve<PlayerEventRankingSection>();
  // Both pointers are dereferenced just below, so a null one has to end the test here.
  ASSERT_TRUE(records && ranking);
  EXPECT_EQ(records->Game(), game) << "the game model injected";
  EXPECT_EQ(ranking->Game(), game);
  // The duel state's section is the installer's first; the events' two follow it.
  auto sections = container.ResolveList<IPlayerSection>();
  // The size check must be fatal because the next lines index 0 to 2. It also catches a section
  // bound twice, which would give 4.
  ASSERT_EQ(sections.size(), 3u);
  // Both sides are compared as IPlayerSection pointers, since a base part may sit at a different
  // address from its whole object. Equality means the list and the concrete key lead to one
  // object: a second PlayerMultiplayerModel would have another address while the list still holds
  // the first. The index pins the order as well, so rearranging the installer's section bindings
  // fails here.
  EXPECT_EQ(sections[0].get(),
            static_cast<IPlayerSection*>(container.Resolve<PlayerMultiplayerModel>().get()));
  EXPECT_EQ(sections[1].get(), static_cast<IPlayerSection*>(records.get()));
  EXPECT_EQ(sections[2].get(), static_cast<IPlayerSection*>(ranking.get()));

  auto tracking = container.Resolve<EventsTrackingManager>();
  ASSERT_TRUE(tracking);
  EXPECT_EQ(container.Resolve<EventsTrackingManager>(), tracking);
  auto tournaments = container.Resolve<TournamentParser>();
  ASSERT_TRUE(tournaments);
  EXPECT_EQ(container.Resolve<TournamentParser>(), tournaments) << "one reader of the tournaments";
  // The call goes through the resolved manager but is read from the fake, which shows the bound
  // IEventTracker was injected. A count of exactly 1 also means that resolving the services above
  // sent no event of its own.
  tracking->TrackEventsStart();
  ASSERT_EQ(tracker->Events.size(), 1u);
  EXPECT_EQ(tracker->Events[0].Name, "events.start");
}

TEST(GameSocialInstallerTest, OneShareControllerOverTheShareSettingsReadAtGameLoad) {
  Dependency::DependencyContainer container;
  auto game = std::make_shared<GameModel>();
  auto appEvents = std::make_shared<AppEvents::FakeAppEvents>();
  auto tracker = std::make_shared<Marketing::FakeMarketingTracker>();
  container.Bind<GameModel>().ToInstance(game);
  container.Bind<AppEvents::IAppEvents>().ToInstance(appEvents);
  container.Bind<Marketing::IMarketingTracker>().ToInstance(tracker);
  // Bound ahead of the install, so the installer meets a container that already holds this key;
  // the first test shows the key is also bound when the container starts empty.
  container.Bind<IGameSocialUserManager>().ToInstance(std::make_shared<EmptyGameSocialUserManager>());
  container.Bind<ServerSync::IEventTracker>().ToInstance(std::make_shared<ServerSync::FakeEventTracker>());
  std::make_shared<GameSocialInstaller>()->InstallBindings(container);

  auto config = container.Resolve<IShareConfigProvider>();
  ASSERT_TRUE(config);
  EXPECT_EQ(container.Resolve<IShareConfigProvider>(), config);
  int loads = 0;
  // The config is resolved and subscribed to before the trigger, because the counter can only
  // record a load that is announced afterwards. The lambda holds loads by reference; loads is
  // declared first and therefore outlives the subscription handle.
  auto loaded = config->Loaded().Subscribe([&] { ++loads; });
  appEvents->TriggerGameWasLoaded();
  // Exactly one: 0 would mean the config never reacted to the app event, 2 that one load was
  // announced twice.
  EXPECT_EQ(loads, 1) << "the settings hear the game load";

  auto share = container.Resolve<IShareController>();
  // The cast gives null both for a missing binding and for another implementation of the
  // interface, so this single check covers the two cases before share is used.
  ASSERT_TRUE(std::dynamic_pointer_cast<ShareController>(share));
  EXPECT_EQ(container.Resolve<IShareController>(), share) << "one share at a time needs one controller";
  // Sharing has to reach the fake marketing tracker bound above; its request list goes to 1 only
  // if the controller was given that instance.
  share->Share(ShareType::ALL);
  EXPECT_EQ(tracker->LinkRequests.size(), 1u) << "the bound tracker is asked for the link";
  EXPECT_EQ(container.Resolve<IInviteTrackingManager>(), container.Resolve<IInviteTrackingManager>());
}

TEST(TournamentPreviewInstallerTest, OneEmptyPreviewListForTheApp) {
  Dependency::DependencyContainer container;
  // This installer runs on an empty container, and the controller resolves without a game model,
  // tracker or other binding from the test.
  TournamentPreviewInstaller().InstallBindings(container);
  auto previews = container.Resolve<TournamentPreviewController>();
  ASSERT_TRUE(previews);
  EXPECT_TRUE(previews->Previews().empty());
  // The first pointer is still held, so a newly built controller could not reuse its address and
  // pass as the same one.
  EXPECT_EQ(container.Resolve<TournamentPreviewController>(), previews);
}

}  // namespace
