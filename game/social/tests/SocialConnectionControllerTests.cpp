/*
 * Runs the social connection controller through logins and logouts whose every step the test
 * decides. A login or logout leaves a pending answer in the scripted Facebook client; the test
 * calls it, sets the connected flag and advances the runner by frames, since the controller
 * finishes only once the flag has changed. Results are read from a shared log of successes and
 * rewards, from the tracked events and from the player's links and name. Each test builds its own
 * world, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/login/LocalUser.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/PlayerLinks.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/EmptyAchievementsModel.hpp"
#include "game/social/SocialConnectionController.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using SocialTest::Text;
using Ids = std::vector<std::string>;

class Economy : public Engyn::Object, public IEconomyManager {
 public:
  bool TryGetReward(QPEconomy::RewardType, ResourcePool&) override { return Configured; }
  // Only the Facebook connect reward is logged and granted, and only while Configured is set; any
  // other type returns false and leaves no trace.
  bool ApplyReward(QPEconomy::RewardType type) override {
    if (type == QPEconomy::RewardType::FacebookConnectReward && Configured) {
      Log->push_back("reward");
      return true;
    }
    return false;
  }
  std::string GetGoldRewardAmount(QPEconomy::RewardType) override { return "0"; }
  void SetBoardTracker(std::weak_ptr<IBoardTrackingInfoHelper>) override {}
  bool Configured = true;
  // Not owned, and used without a check, so it must be set before a reward is applied.
  // ControllerWorld points it at its own log.
  std::vector<std::string>* Log = nullptr;
};

class Achievements : public EmptyAchievementsModel {
 public:
  void IncreaseAchievementProgress(AchievementType type, int32_t value) override {
    // Adds up the amounts for the connect achievement and drops every other type.
    if (type == AchievementType::FACEBOOK_CONNECT) Connects += value;
  }
  int Connects = 0;
};

struct ControllerWorld {
  // One log for three sources: the economy writes the reward, and the two subscriptions write the
  // success and the first time event, so their relative order can be compared. Being the first
  // member it is destroyed last, after those that write to it.
  std::vector<std::string> order;
  std::shared_ptr<SocialTest::ScriptedFacebook> facebook = std::make_shared<SocialTest::ScriptedFacebook>();
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<Lanternfold::ServerSync::FakeEventTracker> tracker =
      std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  std::shared_ptr<Lanternfold::Login::FakeUserService> users =
      std::make_shared<Lanternfold::Login::FakeUserService>();
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<Economy> economy = std::make_shared<Economy>();
  std::shared_ptr<Achievements> achievements = std::make_shared<Achievements>();
  bool offline = false;
  int offlinePopups = 0;
  std::shared_ptr<SocialConnectionController> controller;
  Engyn::Subscription success, first;

  ControllerWorld() {
    SocialTest::InitPlayer(*player, {{"en", 3}});
    economy->Log = &order;
    facebook->Me =
        std::make_shared<Lanternfold::Facebook::FacebookUser>("100001", "Fern Moss Of The Long Name", true);
    SocialConnectionController::Dependencies in;
    in.PlayerLoginData = users;
    in.PlayerLinksProvider = player;
    in.Facebook = facebook;
    in.FacebookTrackingManager = std::make_shared<FacebookTrackingManager>(tracker);
    in.EconomyManager = economy;
    in.CoroutineRunner = runner;
    in.AchievementsModel = achievements;
    // The flag is read at each call, so a test can go offline after the controller is built.
    // Returning true means the error was shown, and the login stops there.
    in.TryShowOfflineError = [this] {
      if (offline) ++offlinePopups;
      return offline;
    };
    controller = std::make_shared<SocialConnectionController>(std::move(in));
    success = controller->OnLoginSuccess.Subscribe([this] { order.push_back("success"); });
    first = controller->OnFirstTimeLogin.Subscribe([this] { order.push_back("first time"); });
  }
  // The client's answer to the last login, then frames until it is connected.
  void AnswerLogin(const std::optional<Lanternfold::Base::Error>& error, bool connects) {
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on.
    ASSERT_TRUE(facebook->PendingLogin);
    // The answer is taken out before it is called, so a new login requested from inside it would
    // be kept in PendingLogin and not be overwritten.
    auto answer = std::exchange(facebook->PendingLogin, nullptr);
    answer(error);
    // The first frame runs with the connection flag not yet changed, so the controller has to wait
    // through it; the second sees the outcome.
    runner->Frame();
    facebook->Connected = connects;
    runner->Frame();
  }
  // Joins each event's name and its data as JSON text, so a whole sequence can be compared in one
  // line.
  Ids Tracked() const {
    Ids events;
    for (const auto& e : tracker->Events) events.push_back(e.Name + " " + Text(e.Data));
    return events;
  }
};

TEST(SocialConnectionController, TheFirstLoginRewardsLinksTracksAndNamesInThatOrder) {
  ControllerWorld w;
  // Already set before any login, so the controller passes the permissions on when it is built.
  EXPECT_EQ(w.facebook->Permissions, (Ids{"public_profile", "user_friends"}));
  EXPECT_FALSE(w.controller->HasConnectedBefore());
  w.controller->Login(FacebookActionSource::NodeUserPic);
  w.AnswerLogin(std::nullopt, true);
  EXPECT_EQ(w.order, (Ids{"success", "reward", "first time"}));
  EXPECT_EQ(w.player->Links()->GetFacebookLinksEnumerator(), Ids{"100001"});
  EXPECT_EQ(w.Tracked(), Ids{R"(facebook.login_success {"facebook":{"action_source":"node_user_pic"}})"});
  EXPECT_EQ(w.achievements->Connects, 1);
  // The long name is cut to its first 11 characters plus three dots, 14 in all.
  EXPECT_EQ(w.player->Name(), "Fern Moss O...");
  EXPECT_TRUE(w.controller->HasConnectedBefore());

  // A second connection, even after a logout, gives nothing more; a name already set stays.
  w.player->SetName("Moss");
  w.controller->Logout(FacebookActionSource::Profile);
  w.facebook->PendingLogout(std::nullopt);
  // The logout finishes only when the flag is down and a frame has run; the log is emptied after
  // that, so it holds the second login alone.
  w.facebook->Connected = false;
  w.runner->Frame();
  w.order.clear();
  w.controller->Login(FacebookActionSource::Map);
  w.AnswerLogin(std::nullopt, true);
  EXPECT_EQ(w.order, Ids{"success"});
  EXPECT_EQ(w.player->Name(), "Moss");
  // The achievement progress rises at each successful connection, while the reward and the first
  // time event come once.
  EXPECT_EQ(w.achievements->Connects, 2);
}

TEST(SocialConnectionController, ALinkFromAnotherDeviceOrOfflineGivesNoReward) {
  {
    ControllerWorld w;
    w.users->Local = std::make_shared<Lanternfold::Login::LocalUser>();
    // The link sits in the login data and not in the player's own links, and its id is that of the
    // Facebook user. This alone makes HasConnectedBefore true, so the login below ends with a
    // success but no reward.
    w.users->Local->Links.emplace_back("100001", std::string("fb"));
    EXPECT_TRUE(w.controller->HasConnectedBefore());
    w.controller->Login(FacebookActionSource::Map);
    w.AnswerLogin(std::nullopt, true);
    EXPECT_EQ(w.order, Ids{"success"});
  }
  {
    ControllerWorld w;
    w.offline = true;
    w.controller->Login(FacebookActionSource::Map);
    EXPECT_EQ(w.offlinePopups, 1);
    // The offline check comes before the client is asked, so there is no pending answer and no
    // event to track.
    EXPECT_FALSE(w.facebook->PendingLogin) << "no login asked";
    EXPECT_TRUE(w.tracker->Events.empty());
  }
}

TEST(SocialConnectionController, ErrorsAreTrackedWithTheirCodeUnlessNegative) {
  struct Case {
    int32_t code;
    const char* tracked;
  };
  for (const Case& c :
       {Case{-1, R"(facebook.login_error {"facebook":{"action_source":"rankings"}})"},
        Case{101, R"(facebook.login_error {"facebook":{"action_source":"rankings","error_code":101}})"}}) {
    SCOPED_TRACE(c.code);
    ControllerWorld w;
    int errors = 0;
    w.controller->RegisterOnLoginCallback([] {}, [&] { ++errors; });
    w.controller->Login(FacebookActionSource::Rankings);
    w.AnswerLogin(Lanternfold::Base::Error(c.code, "cancelled"), false);
    EXPECT_EQ(errors, 1);
    // A failed login reaches the error callback only: no success, no reward and no first time
    // event.
    EXPECT_TRUE(w.order.empty());
    EXPECT_EQ(w.Tracked(), Ids{c.tracked});
  }
}

TEST(SocialConnectionController, ALoginOvertakingALogoutCancelsTheLogoutsSuccess) {
  ControllerWorld w;
  w.facebook->Connected = true;
  w.users->Local = std::make_shared<Lanternfold::Login::LocalUser>();
  w.users->Local->Links.emplace_back("100001", std::string("fb"));
  int logouts = 0, logins = 0;
  // Kept as named objects, because the callbacks are removed further down by passing these same
  // ones.
  IGameSocialConnectionController::Callback onLogout([&] { ++logouts; });
  w.controller->RegisterOnLogoutCallback(onLogout, {});
  IGameSocialConnectionController::Callback onLogin([&] { ++logins; });
  w.controller->RegisterOnLoginCallback(onLogin, {});
  EXPECT_EQ(logins, 1) << "already connected: called at once";
  EXPECT_EQ(logouts, 0);

  w.controller->Logout(FacebookActionSource::Profile);
  w.facebook->PendingLogout(std::nullopt);
  w.runner->Frame();  // still connected: the logout waits
  // The logout has been answered but still waits for the connection to drop. This login overtakes
  // it, so when the flag falls in the next frame no logout is reported, and when it rises again
  // the login succeeds.
  w.controller->Login(FacebookActionSource::Profile);
  w.facebook->PendingLogin(std::nullopt);
  w.facebook->Connected = false;
  w.runner->Frame();
  w.facebook->Connected = true;
  w.runner->Frame();
  EXPECT_EQ(logouts, 0);
  // One call came at registration and one from this login. The tracked events agree, with no
  // logout success among them.
  EXPECT_EQ(logins, 2);
  EXPECT_EQ(w.Tracked(), Ids{R"(facebook.login_success {"facebook":{"action_source":"profile"}})"});

  // Removed by the same actions: nothing is called any more.
  w.controller->UnregisterOnLoginCallback(onLogin, {});
  w.controller->UnregisterOnLogoutCallback(onLogout, {});
  w.controller->Logout(FacebookActionSource::Profile);
  w.facebook->PendingLogout(std::nullopt);
  w.facebook->Connected = false;
  w.runner->Frame();
  EXPECT_EQ(logouts, 0);
  // Shows that the last logout did complete, so the unchanged count above comes from the removed
  // callback and not from an unfinished logout.
  EXPECT_EQ(w.tracker->Events.back().Name, "facebook.logout_success");
}

}  // namespace
