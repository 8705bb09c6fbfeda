/*
 * Builds the shared setting for the achievement tests: fakes with fixed or settable answers,
 * helpers that write an achievements table as JSON text, and a fixture that joins them to a
 * player, a model and its tracking. A test composes text with Entry and Table, passes it to the
 * fixture's Init, then changes the player or sends an event, and reads the outcome from the saved
 * records, the fake tracker and the collected toasts. The constructor loads no table, so the test
 * decides whether Init comes before or after the signal that the game was loaded.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/progression/AchievementsModel.hpp"
#include "game/progression/AchievementsTrackingManager.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/progression/tests/ProgressionTestSupport.hpp"
#include "game/shell/GameNotificationMessage.hpp"
#include "game/social/EmptyGameSocialConnectionController.hpp"
#include "game/social/InviteHistoryModel.hpp"
#include "game/tutorials/ITutorialManager.hpp"

namespace AchievementsTest {

using namespace ProgressionTest;

class FakeAppInfo : public Lanternfold::Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return ""; }
  std::string StoreId() override { return ""; }
  std::string Version() override { return "1"; }
  std::string ShortVersion() override { return ShortVersionText; }
  std::string Language() override { return "en"; }
  std::string Country() override { return ""; }
  // Compared with the table's min_version values: at 2.5.0 an entry asking for 2.5 is kept and one
  // asking for 3.0 is left out.
  std::string ShortVersionText = "2.5.0";
};

class FakeSocial : public EmptyGameSocialConnectionController {
 public:
  bool HasConnectedBefore() const override { return ConnectedBefore; }
  // Set it before Init, as RetroactivePass does, so that the facebook_connect goal is already met
  // while the model is built.
  bool ConnectedBefore = false;
};

class FakeTutorials : public ITutorialManager {
 public:
  bool HasActive() const override { return false; }
  // Gives the same answer for every id, so a test that cares which tutorial was consulted has to
  // look in Asked.
  bool HasCompletedTutorial(const std::string& id) const override {
    Asked.push_back(id);
    return Completed;
  }
  bool Run(const std::string&, const std::string&) override { return false; }
  void AddObserver(std::shared_ptr<Lanternfold::Tutorial::ITutorialObserver>) override {}
  void RemoveObserver(const Lanternfold::Tutorial::ITutorialObserver*) override {}
  // True by default, so toasts pass the intro check unless a test turns it off.
  bool Completed = true;
  mutable std::vector<std::string> Asked;
};

// The configuration's "achievements" table around the given entries (JSON list or dictionary).
inline std::string Table(std::string_view entries,
                         std::string_view globals = R"([{"key":"enabled","value":true},)"
                                                    R"({"key":"minimum_level","value":3}])") {
  // Both texts are pasted in as they are, so each must already be valid JSON. The default globals
  // unlock at level 3, below the fixture player's level 7.
  return std::string(R"({"globals":)") + std::string(globals) + R"(,"achievements":)" + std::string(entries) +
         "}";
}

// One enabled entry of the type with the increments, each goal paying 5 gold.
inline std::string Entry(std::string_view id, std::string_view type, std::string_view goals, int order = 0,
                         std::string_view extra = "") {
  // Parsed only to count the goals, so that each one gets a reward: "[1, 2, 5]" gives three
  // {"gold":5} items, and "[]" gives an empty reward list.
  const auto values = Json(goals)->AsList();
  std::string rewards = "[";
  for (int32_t i = 0; i < values->Count(); ++i) rewards += std::string(i ? "," : "") + R"({"gold":5})";
  rewards += "]";
  // The extra text lands just before the closing brace, so a non-empty one must begin with its own
  // comma.
  return std::string(R"({"id":")") + std::string(id) + R"(","type":")" + std::string(type) +
         R"(","display_order":)" + std::to_string(order) + R"(,"enabled":true,"goals":)" +
         std::string(goals) + R"(,"rewards":)" + rewards + R"(,"tid_title":"tid_)" + std::string(id) +
         R"(")" + std::string(extra) + "}";
}

// Only the last argument carries data; the other tables are empty or null, so a test using this
// config depends on the achievements table alone.
inline std::shared_ptr<ConfigModel> Config(const std::string& table) {
  auto config = std::make_shared<ConfigModel>();
  config->Init(MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
               Json(table));
  return config;
}

// A player at level 7 with its records registered, the real processor, the fakes, the model and
// its tracking over a fake tracker, the toasts collected.
class ModelFixture : public ::testing::Test {
 protected:
  // Runs after the member initialisers below, so the model and its tracking already hold the
  // player before it is initialised here.
  ModelFixture() {
    Lanternfold::Base::Log::SetLogger(log);
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.PlayerStatistics = std::make_shared<PlayerStatistics>(player.get());
    data.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>();
    // The level that reappears as "level":7 in the tracked fields and that the unlock level is
    // compared with.
    data.LanguagesProgressionData->GetLanguageStoredData("en")->Level = 7;
    // The same object as the fixture's member, so invites a test adds later are seen through the
    // player too.
    data.InviteHistory = invites;
    player->Init(std::move(data));
    player->Sections.Register(records);
    model->SetAppEvents(appEvents);
    model->SetToastSink(
        [this](std::shared_ptr<GameNotificationMessage> message) { Toasts.push_back(message); });
  }
  // The model is disposed while the members it uses still exist. The logger is shared by the whole
  // process, so it is reset last, or it would carry over into the next test.
  ~ModelFixture() override {
    model->Dispose();
    Lanternfold::Base::Log::SetLogger(nullptr);
  }

  // Each call makes a new config but keeps the player and its records, so a second Init in one
  // test starts from what the first one saved.
  void Init(const std::string& table) { model->Init(player, Config(table)); }
  // The names of the tracked events, in order.
  std::vector<std::string> Tracked() const {
    std::vector<std::string> names;
    for (const auto& event : tracker->Events) names.push_back(event.Name);
    return names;
  }
  std::string Fields(size_t index) const { return Text(tracker->Events.at(index).Data); }
  // The count is the new total, not an addition. Modified is raised by hand after the value is
  // set, so that listeners read the new number.
  void UseHints(int64_t count) {
    player->GetPlayerStatistics()->SetUseHintPowerUp(count);
    player->GetPlayerStatistics()->Modified.Raise();
  }

  // Declaration order matters from here on: members are built top to bottom, and the model and the
  // tracking take earlier ones as constructor arguments. Destruction runs the other way, so the
  // host goes last.
  Engyn::HeadlessHost host;
  std::shared_ptr<ErrorLog> log = std::make_shared<ErrorLog>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<InviteHistoryModel> invites = std::make_shared<InviteHistoryModel>();
  std::shared_ptr<PlayerAchievementsModel> records = std::make_shared<PlayerAchievementsModel>();
  std::shared_ptr<Lanternfold::ScriptEvents::ScriptEventProcessor> processor =
      std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  std::shared_ptr<FakeSocial> social = std::make_shared<FakeSocial>();
  std::shared_ptr<FakeAppInfo> appInfo = std::make_shared<FakeAppInfo>();
  std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<AchievementsModel> model =
      std::make_shared<AchievementsModel>(processor, social, appInfo, tutorials);
  std::shared_ptr<AchievementsTrackingManager> tracking =
      std::make_shared<AchievementsTrackingManager>(model, appEvents, player, tracker);
  std::vector<std::shared_ptr<GameNotificationMessage>> Toasts;
};

}  // namespace AchievementsTest
