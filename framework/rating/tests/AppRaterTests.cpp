// The app rater on a fake clock, with a scripted alert answering the chosen button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/rating/AppRater.hpp"
#include "framework/rating/DefaultAppRaterGUI.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Rating;
using Keys = AppRater::Keys;

// Both version methods return Build, so changing that one string plays an app update.
class App : public Hardware::IAppInfo {
 public:
  std::string Build = "100";
  std::string SeedId() override { return ""; }
  std::string Id() override { return "com.moss.glyphs"; }
  std::string StoreId() override { return ""; }
  std::string Version() override { return Build; }
  std::string ShortVersion() override { return Build; }
  std::string Language() override { return "en"; }
  std::string Country() override { return "GB"; }
};

// Reachable by default, so connectivity blocks a prompt only in a test that changes Status.
class Network : public Hardware::INetworkInfo {
 public:
  Hardware::INetworkInfoStatus Status = Hardware::INetworkInfoStatus::ReachableViaWiFi;
  Hardware::INetworkInfoStatus Connectivity() override { return Status; }
  std::optional<std::string> Proxy() override { return std::nullopt; }
  std::optional<std::string> IpAddress() override { return std::nullopt; }
};

// The native dialog is used only when Supports is true and the GUI was also built with its native
// flag.
class ReviewUtils : public Hardware::FakeNativeUtils {
 public:
  bool Supports = false;
  int DialogCalls = 0;
  bool SupportsReviewDialog() override { return Supports; }
  void DisplayReviewDialog() override { ++DialogCalls; }
};

// A complete rater with fake surroundings. Members are initialized in declaration order, so the
// fake clock is in place before the rater and the other fakes are made.
struct World {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  // Set hands back the clock it replaces, kept here for the destructor to restore.
  std::shared_ptr<Engyn::IClock> previous = Engyn::Clock::Set(clock);
  std::shared_ptr<Attributes::FakeAttrStorage> storage = std::make_shared<Attributes::FakeAttrStorage>();
  std::shared_ptr<App> app = std::make_shared<App>();
  std::shared_ptr<Network> network = std::make_shared<Network>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Alert::FakeAlertView> alert = std::make_shared<Alert::FakeAlertView>();
  std::shared_ptr<ReviewUtils> utils = std::make_shared<ReviewUtils>();
  std::shared_ptr<DefaultAppRaterGUI> gui;
  std::shared_ptr<AppRater> rater = std::make_shared<AppRater>();
  int level = 20;

  explicit World(bool nativeDialog = false) {
    device->App = app;
    device->Network = network;
    gui = std::make_shared<DefaultAppRaterGUI>(utils, alert, nativeDialog);
    Start();
  }
  // The rater is disposed while the fake clock is still set; afterwards the next test finds the
  // global clock as it was.
  ~World() {
    rater->Dispose();
    Engyn::Clock::Set(previous);
  }
  // A copy would restore the global clock a second time, and the level callback would still point
  // at the first World.
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Same order as injection: everything is set before Init, which reads the storage and the app
  // version.
  void Start() {
    rater = std::make_shared<AppRater>();
    rater->SetDeviceInfo(device);
    rater->SetStorage(storage);
    rater->SetAppEvents(events);
    rater->SetGUI(gui);
    rater->SetGetUserLevel([this] { return level; });
    rater->Init();
  }
  // The clock advances in seconds, so 0.5 days are 43200.
  void Days(double days) { clock->Advance(days * 86400.0); }
  void Returns(int n) {
    for (int i = 0; i < n; ++i) events->TriggerWasOnBackground();
  }
  // Alerts are shown by clones, yet the original fake's list contains them, so this counts the
  // questions of the whole test.
  size_t Prompts() const { return alert->Shown().size(); }
  // Presses a button on the latest alert: 0 is "Ok", 1 "Cancel", 2 "Later". At least one alert
  // must have been shown.
  void Answer(int button) { alert->Shown().back()->Press(button); }
  // Reads the storage and not the rater's memory, so a passing check also proves that the change
  // was saved. A missing record makes at() throw.
  int64_t Stored(const char* key) const {
    auto dic = storage->Values.at(AppRater::StorageKey)->AsDic();
    return dic->Get(key)->AsValue()->ToLong();
  }
  bool StoredFlag(const char* key) const {
    return storage->Values.at(AppRater::StorageKey)->AsDic()->Get(key)->AsValue()->ToBool();
  }
};

// The current time on the fake clock; take it before advancing when a test needs an earlier
// moment.
int64_t StartTime() {
  return Utils::TimeUtils::Timestamp();
}

// Compares the whole text, so the order of the keys is fixed too. Both dates start at the present
// and the counters at 0.
TEST(AppRater, FirstStartSavesTheFirstUseRecord) {
  World w;
  const int64_t now = StartTime();
  EXPECT_EQ(w.storage->Text(AppRater::StorageKey),
            "{CurrentVersion = 100, firstUseDate = " + std::to_string(now) +
                ", usesUntilPrompt = 0, eventsUntilPrompt = 0, ratedCurrentVersion = False, ratedAnyVersion "
                "= False, "
                "declineToRate = False, reminderRequestDate = 0, promptsLastDay = 0, dateStartLastDay = " +
                std::to_string(now) + "}");
}

// Lifts one obstacle at a time. The count goes 19, 24, 25 (level 19), 26 and 27 (offline), and the
// 28th return prompts on day 30.1. An Unknown network status counts as offline.
TEST(AppRater, PromptsOnlyOnceUsesDaysLevelAndNetworkAllow) {
  World w;
  w.Returns(19);
  EXPECT_EQ(w.Prompts(), 0u);
  w.Days(29.9);
  w.Returns(5);
  EXPECT_EQ(w.Prompts(), 0u) << "before day 30";
  w.Days(0.2);
  w.level = 19;
  w.Returns(1);
  EXPECT_EQ(w.Prompts(), 0u) << "below level 20";
  w.level = 20;
  w.network->Status = Hardware::INetworkInfoStatus::NotReachable;
  w.Returns(1);
  w.network->Status = Hardware::INetworkInfoStatus::Unknown;
  w.Returns(1);
  EXPECT_EQ(w.Prompts(), 0u) << "offline";
  EXPECT_EQ(w.Stored(Keys::UsesUntilPrompt), 27) << "offline returns still count";
  w.network->Status = Hardware::INetworkInfoStatus::ReachableViaWWAN;
  w.Returns(1);
  ASSERT_EQ(w.Prompts(), 1u);
  const auto& shown = *w.alert->Shown().back();
  EXPECT_EQ(shown.Title, "Rate this app");
  EXPECT_EQ(shown.Message, "Help us rating this app");
  EXPECT_EQ(shown.Buttons, (std::vector<std::string>{"Ok", "Cancel", "Later"}));
  EXPECT_EQ(w.Stored(Keys::PromptsLastDay), 1);
}

// Level 1 would fail the goal of 20, so the prompt shows that an empty callback drops the level
// condition.
TEST(AppRater, WithoutALevelCallbackTheLevelIsNotAsked) {
  World w;
  w.rater->SetGetUserLevel({});
  w.level = 1;
  w.Days(30);
  w.Returns(20);
  EXPECT_EQ(w.Prompts(), 1u);
}

// Starts each test with one unanswered question on screen. It appears at exactly 30 days and 20
// uses, so both limits are inclusive.
struct Ready : ::testing::Test {
  World w;
  void SetUp() override {
    w.Days(30);
    w.Returns(19);
    w.Returns(1);
    ASSERT_EQ(w.Prompts(), 1u);
  }
};

// The wait runs from the answer: 0.99 days is too early, 0.99 + 0.02 = 1.01 days is enough.
TEST_F(Ready, LaterWaitsADay) {
  const int64_t asked = StartTime();
  w.Answer(2);
  EXPECT_EQ(w.Stored(Keys::ReminderRequestDate), asked);
  w.Days(0.99);
  w.Returns(3);
  EXPECT_EQ(w.Prompts(), 1u);
  w.Days(0.02);
  w.Returns(1);
  EXPECT_EQ(w.Prompts(), 2u);
}

// The decline outlasts 100 days but belongs to one version's record.
TEST_F(Ready, DeclineStopsThisVersionAndANewVersionStartsAgain) {
  w.Answer(1);
  EXPECT_TRUE(w.StoredFlag(Keys::DeclineToRate));
  w.Days(100);
  w.Returns(5);
  EXPECT_EQ(w.Prompts(), 1u);
  // The rater is not started again here: the next return itself notices the new version, begins a
  // fresh record and is its first use. The first-use date is then the present, so no prompt
  // follows.
  w.app->Build = "101";
  w.Returns(1);
  EXPECT_FALSE(w.StoredFlag(Keys::DeclineToRate));
  EXPECT_EQ(w.Stored(Keys::UsesUntilPrompt), 1);
  EXPECT_EQ(w.Stored(Keys::EventsUntilPrompt), 0);
  EXPECT_EQ(w.Stored(Keys::FirstUseDate), StartTime());
  EXPECT_EQ(w.Prompts(), 1u);
}

// With the native dialog off, accepting opens the review page once and tells the listener once.
// Both rated flags are set, and 40 more days with 30 returns bring no new question.
TEST_F(Ready, AcceptOpensTheReviewAndStopsThePrompts) {
  int results = 0;
  w.rater->AddOnRequestResultAction([&results] { ++results; });
  w.Answer(0);
  EXPECT_EQ(w.utils->OpenReviewCalls, 1);
  EXPECT_TRUE(w.StoredFlag(Keys::RatedCurrentVersion));
  EXPECT_TRUE(w.StoredFlag(Keys::RatedAnyVersion));
  EXPECT_EQ(results, 1);
  w.Days(40);
  w.Returns(30);
  EXPECT_EQ(w.Prompts(), 1u);
}

// An index outside 0 to 2 must neither decline nor set a reminder.
TEST_F(Ready, AnotherButtonIndexReportsNothing) {
  w.Answer(5);
  EXPECT_FALSE(w.StoredFlag(Keys::DeclineToRate));
  EXPECT_EQ(w.Stored(Keys::ReminderRequestDate), 0);
}

TEST(AppRater, MaxPromptsPerDayHoldsWithinTheWindow) {
  World w;
  w.rater->MaxPromptsPerDay = 1;
  // Removes the wait after "Later", so only the daily cap can hold back the next question.
  w.rater->DaysBeforeReminding = 0;
  w.Days(30);
  w.Returns(20);
  ASSERT_EQ(w.Prompts(), 1u);
  w.Answer(2);
  // The window started at the first check more than a day after the first start.
  w.Days(0.5);
  // Half a day into the window the count is 1 and the cap is 1, so nothing is shown. At 0.5 + 0.51
  // = 1.01 days a new window opens, the count restarts and one more prompt fits.
  w.Returns(3);
  EXPECT_EQ(w.Prompts(), 1u);
  w.Days(0.51);
  w.Returns(1);
  EXPECT_EQ(w.Prompts(), 2u);
  w.Answer(2);
  w.Returns(1);
  EXPECT_EQ(w.Prompts(), 2u);
}

// The 25 returns leave the count at 0 because background handling is off; the 20 direct calls
// supply the uses instead.
TEST(AppRater, EventsCountAndANegativeEventGoalAlwaysHolds) {
  World w;
  w.rater->PromptAfterBackground = false;
  w.Returns(25);
  EXPECT_EQ(w.Stored(Keys::UsesUntilPrompt), 0);
  for (int i = 0; i < 20; ++i) w.rater->IncrementUsesCounts(false);
  w.Days(30);
  // All conditions hold already, yet false only counts the event; the next call, with true,
  // prompts.
  w.rater->IncrementEventCounts(false);
  EXPECT_EQ(w.Prompts(), 0u);
  w.rater->IncrementEventCounts(true);
  EXPECT_EQ(w.Prompts(), 1u);
  EXPECT_EQ(w.Stored(Keys::EventsUntilPrompt), 2);
  // Two events are stored, so a goal of 3 fails while the other conditions still hold.
  w.rater->EventsUntilPrompt = 3;
  EXPECT_FALSE(w.rater->RatingConditionsHaveBeenMet());
}

// ShowRateView checks no conditions, so it works on the first day with no uses. The GUI accepts
// during Show, which opens the dialog without an alert, and the prompt is still counted.
TEST(AppRater, NativeDialogAcceptsAtOnce) {
  World w(true);
  w.utils->Supports = true;
  w.rater->ShowRateView();
  EXPECT_EQ(w.Prompts(), 0u);
  EXPECT_EQ(w.utils->DialogCalls, 1);
  EXPECT_TRUE(w.StoredFlag(Keys::RatedCurrentVersion));
  EXPECT_EQ(w.Stored(Keys::PromptsLastDay), 1);
}

// Without an alert to clone, Show returns false, and without a GUI there is nothing to call;
// neither may use up the daily cap.
TEST(AppRater, AGuiThatCannotShowCountsNoPrompt) {
  World w;
  w.gui = std::make_shared<DefaultAppRaterGUI>(w.utils, nullptr, false);
  w.rater->SetGUI(w.gui);
  w.rater->ShowRateView();
  EXPECT_EQ(w.Stored(Keys::PromptsLastDay), 0);
  w.rater->SetGUI(nullptr);
  w.rater->ShowRateView();
  EXPECT_EQ(w.Stored(Keys::PromptsLastDay), 0);
}

// A reset keeps the version but sets both dates to 0, unlike a first start, which sets them to the
// present. The level is asked from the callback while the text is built.
TEST(AppRater, ToStringHasThePartsForm) {
  World w;
  w.level = 7;
  w.rater->ResetStatistics();
  EXPECT_EQ(
      w.rater->ToString(),
      "Config:\n[UsesUntilPrompt=20, EventsUntilPrompt=-1, DaysUntilPrompt=30, DaysBeforeReminding=1, "
      "UserLevelUntilPrompt=20, CurrentUserLevel=7, MaxPromptsPerDay=-1, AnyVersionRateIsValid=False]\n"
      "Statistics:\n[{CurrentVersion = 100, firstUseDate = 0, usesUntilPrompt = 0, eventsUntilPrompt = 0, "
      "ratedCurrentVersion = False, ratedAnyVersion = False, declineToRate = False, reminderRequestDate = 0, "
      "promptsLastDay = 0, dateStartLastDay = 0}]");
}

TEST(AppRater, RemoveKeysClearsTheRecord) {
  World w;
  // An entry directly under a key's name, outside the record, has to disappear as well.
  w.storage->Values[Keys::PromptsLastDay] = Attributes::MakeAttr<Attributes::AttrDic>();
  w.rater->RemoveKeys();
  EXPECT_TRUE(w.storage->Values.empty());
}

// A damaged record: the stored data never throws, wrong kinds take their first-use values.
TEST(AppRater, ADamagedRecordIsMended) {
  struct Case {
    const char* stored;
    const char* key;
    bool isNow;  // else 2: two returns counted on the mended field
  };
  // The first two are not dictionaries at all; the others hold a field of the wrong kind or lack
  // fields. A mended counter starts at 0, so two returns make it 2; a mended date becomes the
  // present.
  const Case cases[] = {
      {"[1, 2]", Keys::UsesUntilPrompt, false},
      {"\"text\"", Keys::FirstUseDate, true},
      {"{\"CurrentVersion\": \"100\", \"usesUntilPrompt\": \"many\", \"firstUseDate\": 5}",
       Keys::UsesUntilPrompt, false},
      {"{\"CurrentVersion\": \"100\", \"firstUseDate\": [1], \"usesUntilPrompt\": 4}", Keys::FirstUseDate,
       true},
      {"{\"CurrentVersion\": \"100\", \"dateStartLastDay\": true}", Keys::DateStartLastDay, true},
  };
  for (const Case& c : cases) {
    World w;
    Attributes::JsonAttrParser json;
    // World has already saved a good record, so this replaces it and Init has to run again to load
    // the damaged one.
    w.storage->Values[AppRater::StorageKey] = json.ParseString(std::string(c.stored));
    EXPECT_NO_THROW(w.rater->Init()) << c.stored;
    EXPECT_NO_THROW(w.Returns(2)) << c.stored;
    // The clock has not moved since Init, so the present still equals the time used for mending.
    EXPECT_EQ(w.Stored(c.key), c.isNow ? StartTime() : 2) << c.stored;
  }
}

// The number 1 is not taken as true. The other values meet their goals, with 30 uses against 20
// and a first use long past, so only the decline could have blocked the prompt.
TEST(AppRater, ADeclineOfTheWrongKindReadsAsNotDeclined) {
  World w;
  Attributes::JsonAttrParser json;
  w.storage->Values[AppRater::StorageKey] = json.ParseString(std::string(
      "{\"CurrentVersion\": \"100\", \"firstUseDate\": 1, \"usesUntilPrompt\": 30, \"declineToRate\": 1}"));
  w.rater->Init();
  EXPECT_TRUE(w.rater->RatingConditionsHaveBeenMet());
  EXPECT_FALSE(w.StoredFlag(Keys::DeclineToRate));
}

}  // namespace
