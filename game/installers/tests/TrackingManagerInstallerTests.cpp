/*
 * Checks that the installer yields a single TrackingManager wired to the player and tracker
 * already in the container. The test binds both, installs, resolves the manager twice, then sends
 * one click and one funnel step through it and reads them back from the fake tracker.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/installers/TrackingManagerInstaller.hpp"
#include "game/model/PlayerModel.hpp"

namespace {

using namespace Lanternfold;

TEST(TrackingManagerInstallerTest, OneManagerOverThePlayerAndTheTracker) {
  Dependency::DependencyContainer container;
  auto player = std::make_shared<PlayerModel>();
  // The language is set before the manager is resolved, and the click event must later carry this
  // same "de".
  player->SetCampaignLanguage("de");
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  container.Bind<PlayerModel>().ToInstance(player);
  container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
  TrackingManagerInstaller installer;
  installer.InstallBindings(container);

  auto manager = container.Resolve<TrackingManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(container.Resolve<TrackingManager>(), manager);
  manager->Screens.TrackClickOfferSideButton();
  manager->TrackFunnelStep(FunnelStep::TITLE_SCREEN);
  // The two calls land in separate lists, one entry in Events and one in Funnels, so neither may
  // be counted in the other.
  ASSERT_EQ(tracker->Events.size(), 1u);
  EXPECT_EQ(tracker->Events[0].Data->GetValue("language")->ToString(), "de") << "initialised once resolved";
  ASSERT_EQ(tracker->Funnels.size(), 1u);
  EXPECT_EQ(tracker->Funnels[0].Step, "00000_TITLE_SCREEN");
}

}  // namespace
