// The toasts' bindings through the game's installers: one manager and one tracking manager for
// the app, made on their first resolve.
#include <gtest/gtest.h>

#include <memory>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/installers/GameInstaller.hpp"
#include "game/installers/GameServicesInstaller.hpp"
#include "game/installers/GameTypes.hpp"
#include "game/shell/IInGameNotificationTrackingManager.hpp"
#include "game/shell/InGameNotificationTrackingManager.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace Lanternfold;

TEST(InGameNotificationBindings, OneManagerAndOneTrackerForTheApp) {
  // Function-local statics run RegisterGameTypes once per process, so repeating the test does not
  // register the types a second time.
  static Engyn::TypeRegistry registry;
  static bool done = (RegisterGameTypes(registry), true);
  (void)done;
  Engyn::HeadlessHost host;
  Dependency::DependencyContainer container;
  // The test keeps its own pointer to the fake, because the events sent through the resolved
  // manager are read back from this same object.
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  container.Bind<AppEvents::IAppEvents>().ToInstance(std::make_shared<AppEvents::FakeAppEvents>());
  container.Bind<ServerSync::IEventTracker>().ToInstance(tracker);
  Engyn::ScriptableObject::Create<GameInstaller>()->InstallBindings(container);
  Engyn::ScriptableObject::Create<GameServicesInstaller>()->InstallBindings(container);

  // The cast shows which class stands behind the interface, and the second Resolve must return the
  // same pointer, not merely an equal manager.
  auto tracking = container.Resolve<IInGameNotificationTrackingManager>();
  ASSERT_TRUE(dynamic_cast<InGameNotificationTrackingManager*>(tracking.get()));
  EXPECT_EQ(container.Resolve<IInGameNotificationTrackingManager>(), tracking);
  // One click must arrive in the fake as exactly one event. The size is asserted, not just
  // expected, so the test stops before it would index an empty list.
  tracking->TrackNotificationClick(GameNotificationMessage::MessageType::FriendlyMatch);
  ASSERT_EQ(tracker->Events.size(), 1u);
  EXPECT_EQ(tracker->Events[0].Name, "ingamemessage.click");

  // This manager is bound and resolved by its concrete class, so a null check and a repeated
  // Resolve are enough here.
  auto manager = container.Resolve<InGameNotificationManager>();
  ASSERT_TRUE(manager);
  EXPECT_EQ(container.Resolve<InGameNotificationManager>(), manager);
  EXPECT_FALSE(manager->View()) << "no GUI root in this scene: no toast view";
  manager->CheckShowMessage();  // without a view nothing shows, nothing fails
}

}  // namespace
