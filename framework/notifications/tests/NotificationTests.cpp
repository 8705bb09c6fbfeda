// Notifications: the fire delay and its drawn offset, the manager on the app's moments with a
// recording platform side, failing providers, the Android bridge's calls and the installer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/StandaloneContainer.hpp"
#include "framework/notifications/AndroidNotificationServices.hpp"
#include "framework/notifications/DesktopNotificationServices.hpp"
#include "framework/notifications/EmptyNotificationServices.hpp"
#include "framework/notifications/NotificationInstaller.hpp"
#include "framework/notifications/NotificationManager.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace Lanternfold::Notifications {
namespace {

// Resets the class-wide default range after a test changed it.
struct DefaultOffset {
  // Sets a value shared by the whole class, so it reaches every notification created while this
  // object lives, not just those in the same function.
  explicit DefaultOffset(int32_t seconds) { Notification::SetDefaultMaxOffset(seconds); }
  // Goes back to the initial default, not to the value the constructor found. When two of these
  // overlap, the end of the inner one also ends the outer one's setting.
  ~DefaultOffset() { Notification::SetDefaultMaxOffset(Notification::InitialDefaultMaxOffset); }
};

// Builds a notification whose fire delay is exactly `delay`: type None draws no offset. The guard
// ends with the function, so a call leaves the class-wide default at its initial value.
Notification Make(const std::string& title, int64_t delay = 60) {
  DefaultOffset none(0);
  Notification n(delay, Notification::OffsetType::None);
  n.Title = title;
  n.ChannelID = "generic";
  return n;
}

TEST(Notification, FireDelayLiesWithinItsOffsetAndStaysPut) {
  // A fixed seed makes the draws the same on every run, so the checks that depend on random values
  // cannot pass once and fail the next time.
  Utils::RandomUtils::InitState(7);
  {
    // With a maximum of 0 even a Positive offset can only be 0. The block ends before the next
    // check, so the ranges below are drawn with the initial default again.
    DefaultOffset none(0);
    EXPECT_EQ(Notification(3600, Notification::OffsetType::Positive).FireDelay(), 3600);
  }
  EXPECT_EQ(Notification::DefaultMaxOffset(), 7200);
  struct Case {
    Notification::OffsetType type;
    int64_t low, high;
  };
  // The bounds follow from the default of 7200 checked above: Positive reaches 3600 + 7200 =
  // 10800, Negative reaches 3600 - 7200 = -3600, and None stays at 3600.
  for (const auto& c : std::vector<Case>{{Notification::OffsetType::Positive, 3600, 10800},
                                         {Notification::OffsetType::Negative, -3600, 3600},
                                         {Notification::OffsetType::None, 3600, 3600}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    bool moved = false;
    for (int i = 0; i < 50; ++i) {
      Notification n(3600, c.type);
      const int64_t first = n.FireDelay();
      EXPECT_GE(first, c.low);
      EXPECT_LE(first, c.high);
      EXPECT_EQ(n.FireDelay(), first) << "drawn once";
      // A single draw may well be 0, so a change is only looked for across all 50 notifications.
      moved = moved || first != 3600;
      // The setter keeps the drawn offset.
      const int64_t offset = first - 3600;
      // If the first delay was 5000, the offset is 1400, and a new base of 100 must then give 1500
      // rather than a fresh draw.
      n.SetFireDelay(100);
      EXPECT_EQ(n.FireDelay(), 100 + offset);
    }
    EXPECT_EQ(moved, c.type != Notification::OffsetType::None);
  }
}

TEST(Notification, TheOffsetRangeIncludesBothEnds) {
  Utils::RandomUtils::InitState(3);
  // The base delay is 0, so FireDelay is the drawn offset itself and can be compared directly with
  // 0 and 2.
  Notification n(0, Notification::OffsetType::Positive);
  bool zero = false, two = false;
  for (int i = 0; i < 200; ++i) {
    // Has to stay inside the loop. The offset of one notification is drawn once and kept, and the
    // test counts on setting the maximum to get a new draw.
    n.SetMaxOffset(2);
    const int64_t d = n.FireDelay();
    ASSERT_TRUE(d >= 0 && d <= 2) << d;
    zero = zero || d == 0;
    two = two || d == 2;
  }
  EXPECT_TRUE(zero && two);
}

TEST(Notification, ANegativeOffsetPastTheDelayIsScheduledAtOnce) {
  DefaultOffset wide(7200);
  for (int i = 0; i < 20; ++i) {
    Notification n(10, Notification::OffsetType::Negative);
    n.SetMaxOffset(7200);
    // FireDelay itself may be negative; only the scheduled value is cut off at 0. An offset of -50
    // gives -40 and is scheduled at 0, while an offset of -4 gives 6 and is scheduled at 6.
    EXPECT_EQ(n.ScheduledDelay(), std::max<int64_t>(0, n.FireDelay()));
    EXPECT_GE(n.ScheduledDelay(), 0);
  }
  Notification late(10, Notification::OffsetType::Negative);
  late.SetFireDelay(-5);
  // The drawn offset is 0 or less, so whatever was drawn the sum cannot exceed -5. That makes the
  // 0 below certain without knowing the draw.
  EXPECT_EQ(late.FireDelay() <= -5, true);
  EXPECT_EQ(late.ScheduledDelay(), 0);
}

TEST(Notification, TextForm) {
  Notification n = Make("Come back", 90);
  n.Message = "Your daily puzzle waits";
  // The exact spacing is part of the expectation, including the missing blank before the second
  // separator and the double one after the message. The delay can be named because Make draws no
  // offset.
  EXPECT_EQ(n.ToString(),
            "Notification: -- Title: Come back-- Message: Your daily puzzle waits  -- FireDelay: 90 -- "
            "Channel: generic");
}

// The platform side as a phone would hold it: what is pending and what was shown.
class RecordingServices : public Engyn::Object, public INotificationServicesInternal {
 public:
  std::vector<std::string> pending;
  std::vector<std::string> calls;
  std::string failOn;  // a title whose scheduling throws
  std::vector<NotificationChannel> channels;
  int permissionRequests = 0;

  void RequestPermissions() override { ++permissionRequests; }
  bool UserAllows() override { return true; }
  void Schedule(const Notification& n) override {
    // Throws before anything is recorded, so a refused title appears neither in `pending` nor in
    // `calls`.
    if (n.Title == failOn) throw std::runtime_error("no room for " + n.Title);
    // Every test that uses this class checks for duplicates through this line. A repeated title is
    // reported as a failure, yet still recorded, so the later comparisons show it too.
    EXPECT_EQ(std::count(pending.begin(), pending.end(), n.Title), 0) << n.Title << " scheduled twice";
    pending.push_back(n.Title);
    calls.push_back("schedule " + n.Title);
  }
  // Only notes the call. Unlike CancelPending it leaves `pending` alone, because shown
  // notifications are not modelled as a list.
  void ClearReceived() override { calls.push_back("clear"); }
  void CancelPending() override {
    pending.clear();
    calls.push_back("cancel");
  }
  // Copies the entries, since a span does not own what it points to.
  void SetupChannels(std::span<const NotificationChannel> c) override { channels.assign(c.begin(), c.end()); }
};

class ListProvider : public Engyn::Object, public INotificationProvider {
 public:
  std::vector<std::string> titles;
  explicit ListProvider(std::vector<std::string> t) : titles(std::move(t)) {}
  // Builds new notifications on each call, so nothing is carried over from one scheduling round to
  // the next.
  std::vector<Notification> Notifications() override {
    std::vector<Notification> out;
    for (const auto& t : titles) out.push_back(Make(t));
    return out;
  }
};

// Holds the manager through a pointer of its own, so a test can drop it while the services and the
// events live on and can still be inspected.
struct ManagerFixture {
  Engyn::HeadlessHost host;
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<NotificationManager> manager = std::make_shared<NotificationManager>();
  ManagerFixture() {
    manager->SetServices(services);
    manager->SetAppEvents(events);
    // Comes last, so the services and the events are both in place before the manager connects.
    manager->ConnectAppEvents();
  }
};

TEST(NotificationManager, ScheduledOnlyWhileAwayAndNeverTwice) {
  ManagerFixture f;
  f.manager->AddProvider(std::make_shared<ListProvider>(std::vector<std::string>{"a", "b"}));
  f.events->TriggerWillGoBackground();
  EXPECT_EQ(f.services->pending, (std::vector<std::string>{"a", "b"}));
  f.events->RaiseWasCovered();
  EXPECT_TRUE(f.services->pending.empty()) << "covered: withdrawn";
  f.events->TriggerWillGoBackground();
  EXPECT_EQ(f.services->pending, (std::vector<std::string>{"a", "b"}));
  // `pending` still holds both titles here, so the manager has to cancel before it schedules
  // again. Otherwise Schedule would report "a" and "b" as scheduled twice.
  f.events->TriggerWillGoBackground();  // a second pause without a return
  EXPECT_EQ(f.services->pending, (std::vector<std::string>{"a", "b"}));
  // Emptied before each event so that the next comparison covers the calls of that one event.
  f.services->calls.clear();
  f.events->TriggerWasOnBackground();
  EXPECT_EQ(f.services->calls, (std::vector<std::string>{"cancel", "clear"})) << "back: pending and shown go";
  f.services->calls.clear();
  f.events->TriggerApplicationQuit();
  // Quitting counts as going away: the old entries are withdrawn first and the new ones scheduled
  // after, in the provider's order.
  EXPECT_EQ(f.services->calls, (std::vector<std::string>{"cancel", "clear", "schedule a", "schedule b"}));
}

TEST(NotificationManager, RunsAtItsPlaceAmongTheBackgroundActions) {
  ManagerFixture f;
  f.manager->AddProvider(std::make_shared<ListProvider>(std::vector<std::string>{"a"}));
  std::vector<std::string> order;
  f.events->WillGoBackground().Add(
      -25, [&] { order.push_back("send -25 sees " + std::to_string(f.services->pending.size())); });
  f.events->WillGoBackground().Add(
      -100, [&] { order.push_back("track -100 sees " + std::to_string(f.services->pending.size())); });
  f.events->TriggerWillGoBackground();
  // Actions with the higher number run first. The manager has scheduled nothing when -25 runs and
  // has scheduled "a" by the time -100 runs, so its own action runs between the two.
  EXPECT_EQ(order, (std::vector<std::string>{"send -25 sees 0", "track -100 sees 1"}));
}

TEST(NotificationManager, AFailingProviderKeepsWhatItScheduledAndTheNextOneRuns) {
  ManagerFixture f;
  f.services->failOn = "third";
  auto first = std::make_shared<ListProvider>(std::vector<std::string>{"first", "second", "third", "fourth"});
  auto next = std::make_shared<ListProvider>(std::vector<std::string>{"other"});
  f.manager->AddProvider(first);
  f.manager->AddProvider(next);
  f.manager->AddProvider(first);
  EXPECT_EQ(f.manager->Providers().size(), 2u) << "a provider added twice is held once";
  f.events->TriggerWillGoBackground();
  // "third" throws, so "fourth" is never reached, while "first" and "second" stay. The second
  // provider still gets its turn and adds "other".
  EXPECT_EQ(f.services->pending, (std::vector<std::string>{"first", "second", "other"}));
  int exceptions = 0;
  // Adds 1 for each exception entry, as the comparison converts to 0 or 1. The failure must be
  // logged exactly once, not swallowed.
  for (const auto& e : f.host.Log().Entries()) exceptions += e.type == Engyn::LogType::Exception;
  EXPECT_EQ(exceptions, 1);
}

TEST(NotificationManager, GoneManagerLeavesTheAppEvents) {
  ManagerFixture f;
  f.manager->AddProvider(std::make_shared<ListProvider>(std::vector<std::string>{"a"}));
  // Expected to release the last owner. If the events kept the manager alive, or still called into
  // it, the two triggers below would leave calls in the record.
  f.manager.reset();
  f.events->TriggerWillGoBackground();
  f.events->RaiseWasCovered();
  EXPECT_TRUE(f.services->calls.empty());
}

struct AndroidFixture {
  std::shared_ptr<Engyn::FakeJavaBridge> java = std::make_shared<Engyn::FakeJavaBridge>();
  // Set returns the bridge that was in place, which the destructor puts back. `java` must be
  // declared first, because members are initialised in that order.
  std::shared_ptr<Engyn::IJavaBridge> previous = Engyn::JavaBridge::Set(java);
  ~AndroidFixture() { Engyn::JavaBridge::Set(previous); }
};

TEST(AndroidNotificationServices, CallsTheBridgeAndReleasesEverything) {
  AndroidFixture f;
  {
    AndroidNotificationServices services;
    f.java->SetAnswer(AndroidNotificationServices::FullClassName, "userAllows", true);
    f.java->SetAnswer("java.lang.reflect.Array", "newInstance", f.java->NewObject("[Ljava.lang.String;"));
    EXPECT_TRUE(services.UserAllows());
    DefaultOffset none(0);
    Notification n(3600, Notification::OffsetType::None);
    n.Title = "Lives are full";
    n.Message = "Play on";
    n.ChannelID = "hint";
    n.ExtraDataKeys = "Deeplink";
    n.ExtraDataValues = "/newdailygoal";
    services.Schedule(n);
    Notification early(10, Notification::OffsetType::None);
    // A type of None adds no offset, so the fire delay is exactly -20 and the schedule call must
    // carry 0 instead.
    early.SetFireDelay(-20);
    services.Schedule(early);
    const auto schedule = f.java->Arguments("schedule");
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[0], (Engyn::JavaArgs{int32_t{0}, int64_t{3600}, std::string("Lives are full"),
                                            std::string("Play on"), std::string("hint"),
                                            std::string("Deeplink"), std::string("/newdailygoal")}));
    EXPECT_EQ(schedule[1][1], Engyn::JavaValue(int64_t{0})) << "never a negative delay";
    EXPECT_EQ(schedule[1][5], Engyn::JavaValue()) << "no extra data: null";
    services.CancelPending();
    services.ClearReceived();
    EXPECT_EQ(f.java->Calls("cancelPending"), 1);
    EXPECT_EQ(f.java->Calls("clearReceived"), 1);
    const std::vector<NotificationChannel> channels = {{"generic", "General", "News"},
                                                       {"hint", "Hints", "Tips"}};
    services.SetupChannels(channels);
    const auto sets = f.java->Arguments("set");
    // Two channels with three texts each make six calls, ordered by field and not by channel:
    // calls 0 and 1 carry the ids, 2 and 3 the names, 4 and 5 the descriptions. Argument 2 of each
    // call is the stored value.
    ASSERT_EQ(sets.size(), 6u);
    EXPECT_EQ(sets[0][2], Engyn::JavaValue(std::string("generic")));
    EXPECT_EQ(sets[1][2], Engyn::JavaValue(std::string("hint")));
    EXPECT_EQ(sets[3][2], Engyn::JavaValue(std::string("Hints")));
    EXPECT_EQ(sets[5][2], Engyn::JavaValue(std::string("Tips")));
    EXPECT_EQ(f.java->Arguments("setupChannels").size(), 1u);
  }
  // Checked after the block so that the services are already destroyed and whatever they held for
  // their lifetime counts as released.
  EXPECT_EQ(f.java->OpenObjects(), 0);
  EXPECT_EQ(f.java->OpenClasses(), 0);
}

TEST(AndroidNotificationServices, WithoutTheClassNothingIsAllowedOrCalled) {
  AndroidFixture f;
  // Set before the services are created, so the class is unavailable whether they look it up at
  // construction or at first use.
  f.java->SetFailing(AndroidNotificationServices::FullClassName);
  AndroidNotificationServices services;
  EXPECT_FALSE(services.UserAllows());
  services.Schedule(Make("a"));
  services.CancelPending();
  EXPECT_EQ(f.java->Calls("schedule"), 0);
  EXPECT_EQ(f.java->Calls("cancelPending"), 0);
  EXPECT_FALSE(EmptyNotificationServices().UserAllows());
}

Engyn::Ref<NotificationInstaller> MakeInstaller(std::vector<NotificationChannel> channels) {
  auto installer = Engyn::ScriptableObject::Create<NotificationInstaller>();
  installer->Settings.channels = std::move(channels);
  return installer;
}

TEST(NotificationInstaller, RefusesAChannelListWithoutTheGameChannels) {
  Engyn::HeadlessHost host;
  // None of the three lists holds both required ids: the first is empty, the second lacks "hint"
  // and the third lacks "generic".
  for (const auto& channels : std::vector<std::vector<NotificationChannel>>{
           {}, {{"generic", "General", ""}}, {{"hint", "Hints", ""}, {"other", "Other", ""}}}) {
    Dependency::DependencyContainer container;
    try {
      MakeInstaller(channels)->InstallBindings(container);
      // Reached only when nothing was thrown. An exception of another type is not caught here and
      // fails the test by itself.
      ADD_FAILURE() << "installed";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "The notification channels must include \"generic\" and \"hint\".");
    }
  }
}

TEST(NotificationInstaller, BindsThePlatformsServicesAndHandsTheProvidersToTheManager) {
  Engyn::HeadlessHost host;
  Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
  const std::vector<NotificationChannel> channels = {{"generic", "General", "News"},
                                                     {"hint", "Hints", "Tips"}};
  struct Case {
    Engyn::RuntimePlatform platform;
    bool android, desktop;
  };
  for (const auto& c : std::vector<Case>{{Engyn::RuntimePlatform::LinuxPlayer, false, true},
                                         {Engyn::RuntimePlatform::Android, true, false},
                                         {Engyn::RuntimePlatform::IPhonePlayer, false, false}}) {
    SCOPED_TRACE(static_cast<int>(c.platform));
    // A new bridge for each platform, so the count of setupChannels calls at the end belongs to
    // this case alone.
    AndroidFixture java;
    java.java->SetAnswer("java.lang.reflect.Array", "newInstance",
                         java.java->NewObject("[Ljava.lang.String;"));
    Engyn::App::Current().SetPlatform(c.platform);
    auto installer = MakeInstaller(channels);
    auto events = std::make_shared<AppEvents::FakeAppEvents>();
    auto provider = std::make_shared<ListProvider>(std::vector<std::string>{"a"});
    Dependency::DependencyContainer container;
    // Runs before the app events and the provider are bound, so installing must not need them yet.
    // Initialize comes after both bindings and can resolve them.
    installer->InstallBindings(container);
    container.Bind<AppEvents::IAppEvents>().ToInstance(events);
    container.Bind<INotificationProvider>().ToInstance(provider);
    installer->Initialize(container);
    auto services = container.Resolve<INotificationServicesInternal>();
    // On the iPhone platform both checks must be false, so the services there are neither the
    // Android nor the desktop kind.
    EXPECT_EQ(dynamic_cast<AndroidNotificationServices*>(services.get()) != nullptr, c.android);
    EXPECT_EQ(dynamic_cast<DesktopNotificationServices*>(services.get()) != nullptr, c.desktop);
    // Both interfaces must lead to one object. The cast turns the pointer into the same base type,
    // so that like is compared with like.
    EXPECT_EQ(container.Resolve<INotificationServices>().get(),
              static_cast<INotificationServices*>(services.get()));
    auto manager = container.Resolve<NotificationManager>();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->Providers().size(), 1u);
    EXPECT_EQ(manager->Providers()[0], provider);
    EXPECT_EQ(events->WillGoBackground().Count(), 1u) << "connected by the container";
    if (c.android) {
      EXPECT_EQ(java.java->Arguments("setupChannels").size(), 1u);
    }
  }
}

}  // namespace
}  // namespace Lanternfold::Notifications
