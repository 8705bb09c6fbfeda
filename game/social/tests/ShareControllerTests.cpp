// The share settings and the share controller over a fake attribution tracker, recording native
// utilities and invite tracking, with the shipped English texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/io/PathsManager.hpp"
#include "framework/marketing/FakeMarketingTracker.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/social/ShareConfigProvider.hpp"
#include "game/social/ShareController.hpp"
#include "game/social/tests/ShareTestSupport.hpp"
#include "game/social/tests/SocialTestSupport.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Lanternfold::Marketing::FakeMarketingTracker;
using ShareTest::CountingAchievements;
using ShareTest::RecordingInviteTracking;
using ShareTest::RecordingNativeUtils;

// Supplies the local player's social data. Its avatar id avatar_3 is what the link request test
// expects as the referrer's image, so changing it here means changing that expectation too.
class LocalPlayerSocial : public ScreenTest::FakeSocial {
 public:
  std::shared_ptr<SocialData> LocalPlayerSocialData() override { return Local; }
  std::shared_ptr<SocialData> Local = [] {
    auto data = SocialTest::Player("4242", "Moss");
    data->AvatarId = "avatar_3";
    return data;
  }();
};

// Has the same id and name as the local social data above, so the referrer fields a test expects
// come out alike whichever of the two sources the controller reads. Keep the two in step.
class OwnPlayer : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  std::string Id() const override { return "4242"; }
  std::string Name() const override { return "Moss"; }
  int32_t Level() const override { return 12; }
  double LevelProgress() const override { return 0; }
};

constexpr const char* kGlobals =
    R"("share_config_link_enabled": false, "share_link": "https://mossglyphs.example/s/{0}",
    "share_image_url": "https://cdn.mossglyphs.example/invite.png", "share_appsflyer_link_channel": "invite_channel",
    "share_appsflyer_link_campaign": "invite_campaign", "share_multi_invite_goal": 5,
    "share_with_whatsapp_store_url_android": "com.whatsapp.store", "share_with_fb_msg_store_url_android": "com.messenger.store")";

// Holds the controller with its fakes and is kept apart from the gtest fixture, so that a plain
// TEST can build one rig for each case with its own globals. The fakes live as long as the rig,
// while Make replaces only the config provider, the controller and the two subscriptions.
struct ShareRig {
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<ShareConfigProvider> config;
  std::shared_ptr<FakeMarketingTracker> marketing = std::make_shared<FakeMarketingTracker>();
  std::shared_ptr<RecordingNativeUtils> native = std::make_shared<RecordingNativeUtils>();
  std::shared_ptr<RecordingInviteTracking> tracking = std::make_shared<RecordingInviteTracking>();
  std::shared_ptr<CountingAchievements> achievements = std::make_shared<CountingAchievements>();
  std::shared_ptr<Lanternfold::Utils::UpdateScheduler> scheduler =
      std::make_shared<Lanternfold::Utils::UpdateScheduler>();
  std::shared_ptr<ScreenTest::FakeLocalization> localization =
      std::make_shared<ScreenTest::FakeLocalization>();
  std::unique_ptr<ShareController> controller;
  // Counts of the two outcome events. Make does not reset them, so a test that runs several shares
  // on one rig either zeroes them itself or expects running totals.
  int ready = 0, failed = 0;
  // Declared after the controller and the counters, so they are destroyed before what they listen
  // to and before what their handlers write to.
  Engyn::Subscription readySub, failedSub;

  explicit ShareRig(const std::string& globals = kGlobals) { Make(globals); }
  // The order matters: the globals are set first, then the provider is built, and only then is the
  // game load raised, because the provider reads its values at that event and not in its
  // constructor. Calling Make again swaps in a new provider and controller over the same fakes,
  // whose recorded calls stay.
  void Make(const std::string& globals) {
    SocialTest::SetGlobals(*game, globals);
    config = std::make_shared<ShareConfigProvider>(game->Config(), appEvents);
    appEvents->TriggerGameWasLoaded();
    ShareController::Dependencies in;
    in.ConfigProvider = config;
    in.PlayerData = std::make_shared<OwnPlayer>();
    in.SocialUserManager = std::make_shared<LocalPlayerSocial>();
    in.NativeUtils = native;
    in.MarketingTracker = marketing;
    // The aliasing constructor: this pointer shares ownership with tracking but points at its
    // interface, so the test reads its records from the very object the controller calls.
    in.InviteTrackingManager = std::shared_ptr<IInviteTrackingManager>(tracking, tracking.get());
    in.LocalizationManager = localization;
    in.Config = game->Config();
    in.Scheduler = scheduler;
    in.Achievements = achievements;
    controller = std::make_unique<ShareController>(std::move(in));
    // Both handlers capture this, so a rig has to stay at the address where it was built.
    readySub = controller->OnShareReady.Subscribe([this] { ++ready; });
    failedSub = controller->OnShareFailed.Subscribe([this] { ++failed; });
  }
  // Raises the tracker's event directly, whatever Reply is set to and whether or not a share is
  // waiting. That lets tests deliver late and unasked links as well as ordinary ones.
  void Answer(const std::string& link) { marketing->UserInviteLinkGenerated().Raise(link); }
  // Unscaled seconds, in frames of at most half a second as the game's runner caps them.
  void Wait(float seconds) {
    // The scaled time passed is 0 and only the unscaled part advances. Wait(29.5f) makes 59
    // updates of 0.5, and Wait(0.7f) would make one of 0.5 and one of about 0.2. Half seconds are
    // exact in binary, so the waits used here add up without rounding.
    for (; seconds > 0; seconds -= 0.5f) scheduler->Update(0, seconds < 0.5f ? seconds : 0.5f);
  }
  // Looks the text up in the same localization object the controller was given, so expectations
  // follow the shipped wording and a changed text does not break them.
  std::string Loc(const char* key) const { return localization->GetLocalization()->Get(key); }
};

struct ShareFixture : ::testing::Test, ShareRig {};

// The screenshot's path needs the app's folders.
struct ScreenShotShareFixture : ShareFixture {
  // The folder comes before the app because the app is built on its path; in reverse order of
  // destruction the app goes first and its folder last.
  Engyn::Testing::TempFolder folder{"mg_share"};
  Engyn::Testing::ScopedApp app{
      Engyn::App::Headless(folder.Path(), std::filesystem::path(MG_SOURCE_DIR) / "content")};
  // The body runs once the folder and the app both exist, so Init works with the scoped app. The
  // rig in the base class is already built by then, before there is any app.
  ScreenShotShareFixture() {
    Lanternfold::IO::PathsManager::ResetForTests();
    Lanternfold::IO::PathsManager::Init();
  }
  // Runs before the members are destroyed, so the static paths are reset while the app and its
  // folder still exist and do not carry over into the next test.
  ~ScreenShotShareFixture() override { Lanternfold::IO::PathsManager::ResetForTests(); }
};

TEST(ShareConfig, ReadsTheGlobalsAtEachGameLoadThenSaysSo) {
  auto game = std::make_shared<GameModel>();
  auto appEvents = std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  SocialTest::SetGlobals(*game, R"("share_config_link_enabled": true, "share_link": "https://a.test/{0}",
      "share_image_url": "https://a.test/p.png", "share_appsflyer_link_channel": "ch",
      "share_appsflyer_link_campaign": "camp", "share_multi_invite_goal": 5)");
  ShareConfigProvider config(game->Config(), appEvents);
  int loads = 0;
  auto sub = config.Loaded().Subscribe([&] {
    ++loads;
    // Checked inside the handler: at the first load the new campaign must already be readable, and
    // at the second the old one must already be gone.
    EXPECT_EQ(config.AppsFlyerCampaign(), loads == 1 ? "camp" : "") << "read before Loaded is raised";
  });
  // The globals are already set at this point, yet the getters still give their defaults, which
  // shows that building the provider reads nothing.
  EXPECT_FALSE(config.UseConfigLink());
  EXPECT_EQ(config.ConfigLink(), "");
  EXPECT_EQ(config.MultiInviteGoal(), 0) << "nothing before the first game load";

  appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(config.UseConfigLink());
  EXPECT_EQ(config.ConfigLink(), "https://a.test/{0}");
  EXPECT_EQ(config.ImageUrl(), "https://a.test/p.png");
  EXPECT_EQ(config.AppsFlyerChannel(), "ch");
  EXPECT_EQ(config.MultiInviteGoal(), 5);

  // None of the share keys are present now. A provider that only overwrote the values it found
  // would still show the first load's link and goal 5.
  SocialTest::SetGlobals(*game, R"("other": 1)");
  appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(loads, 2);
  EXPECT_FALSE(config.UseConfigLink()) << "missing globals read as false, empty and 0";
  EXPECT_EQ(config.ImageUrl(), "");
  EXPECT_EQ(config.MultiInviteGoal(), 0);
}

TEST_F(ShareFixture, TheLinkRequestCarriesThePlayerAndTheDeepLinkExtras) {
  controller->Share(ShareType::ALL);
  // An ASSERT, since the next line indexes the first element and would read past the end of an
  // empty vector.
  ASSERT_EQ(marketing->LinkRequests.size(), 1u);
  const auto& request = marketing->LinkRequests[0];
  EXPECT_EQ(request.Channel, "invite_channel");
  EXPECT_EQ(request.Campaign, "invite_campaign");
  EXPECT_EQ(request.ReferrerName, "Moss");
  EXPECT_EQ(request.ReferrerImageURL, "avatar_3");
  EXPECT_EQ(request.ReferrerUID, "4242");
  ASSERT_TRUE(request.Extra);
  EXPECT_EQ(*request.Extra,
            (std::map<std::string, std::string>{{"af_force_deeplink", "true"}, {"af_dp", "mossglyphs://"}}));
  // The recorder writes the share type as its number, and ALL is 4. No link has been answered yet,
  // so this also shows that the start is tracked at the call and not when the share goes out.
  EXPECT_EQ(tracking->Calls, (std::vector<std::string>{"start:4"}));
}

// The second call is refused through OnShareFailed, and the first keeps its type, its link request
// and its place. Only the answer frees the controller for another share.
TEST_F(ShareFixture, OneShareAtATimeTheWaitingOneGoesOn) {
  controller->Share(ShareType::ALL);
  controller->Share(ShareType::SMS);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(controller->PendingShareType(), ShareType::ALL);
  EXPECT_EQ(marketing->LinkRequests.size(), 1u) << "the refused share asks for no link";
  EXPECT_EQ(tracking->Calls, (std::vector<std::string>{"start:4"})) << "nor is it tracked";
  Answer("https://go.test/abc");
  EXPECT_EQ(ready, 1);
  ASSERT_EQ(native->Calls.size(), 1u);
  // Only the first six characters are compared: they tell the ALL call from an sms one, and the
  // full texts are checked in the next test.
  EXPECT_EQ(native->Calls[0].substr(0, 6), "share|");
  controller->Share(ShareType::SMS);
  EXPECT_TRUE(controller->IsWaitingForLink()) << "idle again after the answer";
}

TEST_F(ShareFixture, EachInviteKindGoesToItsCallWithThePartsTexts) {
  const std::string body =
      Loc("share_base_invite_text") + "\n" +
      localization->GetLocalization()->GetWithParams("share_download_link", "https://go.test/abc");
  const std::string subject = Loc("share_subject_invite_text");
  const std::string picture = "https://cdn.mossglyphs.example/invite.png";
  struct Case {
    ShareType type;
    std::string call;
  } cases[] = {
      {ShareType::MAIL, "mail|" + subject + "|" + body + "|" + picture + "|" + Loc("share_by_mail")},
      {ShareType::SMS, "sms|" + subject + "|" + body + "|" + picture},
      {ShareType::WHATSAPP, "whatsapp|" + body},
      {ShareType::FB_MESSENGER, "messenger|https://go.test/abc"},
      {ShareType::ALL, "share|" + body + "|" + picture + "|0.5|1.0|" + Loc("share_with_friend")},
  };
  // Guards the whole test: if a missing text came back as its own key, both sides of the
  // comparisons below would hold the key and agree without any English text being there.
  ASSERT_NE(Loc("share_base_invite_text"), "share_base_invite_text") << "the English text ships";
  for (const auto& c : cases) {
    // One rig serves all the cases, so the records and counters are emptied before each; otherwise
    // the comparison with a single call would fail from the second case on.
    native->Calls.clear();
    achievements->Increments.clear();
    ready = failed = 0;
    controller->Share(c.type);
    Answer("https://go.test/abc");
    EXPECT_EQ(native->Calls, (std::vector<std::string>{c.call})) << static_cast<int>(c.type);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(failed, 0);
    ASSERT_EQ(achievements->Increments.size(), 1u) << "one SEND_INVITATION per invite";
    EXPECT_EQ(achievements->Increments[0], std::make_pair(AchievementType::SEND_INVITATION, 1));
  }
  // This list is never cleared in the loop, so the check covers all five cases at once.
  EXPECT_TRUE(native->OpenedStores.empty());
}

TEST_F(ShareFixture, AMissingMessagingAppOpensItsStoreAndFailsWithoutAnAchievement) {
  // The pointer to member picks which of the recorder's flags the case turns off, so one loop body
  // serves both apps. The flags are not turned back on, which does no harm as each case uses its
  // own.
  struct Case {
    ShareType type;
    bool RecordingNativeUtils::*has;
    std::string store;
  } cases[] = {{ShareType::WHATSAPP, &RecordingNativeUtils::HasWhatsapp, "com.whatsapp.store"},
               {ShareType::FB_MESSENGER, &RecordingNativeUtils::HasMessenger, "com.messenger.store"}};
  for (const auto& c : cases) {
    native->OpenedStores.clear();
    ready = failed = 0;
    (*native).*c.has = false;
    controller->Share(c.type);
    Answer("https://go.test/abc");
    EXPECT_EQ(native->OpenedStores, (std::vector<std::string>{c.store}));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ready, 0);
    // Failing at the native call ends the share as well: the controller waits for nothing, so the
    // second case is not refused.
    EXPECT_FALSE(controller->IsWaitingForLink());
  }
  EXPECT_TRUE(achievements->Increments.empty());
}

TEST_F(ScreenShotShareFixture, AScreenShotTakesTheBoardAtTheCallAndKeepsNoPointer) {
  auto board = std::make_unique<ShareTest::FakeBoard>();
  board->Level = 31;
  // MAIL is 0, hence screenshot:0 below. Both tracking records are checked before any link
  // arrives, which pins the reading of the board to this call.
  controller->ScreenShotShare(ShareType::MAIL, board.get());
  EXPECT_EQ(tracking->Calls, (std::vector<std::string>{"screenshot:0"}));
  EXPECT_EQ(tracking->ScreenShotGames, (std::vector<std::string>{R"({"level":31})"}));
  board.reset();  // the board closes while the link is awaited
  Answer("https://go.test/abc");
  EXPECT_EQ(ready, 1);
  ASSERT_EQ(native->Calls.size(), 1u);
  const std::string body = Loc("share_screen_shot_base_text") + "\n" +
                           localization->GetLocalization()->GetWithParams("share_screen_shot_download_link",
                                                                          "https://go.test/abc");
  // Calling rfind with position 0 asks whether the line starts with this text. Only the start is
  // compared, because the picture's path that follows lies in a temporary folder whose name the
  // test does not fix.
  EXPECT_EQ(
      native->Calls[0].rfind("mail|" + Loc("share_screen_shot_subject_invite_text") + "|" + body + "|", 0),
      0u)
      << native->Calls[0];
  EXPECT_NE(native->Calls[0].find("ScreenShot_0.png"), std::string::npos) << "the board's screenshot file";
  EXPECT_TRUE(achievements->Increments.empty()) << "no achievement for a screenshot";
}

TEST_F(ScreenShotShareFixture, AScreenShotToAMissingAppNeitherOpensTheStoreNorFails) {
  native->HasWhatsapp = false;
  // A null board is allowed: the recorder then serializes an empty dictionary.
  controller->ScreenShotShare(ShareType::WHATSAPP, nullptr);
  Answer("https://go.test/abc");
  EXPECT_EQ(native->Calls,
            (std::vector<std::string>{"whatsapp|" + Loc("share_screen_shot_subject_invite_text")}));
  EXPECT_TRUE(native->OpenedStores.empty());
  // The native call returned false here too, but unlike Share the screenshot path still reports
  // ready. WhatsApp also gets just the subject text, with neither body nor link.
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(tracking->ScreenShotGames, (std::vector<std::string>{"{}"})) << "no board, an empty game";
}

TEST_F(ShareFixture, AnEmptyLinkOrAnAnswerNobodyAskedForFails) {
  // The fake answers with an empty link during the request, so Share has already failed and
  // stopped waiting by the time it returns.
  marketing->Reply = FakeMarketingTracker::LinkReply::Empty;
  controller->Share(ShareType::ALL);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(controller->IsWaitingForLink());
  Answer("https://go.test/late");
  EXPECT_EQ(ready, 0) << "a link with no share waiting runs nothing";
  EXPECT_TRUE(native->Calls.empty());
  EXPECT_TRUE(achievements->Increments.empty());
}

TEST_F(ShareFixture, ALinkAnsweredAtOnceOrFramesLaterRunsTheStep) {
  // The answer arrives while Share is still running. Since an answer with no share waiting runs
  // nothing, the share has to be recorded as pending before the link is requested.
  marketing->Reply = FakeMarketingTracker::LinkReply::AtOnce;
  controller->Share(ShareType::SMS);
  EXPECT_EQ(ready, 1) << "an answer inside the request";
  marketing->Reply = FakeMarketingTracker::LinkReply::AfterFrames;
  // With 3 frames the first two calls of Frame leave the share waiting and the third delivers the
  // link.
  marketing->LinkReplyFrames = 3;
  controller->Share(ShareType::SMS);
  marketing->Frame();
  marketing->Frame();
  EXPECT_TRUE(controller->IsWaitingForLink());
  marketing->Frame();
  EXPECT_EQ(ready, 2);
  EXPECT_EQ(native->Calls.size(), 2u);
}

TEST_F(ShareFixture, ALinkThatNeverComesFailsAfterThirtyUnscaledSecondsAndALateOneIsIgnored) {
  controller->Share(ShareType::ALL);
  // 29.5 seconds leave half a second of the limit. The 100 scaled seconds that follow change
  // nothing, and the last half second brings the total to 30 and the failure.
  Wait(29.5f);
  scheduler->Update(100.f, 0.f);  // scaled time alone does not count
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(controller->IsWaitingForLink());
  Wait(0.5f);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(controller->IsWaitingForLink());
  Answer("https://go.test/late");
  EXPECT_EQ(ready, 0);
  EXPECT_TRUE(native->Calls.empty());

  controller->Share(ShareType::SMS);
  EXPECT_TRUE(controller->IsWaitingForLink()) << "the next share is not refused";
  Wait(20.f);
  Answer("https://go.test/abc");
  EXPECT_EQ(ready, 1);
  // Now 40 seconds after the request and well past 30, but it was answered at 20, so the only
  // failure is still that of the first share.
  Wait(20.f);
  EXPECT_EQ(failed, 1) << "an answered request's limit is gone";
}

TEST_F(ShareFixture, TheLimitStartsAgainForEachRequest) {
  controller->Share(ShareType::ALL);
  Wait(20.f);
  Answer("https://go.test/abc");
  controller->Share(ShareType::ALL);
  // 40 seconds have passed in all but only 20 since the second request. A limit carried over from
  // the first would have run out here; the 10 seconds below complete the second one's 30.
  Wait(20.f);
  EXPECT_EQ(failed, 0) << "twenty seconds of the second request only";
  Wait(10.f);
  EXPECT_EQ(failed, 1);
}

struct FormatLinkCase {
  bool useConfig;
  std::string format, link, shown;
};

TEST(ShareFormatLink, TheGeneratedLinkOrItsLastSegmentInTheConfiguredFormat) {
  const FormatLinkCase cases[] = {
      {false, "https://mossglyphs.example/s/{0}", "https://go.test/i/Xy12", "https://go.test/i/Xy12"},
      {true, "https://mossglyphs.example/s/{0}", "https://go.test/i/Xy12",
       "https://mossglyphs.example/s/Xy12"},
      {true, "https://mossglyphs.example/s/", "https://go.test/i/Xy12", "https://mossglyphs.example/s/"},
      {true, "https://m.test/{0}?again={0}", "https://go.test/ab", "https://m.test/ab?again=ab"},
      {true, "https://m.test/{0}/{1}}", "https://go.test/ab", "https://m.test/ab/{1}}"},
      {true, "https://m.test/{0}", "noslash", "https://m.test/noslash"},
      {true, "https://m.test/{0}", "https://go.test/ends/", "https://m.test/"},
  };
  for (const auto& c : cases) {
    // A new rig for each case, because the provider takes its values at the game load. The format
    // is pasted into the JSON unescaped, so a case must not contain quotes or backslashes.
    ShareRig f(std::string(R"("share_config_link_enabled": )") + (c.useConfig ? "true" : "false") +
               R"(, "share_link": ")" + c.format + "\"");
    EXPECT_EQ(f.controller->FormatLink(c.link), c.shown) << c.format << " " << c.link;
  }
}

TEST_F(ShareFixture, TheShownLinkIsTheFormattedOne) {
  // Replaces the controller the fixture built with the default globals. The single recorded call
  // below shows that only the new one reacts to the answer.
  Make(R"("share_config_link_enabled": true, "share_link": "https://mossglyphs.example/s/{0}")");
  controller->Share(ShareType::FB_MESSENGER);
  Answer("https://go.test/i/Xy12");
  EXPECT_EQ(native->Calls, (std::vector<std::string>{"messenger|https://mossglyphs.example/s/Xy12"}));
}

}  // namespace
