/*
 * Sets up a working piggy bank whose player, clock, window and store a test can steer. Begin
 * parses the configuration, creates the player model and the tracking, starts the store with the
 * bank's bindings, reads the save, wires the manager and raises the game-loaded event last; Open
 * then pushes the bank's popup and lets the stack settle. The schedule fake is one object shared
 * by the bindings, the tracking and the test, so a change the test makes reaches them all. Begin
 * has to run first, because it creates the player model and the tracking manager.
 */
#pragma once
// What the piggy bank's screen tests start from: the store's screen fixture with the real bank
// manager, storage and tracking over a small configuration and the bank's product on the fake
// purchase service, a window the test opens and closes, and the device clock pinned.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/board/IWordValidator.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/IPiggyBankScheduleManager.hpp"
#include "game/store/PiggyBankManager.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/PiggyBankStorageManager.hpp"
#include "game/store/PiggyBankTrackingManager.hpp"
#include "game/store/tests/StoreSupport.hpp"
#include "game/store/ui/PiggyBankPopupController.hpp"
#include "game/store/ui/PiggyBankPopupTutorialController.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace PiggyUiTest {

using namespace StoreTest;

// A window the test opens and closes by hand.
class FakeSchedule : public Engyn::Object, public IPiggyBankScheduleManager {
 public:
  bool IsScheduleRunning() const override { return Running; }
  int64_t RemainingSecondsToPurchase() const override { return Remaining; }
  Engyn::Event<>& ScheduleStarted() override { return Started; }
  Engyn::Event<>& ScheduleFinished() override { return Finished; }
  void Finish() {
    // The flag drops before the event is raised, so a listener that asks IsScheduleRunning from
    // its handler already gets false.
    Running = false;
    Finished.Raise();
  }
  bool Running = true;
  // 1 h 2 min 5 s (3600 + 120 + 5). It never counts down by itself, so the popup's time text and
  // the tracked time_left can be compared with 3725 exactly.
  int64_t Remaining = 3725;
  Engyn::Event<> Started, Finished;
};

// Level 12 agrees with the highest level not completed that Begin gives the player model, and lies
// above the minimum_level of 8 in Globals.
class LevelData : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "p"; }
  std::string Name() const override { return "p"; }
  int32_t Level() const override { return 12; }
  double LevelProgress() const override { return 0; }
};

// The version equals the minimum_version in Globals, so the tests run right on the lowest version
// the configuration admits.
class AppVersion : public Engyn::Object, public Lanternfold::Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return ""; }
  std::string StoreId() override { return ""; }
  std::string Version() override { return "1.2"; }
  std::string ShortVersion() override { return "1.2"; }
  std::string Language() override { return "en"; }
  std::string Country() override { return ""; }
};

// A finished level's words.
class Words : public IWordValidationLevelData {
 public:
  explicit Words(int32_t inBoard) : _inBoard(inBoard) {}
  int32_t GetValidatedWordsWithResult(WordValidationResult result) const override {
    // Every other validation result counts zero, so the words passed to the constructor are the
    // whole input of the bank's fill for a level.
    return result == WordValidationResult::InBoard ? _inBoard : 0;
  }

 private:
  int32_t _inBoard;
};

// Capacity 1000, minimum 300, 1.5 a word, every fourth bank free.
inline std::string Globals(int32_t freeEvery = 4, int64_t cooldown = 86400, int32_t sessions = 2,
                           int64_t capacity = 1000, int64_t minimum = 300) {
  // Pasted together as text, so the braces and quotes of the raw strings must still join into
  // valid JSON. The Monday window in it does not decide whether a window runs in these tests: the
  // fixture binds FakeSchedule for that.
  return R"({"enabled": true, "minimum_level": 8, "minimum_version": "1.2", "fill_word_multiplier": 1.5,
    "fill_max_amount": {"gold": )" +
         std::to_string(capacity) + R"(}, "fill_min_purchase_amount": {"gold": )" + std::to_string(minimum) +
         R"(}, "store_item_id": "piggy",
    "schedule": [{"start_week_day": "mon", "start_time": 0, "duration": 86400}],
    "auto_popup_min_daily_session": )" +
         std::to_string(sessions) + R"(, "auto_popup_cooldown_seconds": )" + std::to_string(cooldown) +
         R"(, "free_bank_every_emptied_amount": )" + std::to_string(freeEvery) + "}";
}

// "piggy" has to match store_item_id in Globals, since that name links the bank to its product.
// The item's own rewards are empty; the gold a purchase brings is the bank's content.
inline Catalogue PiggyCatalogue() {
  return {R"({"items": [{"store_id": "piggy", "display_order": 0, "enabled": true, "rewards": {}}]})",
          {{"piggy", "Piggy bank", 2.99f, "USD", "$2.99"}}};
}

struct PiggyFixture : StoreFixture {
  // Declared before scopedClock on purpose: members are initialised in declaration order and the
  // scope takes this pointer.
  std::shared_ptr<Engyn::FakeClock> fakeClock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{fakeClock};
  // With a zero offset the local day is the UTC day, so what is stored per day does not depend on
  // the machine's time zone.
  Lanternfold::Utils::ScopedLocalOffset zone{0};
  std::shared_ptr<PiggyBankModel> model = std::make_shared<PiggyBankModel>();
  std::shared_ptr<PiggyBankStorageManager> storage = std::make_shared<PiggyBankStorageManager>();
  std::shared_ptr<PiggyBankManager> manager = std::make_shared<PiggyBankManager>();
  std::shared_ptr<FakeSchedule> schedule = std::make_shared<FakeSchedule>();
  std::shared_ptr<PiggyBankTrackingManager> piggyTracking;
  std::shared_ptr<TutorialPopupsHistoryModel> history = std::make_shared<TutorialPopupsHistoryModel>();

  // 5 January 2026 is a Monday, the week day of the schedule in Globals, and noon is twelve hours
  // away from a change of day on either side.
  PiggyFixture() { fakeClock->SetUtcTicks(Lanternfold::Utils::DateTime(2026, 1, 5, 12, 0, 0).Ticks()); }

  // The services root, then one game load that builds the bank from the save.
  void Begin(const std::string& globals = Globals(), const std::string& save = "{}") {
    model->Init(Lanternfold::Attributes::JsonAttrParser().ParseString(globals)->AsDic());
    PlayerModel::InitData data;
    // The 10 gold are the base of later sums: emptying a bank of 500 leaves the player with 510.
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"gold", 10}});
    data.StoreHistory = std::make_shared<StoreHistory>();
    // The test keeps its own pointer to the history, so it can mark the info popup as visited or
    // ask whether it was.
    data.TutorialPopupsHistory = history;
    playerModel = std::make_shared<PlayerModel>();
    playerModel->Init(std::move(data));
    playerModel->SetHighestLevelNotCompleted(12);
    piggyTracking = std::make_shared<PiggyBankTrackingManager>(tracker, playerModel, schedule);
    // The lambda captures this and reads the members when it runs, so piggyTracking must have been
    // created by then. The casts keep the same shared objects: what a screen resolves is what the
    // test holds.
    moreBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<IPiggyBankManager>().ToInstance(std::static_pointer_cast<IPiggyBankManager>(manager));
      c.Bind<IPiggyBankFeatureStatus>().ToInstance(
          std::static_pointer_cast<IPiggyBankFeatureStatus>(manager));
      c.Bind<IPiggyBankModel>().ToInstance(std::static_pointer_cast<IPiggyBankModel>(model));
      c.Bind<IPiggyBankScheduleManager>().ToInstance(
          std::static_pointer_cast<IPiggyBankScheduleManager>(schedule));
      c.Bind<PiggyBankStorageManager>().ToInstance(storage);
      c.Bind<IPiggyBankStorageManager>().ToInstance(
          std::static_pointer_cast<IPiggyBankStorageManager>(storage));
      c.Bind<IPiggyBankTrackingManager>().ToInstance(
          std::static_pointer_cast<IPiggyBankTrackingManager>(piggyTracking));
    };
    Start(PiggyCatalogue());
    for (const char* sound :
         {PiggyBankMainAnimationController::kOpenSound, PiggyBankMainAnimationController::kContributeSound,
          PiggyBankMainAnimationController::kContributeFullSound})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    // Storage and manager need each other, so neither can take the other in its constructor;
    // setters close the circle.
    storage->SetAppEvents(appEvents);
    storage->SetManager(manager);
    storage->Read(*Lanternfold::Attributes::JsonAttrParser().ParseString(save)->AsDic());
    manager->SetServices({appEvents, std::make_shared<AppVersion>(), products, handler, model, storage,
                          std::make_shared<LevelData>(), playerModel, piggyTracking, saver});
    // Last, because this load works on the save just read and on the services just set. It also
    // counts as one more game load of the day.
    appEvents->GameWasLoaded().Run();
  }
  Ref<PiggyBankPopupController> Open(const std::string& source = "button_saga_map") {
    auto popup = UIStackControllerExtension::InstantiateAndPushView<PiggyBankPopupController>(
        *stack, PiggyBankPopupController::LoadPrefab(), [&](PiggyBankPopupController& p) { p.Init(source); });
    Settle();
    // Without a popup the exceptions logged meanwhile become test failures, so the report shows
    // the cause and not just a null reference at the caller.
    if (!popup)
      for (const auto& e : host.Log().Messages(Engyn::LogType::Exception)) ADD_FAILURE() << e;
    return popup;
  }
  // The last event of that name, as its JSON.
  std::string LastTracked(const std::string& name) const {
    // Stays empty if no such event was tracked. Callers compare the entire JSON text, so an added
    // field or another key order fails them.
    std::string last;
    for (const auto& e : tracker->Events)
      if (e.Name == name) last = Lanternfold::Attributes::JsonAttrSerializer().SerializeString(e.Data);
    return last;
  }
  int64_t Gold() const { return playerModel->Resources().Get("gold"); }
  int64_t Content() const { return manager->CurrentContent().Get("gold"); }
  // Steps until the opening clip has ended (the buttons answer again).
  bool UntilOpened(const Ref<PiggyBankPopupController>& popup) {
    // An empty reference ends the wait too, so a true result alone does not prove that the popup
    // is still there.
    return host.StepUntil([&] { return !popup || popup->ButtonsEnabled(); }, 600);
  }
};

// A fixture of its own for each row of a table.
struct FreshPiggy : PiggyFixture {
  // gtest's Test leaves TestBody pure virtual; this empty one lets a plain TEST create the fixture
  // as a local variable. gtest does not call SetUp or TearDown on such an object.
  void TestBody() override {}
};

}  // namespace PiggyUiTest
