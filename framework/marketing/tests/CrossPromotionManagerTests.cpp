/*
 * Runs a CrossPromotionManager against fake web, tracker, clock and native services, and checks
 * what it raises, tracks, downloads and leaves on disk. The picture tests go Receive, Start,
 * Frames: the campaign comes in as JSON, Start begins the run, and the frames deliver the answers
 * that end in a raised icon or popup, or in a cross.failed event. Reset and a new Receive stand
 * for the next session, which keeps the cache folder and the stored preferences of the same
 * fixture. Waiting is done by shifting the clock offset, so a case of 500 seconds takes no real
 * time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/marketing/CrossPromotionManager.hpp"
#include "framework/marketing/tests/CrossPromotionTestSupport.hpp"
#include "platform/engyn/assets/BundlePack.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::CrossPromotion;
using CrossPromoTest::Campaign;
using CrossPromoTest::ManagerFixture;

// Counts the manager's requests to show an icon or a popup. The handlers capture this and are not
// removed, so the object must stay where it was built and outlive every raise; the tests declare
// it after the fixture and run nothing once it is gone.
struct Raised {
  int icons = 0;
  int popups = 0;
  explicit Raised(CrossPromotionManager& m) {
    m.CreateIcon() += [this] { ++icons; };
    m.CreatePopup() += [this] { ++popups; };
  }
};

// Returns the source of the one asset named by the last cross.failed event. The bracketed strings
// mark a missing event or an asset list that does not hold exactly one item, which keeps both
// apart from an event whose source really is empty.
std::string FailedSrc(const CrossPromoTest::RecordingTracker& tracker) {
  const auto* failed = tracker.Last("cross.failed");
  if (!failed) return "<none>";
  const auto assets = failed->Data->Get("assets");
  if (!assets || !assets->IsList() || assets->AsList()->Count() != 1) return "<no assets>";
  return assets->AsList()->Get(0)->AsDic()->GetValue("src")->ToString();
}

TEST(CrossPromotionManager, DownloadsEachPictureOnceAndShowsTheIcon) {
  ManagerFixture f("run");
  f.ServePictures();
  Raised raised(*f.manager);
  f.Receive(Campaign(3));
  // Loading alone accounts for cross.initialized, so it is counted before Start has asked for a
  // picture.
  f.appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(f.tracker->Count("cross.initialized"), 1);
  f.manager->Start();
  f.Frames();
  EXPECT_TRUE(f.manager->AreAssetsReady());
  EXPECT_EQ(raised.icons, 1);
  EXPECT_EQ(raised.popups, 0) << "the first campaign on a device never opens by itself";
  EXPECT_EQ(f.Fetches("http://cdn/button.png"), 1) << "a URL shared by three banners is fetched once";
  // Campaign(3) names 9 distinct pictures: the icon and the title (2), the shared button (1),
  // three backgrounds and three banner icons.
  EXPECT_EQ(f.web->Requests().size(), 2u + 1u + 3u + 3u);
  EXPECT_EQ(f.tracker->Count("cross.failed"), 0);
  EXPECT_TRUE(f.manager->GetTexture2DForPopupImage("http://cdn/bg1.png"));
  EXPECT_TRUE(f.manager->CanShowIcon());
  EXPECT_TRUE(f.manager->IsIconAnImage());

  // The next session reads the pictures from the cache.
  f.manager->Reset();
  // A campaign has to be received again after Reset and before Start. The handlers in raised
  // survive the Reset, which is why the icon count goes on to 2 instead of starting over.
  f.Receive(Campaign(3));
  f.manager->Start();
  f.Frames(2);
  EXPECT_EQ(raised.icons, 2);
  EXPECT_EQ(f.web->Requests().size(), 9u) << "nothing downloaded again";
}

// Cache files are not flushed to the disk, so a crash of the machine may leave one cut or empty: the
// next session finds it damaged and fetches that picture again, and only that one.
TEST(CrossPromotionManager, ACachedPictureCutOrEmptiedIsFetchedAgain) {
  ManagerFixture f("cut");
  f.ServePictures();
  f.Receive(Campaign(3));
  f.manager->Start();
  f.Frames();
  ASSERT_TRUE(f.manager->AreAssetsReady());
  // The baseline after a full first run, 9 for this campaign, so the second run must end at 11.
  const size_t fetched = f.web->Requests().size();
  const auto cut = *f.manager->Cache().PathFor("http://cdn/bg1.png");
  // Half a file still has bytes to read but no longer holds a whole picture, while the emptied one
  // below has none; the two kinds of damage are told apart by using two URLs.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  const auto emptied = *f.manager->Cache().PathFor("http://cdn/bg2.png");
  std::filesystem::resize_file(emptied, 0);

  f.manager->Reset();
  f.Receive(Campaign(3));
  f.manager->Start();
  f.Frames();
  EXPECT_TRUE(f.manager->AreAssetsReady());
  EXPECT_EQ(f.web->Requests().size(), fetched + 2) << "the two damaged pictures, nothing else";
  EXPECT_EQ(f.Fetches("http://cdn/bg1.png"), 2);
  EXPECT_EQ(f.Fetches("http://cdn/bg2.png"), 2);
  EXPECT_EQ(f.tracker->Count("cross.failed"), 0);
  EXPECT_TRUE(f.manager->GetTexture2DForPopupImage("http://cdn/bg1.png"));
}

TEST(CrossPromotionManager, AFailedDownloadIsTrackedOnceAndTheRunNeverGetsReady) {
  struct Case {
    const char* name;
    Engyn::FakeWebResponse answer;
  };
  std::string png = CrossPromoTest::Png();
  // Each answer fails in its own way: an error status, a good status with half a picture, a body
  // one byte over the cache's limit, a good status with no body, and no connection at all.
  const std::vector<Case> cases = {
      {"404", {404, {}, "missing"}},
      {"truncated", {200, {}, png.substr(0, png.size() / 2)}},
      {"oversized", {200, {}, std::string(CrossPromotionCache::MaxFileBytes + 1, 'x')}},
      {"empty body", {200, {}, ""}},
      {"connection error", {0, {}, "", 0, "refused"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerFixture f(std::string("fail-") + c.name);
    f.ServePictures();
    // These two answers must win over the general one ServePictures gave for the prefix. Two
    // pictures fail in the same run, so a manager that tracked every failure would count 2 below.
    f.web->On("http://cdn/bg1.png", c.answer);
    f.web->On("http://cdn/icon2.png", c.answer);
    Raised raised(*f.manager);
    f.Receive(Campaign(3));
    f.manager->Start();
    f.Frames();
    EXPECT_EQ(f.tracker->Count("cross.failed"), 1) << "later failures of the run are not tracked";
    EXPECT_EQ(FailedSrc(*f.tracker), "http://cdn/bg1.png");
    EXPECT_EQ(raised.icons, 0);
    EXPECT_FALSE(f.manager->AreAssetsReady());
    f.manager->TryOpenPopup();
    EXPECT_EQ(raised.popups, 0) << "the more-games button does nothing before the pictures";
    // A refused body must not reach the cache, or the next session would take it for a picture
    // already downloaded.
    EXPECT_FALSE(f.manager->Cache().Has("http://cdn/bg1.png"));
  }
}

TEST(CrossPromotionManager, ACampaignWithoutPicturesFailsAtOnceWithAnEmptySource) {
  ManagerFixture f("nopictures");
  // The JSON has no xpromo part, yet the manager still holds campaign data afterwards. The run
  // therefore starts and fails for want of pictures, not for want of a campaign.
  f.Receive(R"({"server_time": 1})");
  ASSERT_TRUE(f.manager->Data());
  f.manager->Start();
  // No frames are run before this, so the failure has to be tracked inside Start itself.
  EXPECT_EQ(f.tracker->Count("cross.failed"), 1);
  EXPECT_EQ(FailedSrc(*f.tracker), "");
  EXPECT_EQ(f.tracker->Last("cross.failed")->Data->GetValue("error")->ToInt(), 1);
  EXPECT_TRUE(f.web->Requests().empty());
}

TEST(CrossPromotionManager, HostileUrlsStayInsideTheCacheOrAreRefused) {
  ManagerFixture f("hostile");
  f.web->On("http://h/", {200, {}, CrossPromoTest::Png()});
  // The fake would answer a file address with a good picture, so the failure expected below can
  // only come from the manager refusing the address, not from a missing answer.
  f.web->On("file://", {200, {}, CrossPromoTest::Png()});
  // The addresses try different ways out of the folder: a parent step in the path, encoded
  // slashes, parent steps in a query, a backslash, a file scheme and a relative path. The raw
  // string keeps both backslashes, which JSON then reads as one.
  const std::string json =
      R"({"xpromo": {"id": "x", "icon_src": "http://h/../x.png", "popup_title": "http://h/a%2F..%2Fb",
    "aspect_ratio": 2, "popup_height_factor": 1, "show_icon": true,
    "banners": [{"id": 1, "background": "http://h/q.png?x=/../../y", "icon": "http://h/a\\b.png"},
                {"id": 2, "background": "file:///etc/x", "icon": "../rel.png"}]}})";
  f.Receive(json);
  f.manager->Start();
  f.Frames();
  EXPECT_EQ(f.tracker->Count("cross.failed"), 1);
  EXPECT_EQ(FailedSrc(*f.tracker), "file:///etc/x");
  for (const auto& r : f.web->Requests()) EXPECT_EQ(r.url.rfind("http://h/", 0), 0u) << r.url;
  const auto parent = f.folder.parent_path();
  // The iterator throws when the folder does not exist, so the loop also depends on the run having
  // created the cache.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(f.folder))
    EXPECT_TRUE(CrossPromotionCache::IsCacheFileName(entry.path().filename().string())) << entry.path();
  // The parent folder is where "../x.png" would land if the path were joined to the cache folder
  // as it stands.
  EXPECT_FALSE(std::filesystem::exists(parent / "x.png"));
  EXPECT_FALSE(std::filesystem::exists(f.folder / "x.png"));
}

TEST(CrossPromotionManager, ASecondCampaignPrunesThePicturesOfTheFirst) {
  ManagerFixture f("prune");
  f.ServePictures();
  f.ServePictures("http://cdn2/");
  f.Receive(Campaign(2));
  f.manager->Start();
  f.Frames();
  ASSERT_TRUE(f.manager->AreAssetsReady());
  EXPECT_TRUE(f.manager->Cache().Has("http://cdn/bg0.png"));
  f.manager->Reset();
  // The other prefix gives every picture a new URL, so the two campaigns share nothing and all 7
  // pictures of the first become stale.
  f.Receive(Campaign(1, "", "http://cdn2/"));
  f.manager->Start();
  f.Frames();
  ASSERT_TRUE(f.manager->AreAssetsReady());
  EXPECT_FALSE(f.manager->Cache().Has("http://cdn/bg0.png"));
  EXPECT_FALSE(f.manager->Cache().Has("http://cdn/icon.png"));
  EXPECT_TRUE(f.manager->Cache().Has("http://cdn2/bg0.png"));
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(f.folder)) files += entry.is_regular_file();
  // One banner needs 5 pictures: icon, title, button, background and banner icon. An equal count
  // shows that nothing of the first campaign and no leftover file remains beside them.
  EXPECT_EQ(files, f.manager->Data()->PictureUrls().size());
}

TEST(CrossPromotionManager, OpensByItselfOnlyWithTheFrequencyElapsedAndInTime) {
  struct Case {
    const char* name;
    int sinceLast;   // seconds between the stored opening and the start
    int readyAfter;  // seconds between the start and the pictures being ready
    bool opens;
    bool timedOut;
  };
  // Campaign sets popup_freq to 100 and popup_timeout to 30. An opening is due at 100 seconds but
  // not at 95; pictures ready after 25 seconds are in time, while at 30 the limit counts as
  // reached and the run fails.
  const std::vector<Case> cases = {
      {"elapsed, in time", 100, 0, true, false},
      // Kept off the bounds: the wall clock goes on under the offset while a case runs.
      {"not elapsed", 95, 0, false, false},
      {"elapsed, too late", 500, 30, false, true},
      {"elapsed, in time for the pictures", 500, 25, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerFixture f("freq");
    // The whole prefix is answered, with the pictures held back, so the run cannot be ready before
    // Frames is called.
    f.web->On("http://cdn/", {200, {}, CrossPromoTest::Png(), 3});
    Raised raised(*f.manager);
    // The first campaign only starts the clock.
    f.Receive(Campaign(2));
    // This run opens nothing but stores the time that sinceLast is measured from. Without it, the
    // second run would itself be the first campaign on the device and could not open.
    f.manager->Start();
    f.Frames();
    ASSERT_EQ(raised.popups, 0);
    f.manager->Reset();
    // Emptying the cache makes the second run download again, so it meets the delayed answers too.
    // The stored time is in the preferences and is not touched.
    std::filesystem::remove_all(f.folder);
    f.Advance(c.sinceLast);
    f.Receive(Campaign(2));
    f.manager->Start();
    // The clock moves after Start and before any frame, so the pictures become ready at least
    // readyAfter seconds into the run.
    f.Advance(c.readyAfter);
    f.Frames();
    EXPECT_EQ(raised.popups, c.opens ? 1 : 0);
    EXPECT_EQ(f.manager->IsAutoOpened(), c.opens);
    EXPECT_EQ(f.tracker->Count("cross.failed"), c.timedOut ? 1 : 0);
    if (c.timedOut) {
      // Running out of time carries error 2, where a campaign without pictures carries 1.
      EXPECT_EQ(f.tracker->Last("cross.failed")->Data->GetValue("error")->ToInt(), 2);
    }
    f.manager->TryOpenPopup();
    EXPECT_FALSE(f.manager->IsAutoOpened()) << "an opening on request";
  }
}

TEST(CrossPromotionManager, BadMeasuresOpenNoPopupAndOfflineStartsNothing) {
  ManagerFixture f("measures");
  f.ServePictures();
  Raised raised(*f.manager);
  // The extra key follows the aspect_ratio of 2.0 that Campaign already wrote, so the test relies
  // on the parser keeping the last of two equal keys.
  f.Receive(Campaign(2, R"(, "aspect_ratio": 0)"));
  f.manager->Start();
  f.Frames();
  // A ratio of 0 rules out only the popup; the pictures are still fetched and the icon still
  // shown.
  EXPECT_EQ(raised.icons, 1);
  f.manager->TryOpenPopup();
  EXPECT_EQ(raised.popups, 0);

  // The clock offset and the web polling are shared by the whole process, so the first fixture is
  // not driven any more once this one exists.
  ManagerFixture offline("offline");
  offline.session->SetSession(Connectivity::SessionMode::Offline);
  offline.Receive(Campaign(2));
  offline.manager->Start();
  offline.Frames();
  EXPECT_TRUE(offline.web->Requests().empty());
  EXPECT_TRUE(offline.tracker->SystemEvents.empty());
}

// An urgent click is tracked first, and the app or store opens only when the tracker answers or
// track_timeout, 5 seconds, runs out. On a timeout the click is tracked a second time as not
// urgent, and an answer that comes later must neither open nor end anything again.
TEST(CrossPromotionManager, AnUrgentClickWaitsForItsAnswerOrItsTimeout) {
  struct Case {
    const char* name;
    bool installed;
    int answerAfter;  // seconds; -1 for no answer
    int clicks;
    const char* opened;
  };
  // An answer after 2 seconds beats the limit of 5 and leaves one event; one after 6 seconds comes
  // too late, so two events are expected.
  const std::vector<Case> cases = {
      {"answered in time, installed", true, 2, 1, "app"},
      {"answered in time, not installed", false, 0, 1, "store"},
      {"timed out, late answer", false, 6, 2, "store"},
      {"never answered", true, -1, 2, "app"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerFixture f("click");
    if (c.installed) f.native->Installed.push_back("app.1");
    f.Receive(Campaign(3));
    int ended = 0;
    f.manager->SendBannerClickedEvent(1, 1, true, false, [&ended] { ++ended; });
    ASSERT_EQ(f.tracker->UrgentAnswers.size(), 1u);
    // With no answer to wait for, 10 seconds are run, well past the limit of 5.
    const int until = c.answerAfter < 0 ? 10 : c.answerAfter;
    // Each second gets a frame of its own, so the timeout can fire during the wait, before the
    // late answer is given.
    for (int s = 0; s < until; ++s) {
      f.Advance(1);
      f.Frames(1);
    }
    // The answer carries no error. For an answer after 0 seconds the loop above does not run, so
    // it comes before any frame.
    if (c.answerAfter >= 0) f.tracker->UrgentAnswers[0](std::nullopt);
    f.Frames(3);
    EXPECT_EQ(f.tracker->Count("cross.banner_clicked"), c.clicks);
    EXPECT_EQ(ended, 1);
    const auto& opened = std::string(c.opened) == "app" ? f.native->OpenedApps : f.native->OpenedStores;
    EXPECT_EQ(opened, std::vector<std::string>{std::string(c.opened) == "app" ? "app.1" : "store.1"});
    // Both lists are summed to catch a click that opens the right target twice, or the app and the
    // store together.
    EXPECT_EQ(f.native->OpenedApps.size() + f.native->OpenedStores.size(), 1u);
    const auto* last = f.tracker->Last("cross.banner_clicked");
    // The last event is the urgent one only if it is also the only one; after a timeout the repeat
    // is last and carries false.
    EXPECT_EQ(last->Data->GetValue("urgent")->ToBool(), c.clicks == 1);
    EXPECT_EQ(last->Data->GetValue("id")->ToLong(), 1);
    EXPECT_EQ(last->Data->GetValue("xpromo_game")->ToString(), "game1");
  }
}

TEST(CrossPromotionManager, AClickOnThisGameOnlyClosesThePopup) {
  ManagerFixture f("self");
  f.Receive(Campaign(2));
  int ended = 0;
  // The fourth argument marks the banner as this game's own. The callback has to run within the
  // call, since no frame follows before it is checked.
  f.manager->SendBannerClickedEvent(0, 0, false, true, [&ended] { ++ended; });
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(f.native->OpenedApps.empty());
  EXPECT_TRUE(f.native->OpenedStores.empty());
  // The click is still tracked, once and not urgently, so there is no answer to wait for.
  EXPECT_EQ(f.tracker->Urgent, std::vector<bool>{false});
}

TEST(CrossPromotionManager, ARestartClearsTheCampaignAndAPendingClick) {
  ManagerFixture f("restart");
  f.ServePictures();
  f.Receive(Campaign(2));
  f.manager->Start();
  f.Frames();
  ASSERT_TRUE(f.manager->AreAssetsReady());
  int ended = 0;
  // Leaves a click waiting for an answer that has not come when the restart arrives.
  f.manager->SendBannerClickedEvent(1, 1, true, false, [&ended] { ++ended; });
  f.appEvents->TriggerGameWillRestart();
  EXPECT_FALSE(f.manager->Data());
  EXPECT_FALSE(f.manager->AreAssetsReady());
  // 30 seconds is far past the click's limit of 5, so a timer that survived the restart would fire
  // in these frames.
  f.Advance(30);
  f.Frames(3);
  // The tracker still holds the old callback, so it may be called after the restart and must then
  // do nothing.
  f.tracker->UrgentAnswers[0](std::nullopt);
  EXPECT_EQ(ended, 0) << "the click's timer went with the restart";
  EXPECT_TRUE(f.native->OpenedStores.empty());
  // Subscribed only now, so the count covers just the request made after the campaign was cleared.
  Raised raised(*f.manager);
  f.manager->TryOpenPopup();
  EXPECT_EQ(raised.popups, 0);
}

TEST(CrossPromotionManager, TrackingCarriesTheCampaignAndItsBanners) {
  ManagerFixture f("tracking");
  // Only the first banner's app is installed, which lets the two installed flags below differ.
  f.native->Installed.push_back("app.0");
  f.Receive(Campaign(2));
  f.Advance(7);
  f.appEvents->TriggerGameWasLoaded();
  f.manager->SendPopupImpressedEvent();
  f.manager->SendPopupClosedEvent(12);
  f.manager->SendBannerImpressedEvent(1, 1);
  f.manager->SendIconImpressedEvent();
  const auto* init = f.tracker->Last("cross.initialized");
  ASSERT_TRUE(init);
  EXPECT_EQ(init->Data->GetValue("xpromoid")->ToString(), "camp");
  // Whether the popup opened by itself is told by the popup's events; at initialization there is
  // no opening to describe.
  EXPECT_FALSE(init->Data->ContainsKey("automatically"));
  const auto banners = init->Data->Get("banners")->AsList();
  ASSERT_EQ(banners->Count(), 2);
  EXPECT_TRUE(banners->Get(0)->AsDic()->GetValue("installed")->ToBool());
  EXPECT_FALSE(banners->Get(1)->AsDic()->GetValue("installed")->ToBool());
  EXPECT_EQ(banners->Get(1)->AsDic()->GetValue("position")->ToInt(), 1);
  // The value comes from a running clock, so it is compared between two events and not with a
  // fixed number.
  const int64_t loginTime = init->Data->GetValue("init_ts")->ToLong();
  EXPECT_GT(loginTime, 0);
  const auto* closed = f.tracker->Last("cross.popup_closed");
  EXPECT_EQ(closed->Data->GetValue("time_displayed")->ToLong(), 12);
  EXPECT_EQ(closed->Data->GetValue("init_ts")->ToLong(), loginTime);
  EXPECT_FALSE(closed->Data->GetValue("automatically")->ToBool());
  EXPECT_EQ(f.tracker->Last("cross.banner_impressed")->Data->GetValue("xpromo_game")->ToString(), "game1");
  // For the icon, id is the campaign's; in a banner's event the same key holds the banner's
  // number.
  EXPECT_EQ(f.tracker->Last("cross.icon_impressed")->Data->GetValue("id")->ToString(), "camp");
}

TEST(CrossPromotionManager, AnIconBundleMayHoldOnlyItsConfigurationAndPictures) {
  const std::string png = CrossPromoTest::Png(4);
  const std::vector<uint8_t> pngBytes(png.begin(), png.end());
  auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  // Textures are named without an extension: "f0" stands for the file f0.png in the pack.
  const std::string good =
      R"({"type": "CrossPromotionIconConfiguration", "textures": ["f0", "f1"], "frameDelay": 0.1})";
  struct Case {
    const char* name;
    std::vector<Engyn::BundlePack::File> files;
    bool accepted;
  };
  // The pack must match its configuration exactly, with no file too many or too few and every
  // picture decodable. The wrong type lists no textures, so a missing picture cannot be what gets
  // it refused.
  const std::vector<Case> cases = {
      {"configuration and its pictures",
       {{"CrossPromoButton.json", text(good)}, {"f0.png", pngBytes}, {"f1.png", pngBytes}},
       true},
      {"another type", {{"CrossPromoButton.json", text(R"({"type": "Script", "textures": []})")}}, false},
      {"an extra file",
       {{"CrossPromoButton.json", text(good)},
        {"f0.png", pngBytes},
        {"f1.png", pngBytes},
        {"run.bytes", text("x")}},
       false},
      {"a missing picture", {{"CrossPromoButton.json", text(good)}, {"f0.png", pngBytes}}, false},
      {"a picture that does not decode",
       {{"CrossPromoButton.json", text(good)}, {"f0.png", pngBytes}, {"f1.png", text("not a png")}},
       false},
      {"no CrossPromoButton", {{"f0.png", pngBytes}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ManagerFixture f("bundle");
    const std::vector<uint8_t> pack = Engyn::BundlePack::Write(c.files);
    f.web->On("http://cdn/", {200, {}, png});
    // The pack has its own answer beside the pictures' prefix, so in the refused cases the bundle
    // is the one asset that fails. Building the string from a range keeps the zero bytes.
    f.web->On("http://cdn/icon.assetBundle", {200, {}, std::string(pack.begin(), pack.end())});
    Raised raised(*f.manager);
    f.Receive(Campaign(1, R"(, "icon_src": "http://cdn/icon.assetBundle")"));
    f.manager->Start();
    f.Frames();
    // Holds for refused packs too, so it does not depend on the bundle having loaded.
    EXPECT_FALSE(f.manager->IsIconAnImage());
    EXPECT_EQ(raised.icons, c.accepted ? 1 : 0);
    EXPECT_EQ(f.tracker->Count("cross.failed"), c.accepted ? 0 : 1);
    const auto config = f.manager->GetIconConfiguration();
    EXPECT_EQ(config != nullptr, c.accepted);
    if (config) {
      EXPECT_EQ(config->Textures().size(), 2u);
      EXPECT_FLOAT_EQ(config->FrameDelay(), 0.1f);
    }
  }
}

}  // namespace
