// The piggy bank's data: its configuration, the bank, its save section, its weekly windows and
// its manager, over fakes and a pinned local clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/purchase/testing/FakePurchaseService.hpp"
#include "framework/purchase/testing/FakeReceiptValidator.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/IWordValidator.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/modes/campaign/ClassicGameModeManager.hpp"
#include "game/store/GameStorePurchaseHandler.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/IPiggyBankTrackingManager.hpp"
#include "game/store/PiggyBank.hpp"
#include "game/store/PiggyBankManager.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/PiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/StoreParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/CountingAllocator.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

using namespace Lanternfold;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

namespace {

// Tests the piggy bank from its configuration up to its manager: globals become a model, a bank
// clamps its content, the storage keeps content, sessions and popup times, the schedule opens
// weekly windows, and the manager turns played words into gold that a purchase or a free turn pays
// out. The manager tests share a fixture of fakes whose outcomes the test raises by hand. The
// manager builds its bank when the game is loaded, so tests raise that event before they fill one.
// Where the date matters, the clock is pinned.
AttrPtr<Attributes::Attr> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text);
}

// 2026-01-05 is a Monday; the zone is pinned to UTC so local time is the clock's.
int64_t LocalTicks(int year, int month, int day, int hour, int minute, int second) {
  return Utils::DateTime(year, month, day, hour, minute, second).Ticks();
}

// The fake clock is declared first because members are built in declaration order and the scoped
// clock is built from it.
struct PinnedClock {
  std::shared_ptr<Engyn::FakeClock> fake = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scoped{fake};
  Utils::ScopedLocalOffset zone{0};
  void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    fake->SetUtcTicks(LocalTicks(year, month, day, hour, minute, second));
  }
};

// Expected numbers below rest on these: 1000 gold at most, sold from 300, every third bank free,
// and a window on Monday from 72000 s (20:00) for 7200 s (until 22:00).
const char* kGlobals = R"({"enabled": true, "minimum_level": 8, "minimum_version": "1.2",
  "fill_word_multiplier": 1.5, "fill_max_amount": {"gold": 1000}, "fill_min_purchase_amount": {"gold": 300},
  "store_item_id": "piggy", "schedule": [{"start_week_day": "mon", "start_time": 72000, "duration": 7200}],
  "auto_popup_min_daily_session": 2, "auto_popup_cooldown_seconds": 3600, "free_bank_every_emptied_amount": 3})";

std::shared_ptr<PiggyBankModel> Model(const std::string& globals = kGlobals) {
  auto model = std::make_shared<PiggyBankModel>();
  model->Init(Json(globals)->AsDic());
  return model;
}

// The globals with one key replaced.
std::string With(const std::string& key, const std::string& value) {
  // Parsed anew on each call, so one test's change never reaches another. The value is itself
  // JSON: a string has to bring its own quotes, as the version cases do.
  auto dic = Json(kGlobals)->AsDic();
  dic->Set(key, Json(value));
  return Attributes::JsonAttrSerializer().SerializeString(dic);
}

// Receives the gold of emptied banks; the pool is public so that the fixture can read the balance.
class Wallet : public Engyn::Object, public IPlayerResources {
 public:
  ResourcePool& Resources() override { return Pool; }
  ResourcePool Pool;
};

class Player : public Engyn::Object, public Base::IPlayerData {
 public:
  std::string Id() const override { return "p"; }
  std::string Name() const override { return "p"; }
  int32_t Level() const override { return LevelNow; }
  double LevelProgress() const override { return 0; }
  // Above the configured minimum of 8, so the level does not hold the manager back unless a test
  // lowers it.
  int32_t LevelNow = 10;
};

class AppInfo : public Engyn::Object, public Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return ""; }
  std::string StoreId() override { return ""; }
  std::string Version() override { return ShortVersionNow; }
  std::string ShortVersion() override { return ShortVersionNow; }
  std::string Language() override { return "en"; }
  std::string Country() override { return ""; }
  // Equal to the configured minimum version, so the manager is active by default.
  std::string ShortVersionNow = "1.2";
};

// Starting a purchase only records the product and its source. No outcome follows by itself: the
// test raises Success, Cancel or Failure, which lets it choose the moment and repeat it.
class Purchases : public Engyn::Object, public IGameStorePurchaseHandler {
 public:
  OutcomeEvent& OnPurchaseSuccess() override { return Success; }
  OutcomeEvent& OnPurchaseCancel() override { return Cancel; }
  OutcomeEvent& OnPurchaseFailure() override { return Failure; }
  void StartPurchase(const std::string& productId, GameStoreTrackingSource source,
                     Base::ErrorDelegate) override {
    Started.push_back(productId);
    Sources.push_back(source);
  }
  OutcomeEvent Success, Cancel, Failure;
  std::vector<std::string> Started;
  std::vector<GameStoreTrackingSource> Sources;
};

class Tracking : public Engyn::Object, public IPiggyBankTrackingManager {
 public:
  void TrackOpenPiggyBankUI(const std::string&) override {}
  void TrackPiggyBankCleared(const ResourcePool&, const std::string&, bool) override {}
  // The one tracking call that is kept, in order, so a test can compare the reported amounts with
  // what the bank really took.
  void TrackPiggyBankContribution(int64_t amount) override { Contributions.push_back(amount); }
  std::vector<int64_t> Contributions;
};

class Saver : public Engyn::Object, public IGameSaver {
 public:
  // Counts full saves; local saves and deletions are ignored.
  void SaveGame() override { ++Saves; }
  void SaveLocalGame() override {}
  void DeleteLocalGame() override {}
  int Saves = 0;
};

class Words : public IWordValidationLevelData {
 public:
  Words(int32_t inBoard, int32_t inBonus) : _inBoard(inBoard), _inBonus(inBonus) {}
  int32_t GetValidatedWordsWithResult(WordValidationResult result) const override {
    if (result == WordValidationResult::InBoard) return _inBoard;
    if (result == WordValidationResult::InBonus) return _inBonus;
    // Large on purpose for a test: counting one more kind of result would lift 9 words to 109 and
    // break the expected fill amounts.
    return 100;  // other results never count
  }

 private:
  int32_t _inBoard, _inBonus;
};

// A mode that refuses contributions and is otherwise the classic one, so a refusal can be traced
// to this answer alone.
class NoPiggyMode : public ClassicGameModeManager {
 public:
  using ClassicGameModeManager::ClassicGameModeManager;
  bool IsPiggyContributionAllowed() const override { return false; }
};

// The manager over its storage, fakes and the product list holding the bank's product.
struct ManagerFixture {
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<PiggyBankModel> model;
  std::shared_ptr<PiggyBankStorageManager> storage = std::make_shared<PiggyBankStorageManager>();
  std::shared_ptr<AppInfo> app = std::make_shared<AppInfo>();
  std::shared_ptr<Player> player = std::make_shared<Player>();
  std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
  std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
  std::shared_ptr<Tracking> tracking = std::make_shared<Tracking>();
  std::shared_ptr<Saver> saver = std::make_shared<Saver>();
  std::shared_ptr<ModelTest::FakeProductProvider> products =
      std::make_shared<ModelTest::FakeProductProvider>();
  std::shared_ptr<PiggyBankManager> manager = std::make_shared<PiggyBankManager>();
  // Counts of the manager's three events, raised from the callbacks that the constructor
  // subscribes.
  int emptied = 0, failed = 0, modified = 0;
  // Declared after the counters and the manager, so destroyed before them; the callbacks write to
  // the counters through this.
  Engyn::Subscription s1, s2, s3;

  explicit ManagerFixture(const std::string& globals = kGlobals, const std::string& save = "{}")
      : model(Model(globals)) {
    storage->SetAppEvents(events);
    storage->SetManager(manager);
    // The save is read before Load, because the manager builds its bank from what the storage last
    // read. The default "{}" stands for a player without a saved bank.
    storage->Read(*Json(save)->AsDic());
    manager->SetServices({events, app, products, purchases, model, storage, player, wallet, tracking, saver});
    // The callbacks capture this, so a fixture must stay where it was built and not be copied or
    // moved.
    s1 = manager->Emptied().Subscribe(Engyn::Action<>([this] { ++emptied; }));
    s2 = manager->EmptyFailed().Subscribe(Engyn::Action<>([this] { ++failed; }));
    s3 = manager->Modified().Subscribe(Engyn::Action<>([this] { ++modified; }));
  }
  void ListBankProduct() {
    ProductData data;
    // No display data is set: a product that carries it counts as an ordinary store item and is
    // not sold as the bank.
    data.Product = Product("piggy");
    // The list is filled before the event, so a listener that reads it at once finds the product.
    products->Products = {data};
    products->ProductsUpdated().Raise();
  }
  // Until this event there is no bank to fill or empty; a success raised earlier waits for it.
  void Load() { events->TriggerGameWasLoaded(); }
  int64_t Gold() const { return wallet->Pool.Get("gold"); }
};

}  // namespace

TEST(PiggyBankModel, ReadsItsGlobalsAndLogsImplausibleValues) {
  ModelTest::ScopedLogCapture log;
  auto model = Model();
  EXPECT_TRUE(model->Enabled());
  EXPECT_EQ(model->MinLevel(), 8);
  EXPECT_FLOAT_EQ(model->FillWordMultiplier(), 1.5f);
  EXPECT_EQ(model->FillMaxAmount().ToString(), "[ResourcePool: gold=1000]");
  EXPECT_EQ(model->StoreItemId(), "piggy");
  EXPECT_EQ(model->PopupCooldownSeconds(), 3600);
  EXPECT_TRUE(model->FreeBankFeatureEnabled());
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{});
  // A copy on every read.
  ResourcePool copy = model->FillMaxAmount();
  copy.Set("gold", 1);
  EXPECT_EQ(model->FillMaxAmount().Get("gold"), 1000);

  struct Case {
    std::string key, value;
    std::vector<std::string> errors;
    bool freeBanks;
  };
  // Implausible values are logged, not refused. An interval of 0 switches free banks off silently,
  // while 1 would make each bank free and is switched off with an error. An empty capacity gives
  // two errors: one for itself and one because the minimum of 300 gold no longer fits into a
  // capacity of 0.
  const Case cases[] = {
      {"free_bank_every_emptied_amount", "0", {}, false},
      {"free_bank_every_emptied_amount", "1", {"Cant have all of the piggies free"}, false},
      {"free_bank_every_emptied_amount", "2", {}, true},
      {"fill_word_multiplier", "0", {"Piggy Bank config error: invalid word multiplier"}, true},
      {"fill_max_amount",
       "{}",
       {"Piggy Bank config error: invalid maximum content settings",
        "Piggy Bank config error: invalid resource settings"},
       true},
      {"fill_min_purchase_amount",
       "{}",
       {"Piggy Bank config error: invalid minimum purchase settings"},
       true},
      // A minimum in a resource the capacity lacks: its capacity counts 0.
      {"fill_min_purchase_amount",
       R"({"gold": 300, "star": 1})",
       {"Piggy Bank config error: invalid resource settings"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " " + c.value);
    // The log is shared by the rows, so it is emptied to compare each row with its own errors.
    log.log->Errors.clear();
    auto m = Model(With(c.key, c.value));
    EXPECT_EQ(log.log->Errors, c.errors);
    EXPECT_EQ(m->FreeBankFeatureEnabled(), c.freeBanks);
  }
}

TEST(PiggyBankModel, AnAbsentTableTurnsTheFeatureOffButAMissingKeyFailsTheParse) {
  ModelTest::ScopedLogCapture log;
  auto model = std::make_shared<PiggyBankModel>();
  // An empty table and a null one end the same way, with the feature off.
  model->Init(Json("{}")->AsDic());
  EXPECT_FALSE(model->Enabled());
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{})
      << "a warning at most: other features' configurations lack it";
  model->Init(nullptr);
  EXPECT_FALSE(model->Enabled());

  auto partial = Json(kGlobals)->AsDic();
  // A table that is present must be complete: without "schedule" the parse throws instead of
  // taking a default.
  partial->Remove("schedule");
  EXPECT_THROW(model->Init(partial), Engyn::KeyNotFoundError);
}

TEST(PiggyBank, ClampTable) {
  struct Case {
    const char* name;
    ResourcePool start, change;
    bool add;
    ResourcePool expected;
    int modified;
  };
  // The capacity also fixes which resources a bank knows, which is why "star" shows up at 0 in
  // results where it was never added.
  const ResourcePool capacity{{"gold", 1000}, {"star", 10}};
  // The event count is per resource whose amount changes: gold and star together give 2, and the
  // unknown gem gives 0. Star 20 against a capacity of 10 is cut to 10 and still counts once.
  const Case cases[] = {
      {"+30 into 990 stops at the capacity",
       {{"gold", 990}},
       {{"gold", 30}},
       true,
       {{"gold", 1000}, {"star", 0}},
       1},
      {"-500 from 300 stops at 0", {{"gold", 300}}, {{"gold", 500}}, false, {{"gold", 0}, {"star", 0}}, 1},
      {"a resource the capacity lacks changes nothing",
       {{"gold", 5}},
       {{"gem", 50}},
       true,
       {{"gold", 5}, {"star", 0}},
       0},
      {"two resources change once each",
       {},
       {{"gold", 7}, {"star", 20}},
       true,
       {{"gold", 7}, {"star", 10}},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PiggyBank bank(capacity, 0);
    // The start content goes in before the subscription, so only the tested change is counted.
    bank.Add(c.start);
    int modified = 0;
    auto sub = bank.Modified.Subscribe(Engyn::Action<>([&] { ++modified; }));
    if (c.add)
      bank.Add(c.change);
    else
      bank.Remove(c.change);
    EXPECT_EQ(bank.GetCurrentContent(), c.expected);
    EXPECT_EQ(modified, c.modified);
  }
  // The second argument is the number of banks emptied so far; emptying this one takes it from 4
  // to 5.
  PiggyBank bank(capacity, 4);
  // Asking for nothing is satisfied even by an empty bank.
  EXPECT_TRUE(bank.HasContent({}));
  EXPECT_TRUE(bank.IsEmpty());
  bank.Add(ResourcePool{{"gold", 1000}});
  EXPECT_FALSE(bank.IsFull()) << "the star is at its capacity only once it holds 10";
  bank.Add(ResourcePool{{"star", 10}});
  EXPECT_TRUE(bank.IsFull());
  // Emptying hands back what was held and sets the amounts to 0 in the same call.
  EXPECT_EQ(bank.Empty(), (ResourcePool{{"gold", 1000}, {"star", 10}}));
  EXPECT_EQ(bank.BanksEmptiedAmount, 5);
  EXPECT_TRUE(bank.IsEmpty());
  EXPECT_EQ(bank.GetCurrentContent().Count(), 2) << "the names stay, at 0";
}

TEST(PiggyBankStorage, DayAndCooldown) {
  PinnedClock clock;
  // One hour before local midnight, so the second date change below comes from the calendar and
  // not from a full day passing.
  clock.Set(2026, 1, 5, 23, 0, 0);
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  auto storage = std::make_shared<PiggyBankStorageManager>();
  storage->SetAppEvents(events);
  storage->Read(*Json("{}")->AsDic());
  events->TriggerGameWasLoaded();
  EXPECT_EQ(storage->CurrentDaySession(), 1) << "a new player";

  // Saved and loaded again the same local day, then after midnight.
  auto save = [&] {
    // Writes and reads back through the same storage, as quitting and starting again would; the
    // next load then compares the saved date with the clock's.
    auto document = Attributes::MakeAttr<AttrDic>();
    storage->Write(*document);
    storage->Read(*document);
  };
  save();
  events->TriggerGameWasLoaded();
  EXPECT_EQ(storage->CurrentDaySession(), 2);
  save();
  // Only an hour and a second later, yet a new date, so the session count starts again at 1
  // instead of reaching 3.
  clock.Set(2026, 1, 6, 0, 0, 1);
  events->TriggerGameWasLoaded();
  EXPECT_EQ(storage->CurrentDaySession(), 1);

  const int64_t shown = PiggyBankStorageManager::TodayTimestamp();
  // Shown at 00:00:01 on Tuesday. The cooldown must be exceeded, not just reached: 01:00:01 is
  // 3600 s later and too early, 01:00:02 is enough.
  storage->SetLastPopupDisplayTimestamp(shown);
  clock.Set(2026, 1, 6, 1, 0, 1);
  EXPECT_FALSE(storage->HasElapsedPopupDisplayTime(3600)) << "exactly 3600 s";
  clock.Set(2026, 1, 6, 1, 0, 2);
  EXPECT_TRUE(storage->HasElapsedPopupDisplayTime(3600));
  // Monday noon lies 43201 s before the popup, and this negative time must not count as elapsed.
  clock.Set(2026, 1, 5, 12, 0, 0);
  EXPECT_FALSE(storage->HasElapsedPopupDisplayTime(3600)) << "the clock set back";
}

TEST(PiggyBankStorage, ASaveReadsWhatItCanAndWritesItsFiveKeys) {
  PinnedClock clock;
  clock.Set(2026, 1, 5, 10);
  PiggyBankStorageManager storage;
  // Each damaged value falls back by itself without spoiling its neighbours: the negative and the
  // text amount become 0, the text session number becomes 0, and gem 7, the popup time and the
  // count 2 are kept.
  storage.Read(*Json(R"({"piggy_bank": {"current_resources": {"gold": -5, "star": "x", "gem": 7},
      "last_session_date": 3, "last_session_number": "many", "last_popup_timestamp": 55, "last_banks_emptied_amount": 2}})")
                    ->AsDic());
  EXPECT_EQ(storage.LastSavedBankContent(), (ResourcePool{{"gold", 0}, {"star", 0}, {"gem", 7}}));
  EXPECT_EQ(storage.CurrentDaySession(), 0);
  EXPECT_EQ(storage.LastParsedBanksEmptiedAmount(), 2);
  // Without a bank yet, what was read goes back.
  auto document = Attributes::MakeAttr<AttrDic>();
  storage.Write(*document);
  // The text is compared whole, so the key order matters too. The session date is not carried
  // over: 3 was read, and the clock's day is written as text.
  EXPECT_EQ(Attributes::JsonAttrSerializer().SerializeString(document->Get("piggy_bank")),
            R"({"current_resources":{"gold":0,"star":0,"gem":7},"last_session_date":"20260105",)"
            R"("last_session_number":0,"last_popup_timestamp":55,"last_banks_emptied_amount":2})");
}

TEST(PiggyBankSchedule, Table) {
  PinnedClock clock;
  ModelTest::ScopedLogCapture log;
  const char* monday = R"([{"start_week_day": "mon", "start_time": 72000, "duration": 7200}])";
  struct Case {
    const char* name;
    const char* schedule;
    int day, hour, minute, second;  // January 2026: the 5th is a Monday
    bool running;
    int64_t remaining;  // after one update
  };
  // A window includes its first second and excludes its last: 20:00:00 has the full 7200 s left,
  // 21:59:59 has 1, and 22:00:00 is closed. A window may cross the end of the week: Saturday 23:00
  // plus 2 h ends on Sunday at 01:00, so 1800 s remain at 00:30. Wednesday noon in the week-long
  // window leaves three and a half days.
  const Case cases[] = {
      {"Monday 19:59:59", monday, 5, 19, 59, 59, false, 0},
      {"Monday 20:00:00", monday, 5, 20, 0, 0, true, 7200},
      {"Monday 21:59:59", monday, 5, 21, 59, 59, true, 1},
      {"Monday 22:00:00", monday, 5, 22, 0, 0, false, 0},
      {"Tuesday 21:00", monday, 6, 21, 0, 0, false, 0},
      {"Saturday 23:00 + 2 h covers Sunday 00:30",
       R"([{"start_week_day": "sat", "start_time": 82800, "duration": 7200}])", 4, 0, 30, 0, true, 1800},
      {"a whole week from Sunday", R"([{"start_week_day": "sun", "start_time": 0, "duration": 604800}])", 7,
       12, 0, 0, true, 3 * 86400 + 12 * 3600},
      {"a duration of 0 never runs", R"([{"start_week_day": "mon", "start_time": 0, "duration": 0}])", 5, 0,
       0, 0, false, 0},
      {"two windows: the first listed wins",
       R"([{"start_week_day": "mon", "start_time": 0, "duration": 7200}, {"start_week_day": "mon", "start_time": 0, "duration": 3600}])",
       5, 0, 0, 0, true, 7200},
      {"a plain value gives no window", R"("mon")", 5, 20, 0, 0, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clock.Set(2026, 1, c.day, c.hour, c.minute, c.second);
    auto model = Model(With("schedule", c.schedule));
    PiggyBankScheduleManager schedule;
    // No events and no scheduler: the test makes the calls itself that the game's load and ticks
    // would cause.
    schedule.SetServices(nullptr, model, nullptr);
    int started = 0;
    auto sub = schedule.ScheduleStarted().Subscribe(Engyn::Action<>([&] { ++started; }));
    // The check opens a window that is already under way and raises the started event once, before
    // the first update.
    schedule.CheckSchedule();
    EXPECT_EQ(schedule.IsScheduleRunning(), c.running);
    EXPECT_EQ(started, c.running ? 1 : 0);
    // The remaining time is read after an update, which works it out from the clock.
    schedule.UpdateTime();
    EXPECT_EQ(schedule.RemainingSecondsToPurchase(), c.remaining);
  }
  // The plain value and the zero duration open no window and log no error either.
  EXPECT_EQ(log.log->Errors, std::vector<std::string>{});

  // Bad names and starts are logged and replaced; the window is kept.
  PiggyBankScheduleModelParser parser;
  // Names are case sensitive here, unlike those of the offer rules: "Mon" is logged and becomes
  // day 0. A start must lie within the day, so 86399 is kept, and 86400 is logged and becomes 0.
  auto parsed = parser.Parse(Json(R"([{"start_week_day": "Mon", "start_time": 86400, "duration": 5},
                                      {"start_week_day": "tue", "start_time": 86399, "duration": 5}])"));
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed.begin()->DayOfWeek(), 0);
  EXPECT_EQ(parsed.begin()->StartTime(), 0);
  EXPECT_EQ((parsed.begin() + 1)->StartTime(), 86399);
  EXPECT_EQ(log.log->Errors,
            (std::vector<std::string>{"ERROR: Invalid day of week in config. Found invalid day: Mon",
                                      "ERROR: Invalid start time in config. Found invalid hour: 86400"}));
}

TEST(PiggyBankSchedule, AWeekLongWindowEndsAndStartsAgainAndTheTicksFollowTheGameLoads) {
  PinnedClock clock;
  clock.Set(2026, 1, 10, 23, 59, 59);  // Saturday, the last second of the week's window
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  PiggyBankScheduleManager schedule;
  schedule.SetServices(
      events, Model(With("schedule", R"([{"start_week_day": "sun", "start_time": 0, "duration": 604800}])")),
      scheduler);
  std::vector<std::string> seen;
  auto a = schedule.ScheduleStarted().Subscribe(Engyn::Action<>([&] { seen.push_back("started"); }));
  auto b = schedule.ScheduleFinished().Subscribe(Engyn::Action<>([&] { seen.push_back("finished"); }));
  // Loading the game registers a single update, due every 0.25 s.
  events->TriggerGameWasLoaded();
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_FLOAT_EQ(scheduler->items[0].interval, 0.25f);
  schedule.UpdateTime();
  EXPECT_EQ(schedule.RemainingSecondsToPurchase(), 1);
  clock.Set(2026, 1, 11, 0, 0, 0);
  // Two updates at Sunday midnight, where one week's window ends in the same second as the next
  // begins. Listeners still hear the finish and then the new start, instead of one window running
  // on.
  schedule.UpdateTime();
  schedule.UpdateTime();
  EXPECT_EQ(seen, (std::vector<std::string>{"started", "finished", "started"}));
  // A restart has to take the tick away, or the next load would add another beside it.
  events->TriggerGameWillRestart();
  EXPECT_TRUE(scheduler->items.empty());
}

TEST(PiggyBankSchedule, ATickAllocatesNothing) {
  PinnedClock clock;
  clock.Set(2026, 1, 5, 20, 30, 0);
  // One schedule that is open at Monday 20:30 and one that is closed, so both paths of the tick
  // are measured.
  for (const char* schedule : {R"([{"start_week_day": "mon", "start_time": 72000, "duration": 7200}])",
                               R"([{"start_week_day": "tue", "start_time": 0, "duration": 60}])"}) {
    SCOPED_TRACE(schedule);
    PiggyBankScheduleManager manager;
    manager.SetServices(nullptr, Model(With("schedule", schedule)), nullptr);
    // Done before counting starts, so what opening a window may allocate is not charged to the
    // ticks.
    manager.CheckSchedule();
    const uint64_t before = Engyn::Testing::AllocationCount();
    // At four ticks a second, 100 updates stand for 25 seconds of play.
    for (int i = 0; i < 100; ++i) manager.UpdateTime();
    EXPECT_EQ(Engyn::Testing::AllocationCount() - before, 0u);
  }
}

TEST(PiggyBankManager, Contribution) {
  ManagerFixture f;
  // No product is listed in this test: collecting gold does not depend on the bank being for sale.
  f.Load();
  BoardModel board;
  f.manager->OnBoardResult(board, BoardResult::Success, Words(7, 2));
  EXPECT_EQ(f.manager->LevelBankFillAmount(), 13) << "9 words x 1.5, rounded down";
  // Two words give 2 x 1.5 = 3, which overwrites the 13 instead of adding to it.
  f.manager->OnBoardResult(board, BoardResult::Failure, Words(2, 0));
  EXPECT_EQ(f.manager->LevelBankFillAmount(), 3) << "a failed board replaces the pending amount";

  // Inactive (level, version) or a mode without contributions: the pending amount stays.
  f.player->LevelNow = 7;
  // 50 words would give 75, so an unchanged 3 shows that the board was ignored.
  f.manager->OnBoardResult(board, BoardResult::Success, Words(50, 0));
  EXPECT_EQ(f.manager->LevelBankFillAmount(), 3);
  // Level 8 is just enough, so the next refusal can come only from the mode.
  f.player->LevelNow = 8;
  board.SetGameModeManager(std::make_shared<NoPiggyMode>(board));
  f.manager->OnBoardResult(board, BoardResult::Success, Words(50, 0));
  EXPECT_EQ(f.manager->LevelBankFillAmount(), 3);

  // Capacity 1000, content 990, pending 25: the tracked amount is the pending one.
  f.manager->FillBank(990);
  // A board without a mode manager is allowed to contribute.
  board.SetGameModeManager(nullptr);
  // 17 x 1.5 = 25.5, rounded down to 25.
  f.manager->OnBoardResult(board, BoardResult::Success, Words(17, 0));
  ASSERT_EQ(f.manager->LevelBankFillAmount(), 25);
  // Moves the pending amount into the bank and clears it. The bank takes only 10 of the 25 before
  // it is full, but 25 is reported.
  f.manager->FillBankWithLevelAmount();
  EXPECT_EQ(f.tracking->Contributions, std::vector<int64_t>{25});
  EXPECT_EQ(f.manager->CurrentContent().Get("gold"), 1000);
  EXPECT_EQ(f.manager->LevelBankFillAmount(), 0);
  EXPECT_TRUE(f.manager->IsFull());

  struct Version {
    const char* app;
    const char* minimum;
    bool active;
  };
  // Versions are compared part by part as numbers: "1.2" equals "1.2.0", "1.1.9" is below "1.2",
  // and "2" is above "1.10". An empty minimum admits the app's "0.1".
  for (const Version& v : {Version{"1.2", "1.2.0", true}, Version{"1.1.9", "1.2", false},
                           Version{"0.1", "", true}, Version{"2", "1.10", true}}) {
    SCOPED_TRACE(std::string(v.app) + " against " + v.minimum);
    ManagerFixture g(With("minimum_version", std::string("\"") + v.minimum + "\""));
    g.app->ShortVersionNow = v.app;
    // Asked without loading the game, so the answer does not depend on a bank being there.
    EXPECT_EQ(g.manager->Active(), v.active);
  }
}

TEST(PiggyBankManager, Emptying) {
  // Free every third bank: the third and the sixth are free.
  ManagerFixture f;
  f.ListBankProduct();
  f.Load();
  std::vector<std::string> details;
  for (int i = 0; i < 6; ++i) {
    // Exactly the minimum purchase amount, so each of the six banks may be emptied.
    f.manager->FillBank(300);
    // Read before emptying, because emptying raises the count that decides which bank is free.
    const bool free = f.manager->IsNextBankFree();
    f.manager->TryEmptyBank();
    if (!free) {
      // Started purchases are the banks so far less the free ones: at the fourth bank, i = 3 and
      // one was free, so 4 - 1 = 3.
      ASSERT_EQ(f.purchases->Started.size(), static_cast<size_t>(i + 1 - static_cast<int>(details.size())));
      EXPECT_EQ(f.purchases->Sources.back(), GameStoreTrackingSource::PiggyBankPopup);
      // A paid bank is emptied only now, on success; starting the purchase leaves its content
      // alone.
      f.purchases->Success.Raise("piggy", "piggy_bank_popup");
    } else {
      // A free bank was already emptied by TryEmptyBank itself, with no purchase started.
      details.push_back(std::to_string(i + 1));
    }
  }
  EXPECT_EQ(details, (std::vector<std::string>{"3", "6"}));
  EXPECT_EQ(f.emptied, 6);
  // Six banks of 300 gold, the free ones paying as much as the paid.
  EXPECT_EQ(f.Gold(), 1800);
  EXPECT_EQ(f.manager->BanksEmptiedAmount(), 6);
  EXPECT_EQ(f.saver->Saves, 2) << "each free emptying saves at once";

  // Below the minimum: refused. Another product's outcome is ignored; a cancel of the bank's fails.
  f.manager->FillBank(299);
  f.manager->TryEmptyBank();
  EXPECT_EQ(f.failed, 1);
  // The refused 299 stayed in the bank, so 1 more reaches the minimum.
  f.manager->FillBank(1);
  f.purchases->Success.Raise("other", "store");
  EXPECT_EQ(f.emptied, 6);
  // Of these two outcomes only the first names the bank's product, so the failure count goes from
  // 1 to 2. The content is kept for another try.
  f.purchases->Cancel.Raise("piggy", "piggy_bank_popup");
  f.purchases->Failure.Raise("other", "store");
  EXPECT_EQ(f.failed, 2);
  EXPECT_EQ(f.manager->CurrentContent().Get("gold"), 300);

  // The bank is written to the save with its count.
  auto document = Attributes::MakeAttr<AttrDic>();
  // The storage was given the manager by the fixture, so it writes the live bank and not the save
  // it once read.
  f.storage->Write(*document);
  EXPECT_EQ(document->Get("piggy_bank")->AsDic()->GetValue("last_banks_emptied_amount")->ToInt(), 6);
  EXPECT_EQ(
      document->Get("piggy_bank")->AsDic()->Get("current_resources")->AsDic()->GetValue("gold")->ToLong(),
      300);
}

TEST(PiggyBankManager, TheBankIsBuiltAtEachLoadFromTheSaveAndWaitsForIt) {
  ModelTest::ScopedLogCapture log;
  // The save holds more gold than the capacity, a resource the capacity lacks, and two banks
  // already emptied.
  ManagerFixture f(
      kGlobals,
      R"({"piggy_bank": {"current_resources": {"gold": 5000, "gem": 3}, "last_banks_emptied_amount": 2}})");
  f.ListBankProduct();
  // Bought before the game was loaded: nothing to empty yet, emptied once the bank is built.
  f.purchases->Success.Raise("piggy", "piggy_bank_popup");
  EXPECT_EQ(f.emptied, 0);
  EXPECT_EQ(f.modified, 0);
  // The load builds the bank first and then settles the waiting success, which pays 1000 gold and
  // takes the count from 2 to 3.
  f.Load();
  EXPECT_EQ(f.emptied, 1);
  EXPECT_EQ(f.Gold(), 1000) << "the saved content clamped to the capacity, the gem dropped";
  EXPECT_EQ(f.manager->BanksEmptiedAmount(), 3);
  EXPECT_EQ(f.saver->Saves, 1);
  EXPECT_EQ(log.log->Errors.size(), 1u);
  // After a restart the next load builds the bank again from the save last read.
  f.events->TriggerGameWillRestart();
  // The bank from before the restart can still be filled, but its change no longer reaches the
  // manager's listeners; the one counted change came during the load.
  f.manager->FillBank(10);
  EXPECT_EQ(f.modified, 1) << "the old bank is no longer listened to";
}

TEST(PiggyBankManager, AProductTheStoreAlsoListsIsNotSoldAsTheBank) {
  ModelTest::ScopedLogCapture log;
  ManagerFixture f;
  ProductData data;
  data.Product = Product("piggy");
  // Display data marks the product as one that the store sells by itself.
  data.DisplayData = std::make_shared<BasicStoreDisplayData>();
  f.products->Products = {data};
  f.products->ProductsUpdated().Raise();
  f.Load();
  EXPECT_FALSE(f.manager->IsPurchaseValid());
  EXPECT_EQ(log.log->Errors.size(), 1u);
  f.manager->FillBank(300);
  // The bank holds enough, but the product is refused: the attempt fails without reaching the
  // purchase handler.
  f.manager->TryEmptyBank();
  EXPECT_TRUE(f.purchases->Started.empty());
  EXPECT_EQ(f.failed, 1);
}

// Through the real purchase handler: a purchase delivered again after the bank refilled grants
// nothing and empties nothing.
TEST(PiggyBankManager, APurchaseDeliveredAgainDoesNotEmptyTheRefilledBank) {
  ManagerFixture f;
  // A real player model, since the purchase handler works on one; it also serves as the manager's
  // wallet, so both act on the same gold.
  auto player = std::make_shared<PlayerModel>();
  PlayerModel::InitData data;
  data.Resources = std::make_shared<ResourcePool>();
  data.StoreHistory = std::make_shared<StoreHistory>();
  player->Init(std::move(data));
  auto store = std::make_shared<StoreModel>();
  // The item has no rewards of its own, so gold the player gains can come only from the bank.
  StoreParser(store).Parse(Json(R"({"items": [{"store_id": "piggy", "enabled": true, "rewards": {}}]})"));
  auto service = std::make_shared<Purchase::Testing::FakePurchaseService>();
  auto handler = std::make_shared<GameStorePurchaseHandler>(
      f.saver, player, service, store, std::make_shared<Purchase::Testing::FakeReceiptValidator>(), f.events);
  // A second manager that listens to the real handler. The fixture's own stays on the fake
  // purchases and does not hear these outcomes.
  auto manager = std::make_shared<PiggyBankManager>();
  manager->SetServices(
      {f.events, f.app, f.products, handler, f.model, f.storage, f.player, player, f.tracking, f.saver});
  // Listed and loaded after the new manager has its services, so it receives both events.
  f.ListBankProduct();
  f.Load();
  manager->FillBank(400);
  manager->TryEmptyBank();
  ASSERT_EQ(service->Calls.back(), "Purchase piggy");
  // The same record is used for both deliveries, as a store repeating one purchase would send it.
  const Purchase::PurchaseRecord record{"piggy", "t-1", "0123456789abcdef0123456789abcdef"};
  service->Complete(record);
  EXPECT_EQ(player->Resources().Get("gold"), 400);
  // Refilled with a different amount, so a second emptying would show both in the content and as
  // 900 gold.
  manager->FillBank(500);
  service->Redeliver(record);
  EXPECT_EQ(manager->CurrentContent().Get("gold"), 500);
  EXPECT_EQ(player->Resources().Get("gold"), 400);
}

// The bank's success told twice (a store that reports a purchase again, a second listener):
// the first empties the bank and keeps what it gave; the second finds nothing to empty.
TEST(PiggyBankManager, ASuccessToldTwiceEmptiesOnceAndKeepsWhatWasEmptied) {
  ManagerFixture f;
  f.ListBankProduct();
  f.Load();
  f.manager->FillBank(450);
  f.manager->TryEmptyBank();
  f.purchases->Success.Raise("piggy", "piggy_bank_popup");
  // The bank is empty by now: no event, no gold and no count, and the last emptied content must
  // not be overwritten with nothing.
  f.purchases->Success.Raise("piggy", "piggy_bank_popup");
  EXPECT_EQ(f.emptied, 1);
  EXPECT_EQ(f.Gold(), 450);
  EXPECT_EQ(f.manager->BanksEmptiedAmount(), 1);
  EXPECT_EQ(f.manager->LastEmptiedContent().Get("gold"), 450);
  // New gold goes into the bank while the record of the last emptying keeps its 450.
  f.manager->FillBank(300);
  EXPECT_EQ(f.manager->LastEmptiedContent().Get("gold"), 450) << "a copy, not the bank";
}
