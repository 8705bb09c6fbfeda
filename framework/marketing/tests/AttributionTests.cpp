/*
 * Tests the attribution tracker, its empty counterpart, the invite link parameters and the manager
 * above them. Tracker tests run over a recording client: conversion text goes in through its
 * callback, and the results are read from the tracker's data, its events and the recorded calls.
 * Manager tests use fake events, storage and users, and imitate a second run of the game by
 * building another manager over the same fakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/marketing/EmptyAppsFlyer.hpp"
#include "framework/marketing/FakeMarketingTracker.hpp"
#include "framework/marketing/LanternfoldAppsFlyer.hpp"
#include "framework/marketing/LanternfoldMarketingAttributionManager.hpp"
#include "framework/marketing/RecordingAttributionClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Marketing;

// Fixed app details for the tracker; the values are arbitrary apart from those the tests compare.
class StoreAppInfo : public Engyn::Object, public Hardware::IAppInfo {
 public:
  std::string SeedId() override { return ""; }
  std::string Id() override { return "es.lanternfold.mossglyphs"; }
  // Differs from Id() so that the expected "setAppID:store-123" shows which of the two the tracker
  // sends.
  std::string StoreId() override { return "store-123"; }
  std::string Version() override { return "1"; }
  std::string ShortVersion() override { return "1.0"; }
  std::string Language() override { return "en"; }
  std::string Country() override { return "GB"; }
};

// A tracker already set up over a recording client, with everything it raises collected in two
// vectors.
struct TrackerFixture {
  std::shared_ptr<RecordingAttributionClient> client = std::make_shared<RecordingAttributionClient>();
  std::shared_ptr<LanternfoldAppsFlyer> tracker =
      std::make_shared<LanternfoldAppsFlyer>(std::make_shared<StoreAppInfo>(), client);
  std::vector<TrackerAttributionData> received;
  std::vector<std::string> links;

  explicit TrackerFixture(std::string oneLinkId = "LnK1") {
    // The key and the template id are set before Init, which passes both on to the client.
    tracker->AppsFlyerKey = "dev-key";
    tracker->OneLinkId = std::move(oneLinkId);
    // The listeners capture this, so a fixture must stay where it was built and not be copied or
    // moved.
    tracker->DataReceived() += [this](const TrackerAttributionData& d) { received.push_back(d); };
    tracker->UserInviteLinkGenerated() += [this](const std::string& l) { links.push_back(l); };
    tracker->Init();
  }
  // Plays the service delivering conversion text. It needs the callback that the tracker's Init
  // registers through CreateCallbackObject.
  void Deliver(const std::string& json) { client->ConversionCallback(json); }
};

// Short for a present text, so that the rows below can tell an empty text from an absent one (N).
std::optional<std::string> S(const char* text) {
  return std::string(text);
}
constexpr std::nullopt_t N = std::nullopt;

// The record in the order status, ad id, media source, campaign, referrer, channel.
ConversionData Conv(std::optional<std::string> status, std::optional<std::string> adId = N,
                    std::optional<std::string> media = N, std::optional<std::string> campaign = N,
                    std::optional<std::string> referrer = N, std::optional<std::string> channel = N) {
  // Fields left at N stay absent, so a row also checks that the tracker did not fill them.
  ConversionData c;
  c.Status = std::move(status);
  c.AdId = std::move(adId);
  c.MediaSource = std::move(media);
  c.Campaign = std::move(campaign);
  c.Referrer = std::move(referrer);
  c.Channel = std::move(channel);
  return c;
}

// Runs texts through the tracker and checks which fields are kept and whether listeners hear of
// it. An organic install keeps its status alone and raises nothing; a non-organic one is raised.
TEST(LanternfoldAppsFlyer, TheConversionTable) {
  struct Row {
    const char* name;
    const char* json;
    ConversionData expected;
    bool event;
  };
  // The referrer and channel are kept only when the media source is "af_app_invites": the "ads"
  // row has uid "9" and channel "share" and keeps neither. For an invite the customer id is tried
  // first, then the uid, then referrer_af_id. So "5" wins over "77", and "r" is reached when the
  // two before it are empty.
  const std::vector<Row> rows = {
      {"organic", R"({"af_status": "Organic", "media_source": "x", "ad_id": "a"})", Conv(S("Organic")),
       false},
      {"non-organic from another source",
       R"({"af_status": "Non-organic", "media_source": "ads", "campaign": "c", "ad_id": "a", "af_referrer_uid": "9", "af_channel": "share"})",
       Conv(S("Non-organic"), S("a"), S("ads"), S("c")), true},
      {"invite: the uid",
       R"({"af_status": "Non-organic", "media_source": "af_app_invites", "af_referrer_uid": "77", "af_channel": "share"})",
       Conv(S("Non-organic"), N, S("af_app_invites"), N, S("77"), S("share")), true},
      {"invite: the customer id first",
       R"({"af_status": "Non-organic", "media_source": "af_app_invites", "af_referrer_customer_id": "5", "af_referrer_uid": "77", "referrer_af_id": "r"})",
       Conv(S("Non-organic"), N, S("af_app_invites"), N, S("5")), true},
      {"invite: empty ones passed over",
       R"({"af_status": "Non-organic", "media_source": "af_app_invites", "af_referrer_customer_id": "", "af_referrer_uid": "", "referrer_af_id": "r"})",
       Conv(S("Non-organic"), N, S("af_app_invites"), N, S("r")), true},
      {"invite: the last one even when empty",
       R"({"af_status": "Non-organic", "media_source": "af_app_invites", "af_referrer_uid": "", "referrer_af_id": ""})",
       Conv(S("Non-organic"), N, S("af_app_invites"), N, S("")), true},
      {"no status", R"({"media_source": "ads"})", Conv(N), false},
      {"numbers as their text", R"({"af_status": "Non-organic", "ad_id": 12})",
       Conv(S("Non-organic"), S("12")), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // A new tracker for each row, so no data or event is left over from the row before.
    TrackerFixture f;
    f.Deliver(row.json);
    // Compares the whole record, so a field that should have been dropped fails the row as well.
    EXPECT_EQ(f.tracker->ConversionData(), row.expected);
    // An ASSERT, because the lines below index the first element.
    ASSERT_EQ(f.received.size(), row.event ? 1u : 0u);
    if (row.event) {
      EXPECT_EQ(f.received[0].trackerName, "appsflyer");
      EXPECT_EQ(f.received[0].data, row.json) << "the text as received";
    }
  }
}

// Text that cannot be read as a JSON object must neither change the stored data nor reach
// listeners, and a listener's exception must not reach the client.
TEST(LanternfoldAppsFlyer, MalformedConversionTextKeepsTheEarlierData) {
  TrackerFixture f;
  f.Deliver(R"({"af_status": "Non-organic", "media_source": "ads"})");
  const ConversionData before = f.tracker->ConversionData();
  // Covers cut-off text as well as valid JSON of the wrong kind: a list and a plain string.
  for (const char* bad : {"", "{", "[1, 2]", "\"text\"", "nul", R"({"af_status": )"}) {
    SCOPED_TRACE(bad);
    f.Deliver(bad);
    EXPECT_EQ(f.tracker->ConversionData(), before);
  }
  // The one event is from the good text delivered first.
  EXPECT_EQ(f.received.size(), 1u);
  // A throwing listener is logged and dropped; the data is kept.
  f.tracker->DataReceived() +=
      [](const TrackerAttributionData&) { throw Engyn::InvalidOperationError("boom"); };
  // The new campaign is stored although the second listener throws on this same delivery.
  EXPECT_NO_THROW(f.Deliver(R"({"af_status": "Non-organic", "campaign": "c2"})"));
  EXPECT_EQ(f.tracker->ConversionData().Campaign, S("c2"));
}

// Follows a tracker from set-up through start and an invite link to disposal, comparing the
// client's calls in order at each stage.
TEST(LanternfoldAppsFlyer, SetUpStartAndInviteLinksCallTheClientInOrder) {
  TrackerFixture f;
  // These calls come from Init in the fixture's constructor. No "init:" line is among them: that
  // one waits for TrackInstall.
  EXPECT_EQ(f.client->Calls, (std::vector<std::string>{"CreateCallbackObject:AppsFlyerTrackerCallbacks",
                                                       "setAppsFlyerKey:dev-key", "setAppID:store-123",
                                                       "setAppInviteOneLinkID:LnK1"}));
  // Cleared so that the next comparison holds only what follows the set-up.
  f.client->Calls.clear();
  UserInviteLinkConfig config;
  config.Campaign = "invite";
  config.ReferrerName = "Ana";
  config.ReferrerUID = "42";
  // Only "af_dp" should survive: one of the others has no key and the other has no value.
  config.Extra = std::map<std::string, std::string>{{"af_dp", "mossglyphs://"}, {"", "x"}, {"e", ""}};
  f.tracker->GenerateUserInviteLink(config);
  EXPECT_TRUE(f.client->Calls.empty()) << "not before the service was started";
  f.tracker->SetUserID("42");
  f.tracker->SetDebugMode(true);
  f.tracker->TrackInstall(false);
  EXPECT_TRUE(f.tracker->IsInitialized());
  // The same config as before now goes through, so being started is what made the difference.
  f.tracker->GenerateUserInviteLink(config);
  // The user id and the debug flag come before "init:". The link request names one method for both
  // success and failure, so either answer arrives at the same callback.
  EXPECT_EQ(f.client->Calls,
            (std::vector<std::string>{
                "setCustomerUserID:42", "setIsDebug:1", "init:dev-key,AppsFlyerTrackerCallbacks",
                "generateUserInviteLink:AppsFlyerTrackerCallbacks,onInviteLinkGenerated,"
                "onInviteLinkGenerated",
                "trackRichEvent:af_invite,0"}));
  ASSERT_EQ(f.client->LinkParameters.size(), 1u);
  // The named fields come first, then the remaining extra: four entries, in this order.
  EXPECT_EQ(f.client->LinkParameters[0], (OrderedTextMap{{"campaign", "invite"},
                                                         {"referrerName", "Ana"},
                                                         {"referrerUID", "42"},
                                                         {"af_dp", "mossglyphs://"}}));
  // An empty answer is not raised as a link, so only the second call shows up in links.
  f.client->InviteLinkCallback("");
  f.client->InviteLinkCallback("https://link/1");
  EXPECT_EQ(f.links, (std::vector<std::string>{"https://link/1"}));
  f.tracker->Dispose();
  // Disposal must end with the callback object's removal, under the name it was created with.
  EXPECT_EQ(f.client->Calls.back(), "DestroyCallbackObject:AppsFlyerTrackerCallbacks");
}

// A started tracker without a template id stays silent when asked for a link; an application id
// set by hand is the one reported back.
TEST(LanternfoldAppsFlyer, WithoutAnInviteTemplateNoLinkIsAskedAndTheOverrideIsTheAppId) {
  TrackerFixture f("");
  f.tracker->SetApplicationId("override.id");
  EXPECT_EQ(f.tracker->ApplicationId(), "override.id");
  EXPECT_FALSE(f.tracker->IsInviteLinkInitialized());
  // Starts the service first, so that the missing template is the only reason left for no request.
  f.tracker->TrackInstall(true);
  f.client->Calls.clear();
  f.tracker->GenerateUserInviteLink({});
  EXPECT_TRUE(f.client->Calls.empty());
  EXPECT_TRUE(f.links.empty());
}

// Checks the parameter list itself, without a tracker.
TEST(UserInviteLinkConfig, TheFieldsInOrderWithEmptyOnesSkippedThenTheExtras) {
  UserInviteLinkConfig config{.Channel = "share",
                              .Campaign = "",
                              .ReferrerName = "Ana",
                              .ReferrerImageURL = "https://img",
                              .ReferrerUID = "42",
                              .Extra = std::map<std::string, std::string>{{"channel", "dup"}, {"z", "1"}}};
  // The extra "channel" does not replace the field's "share" and is not added a second time; the
  // unset campaign leaves no entry, and "z" comes last.
  EXPECT_EQ(config.GenerateUserInviteLinkDictionary(), (OrderedTextMap{{"channel", "share"},
                                                                       {"referrerName", "Ana"},
                                                                       {"referrerImageURL", "https://img"},
                                                                       {"referrerUID", "42"},
                                                                       {"z", "1"}}));
  EXPECT_TRUE(UserInviteLinkConfig{}.GenerateUserInviteLinkDictionary().empty());
}

// The empty tracker needs no client or start, yet code waiting for a link still gets an answer.
TEST(EmptyAppsFlyer, AnswersALinkAtOnceAndPassesDataOn) {
  EmptyAppsFlyer empty;
  std::vector<std::string> links;
  int data = 0;
  empty.UserInviteLinkGenerated() += [&](const std::string& l) { links.push_back(l); };
  empty.DataReceived() += [&](const TrackerAttributionData&) { ++data; };
  UserInviteLinkConfig config;
  config.Channel = "share";
  empty.GenerateUserInviteLink(config);
  empty.OnDataReceived({"appsflyer", "{}"});
  // The answer arrived during the call itself, and it is one empty link whatever the config holds.
  EXPECT_EQ(links, (std::vector<std::string>{""}));
  EXPECT_EQ(data, 1);
  EXPECT_EQ(empty.Name(), "appsflyer");
  // Data passed to listeners is not parsed or kept, so the record stays at its default.
  EXPECT_EQ(empty.ConversionData(), ConversionData{});
}

// The fakes belong to the fixture and not to a manager, so a later manager finds the storage as
// the earlier one left it.
struct ManagerFixture {
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Attributes::FakeAttrStorage> storage = std::make_shared<Attributes::FakeAttrStorage>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(1234);

  // One run of the game: a new manager with one tracker, listening for the game load.
  std::shared_ptr<LanternfoldMarketingAttributionManager> Start(
      std::shared_ptr<FakeMarketingTracker> tracker) {
    auto manager = std::make_shared<LanternfoldMarketingAttributionManager>(events, storage, users);
    manager->AddTracker(tracker);
    // Init is called by hand because no container injects here.
    manager->Init();
    return manager;
  }
};

// Two managers in turn over one storage stand for two runs on a device; the first reports a new
// install and the second does not.
TEST(LanternfoldMarketingAttributionManager, TheFirstRunIsANewInstallThenNeverAgain) {
  ManagerFixture f;
  auto tracker = std::make_shared<FakeMarketingTracker>("appsflyer");
  auto manager = f.Start(tracker);
  // The flag is saved in Init, before the game load, yet the report below still says "install:1"
  // because the manager keeps what it read first.
  EXPECT_EQ(f.storage->Text(LanternfoldMarketingAttributionManager::AppPreviouslyInstalledForMarketing),
            "True")
      << "written at start";
  EXPECT_TRUE(tracker->Calls.empty()) << "nothing before the game has loaded";
  f.events->TriggerGameWasLoaded();
  // The second load finds no listener, as OnGameLoaded removes the action after reporting.
  f.events->TriggerGameWasLoaded();
  EXPECT_EQ(tracker->Calls, (std::vector<std::string>{"user:1234", "install:1"})) << "once per process";
  // Ends the first run; the destructor disposes the manager before the next one is built.
  manager.reset();

  // The next run on the device.
  auto second = std::make_shared<FakeMarketingTracker>("appsflyer");
  auto again = f.Start(second);
  f.events->TriggerGameWasLoaded();
  // "install:0" comes from the flag saved in the first run and read by this manager's Init.
  EXPECT_EQ(second->Calls, (std::vector<std::string>{"user:1234", "install:0"}));
  // One save over both runs: a flag that already reads true is not written again.
  EXPECT_EQ(f.storage->Saves, 1);
}

// Covers lookup by name, the refusal of a second tracker with the same name, and the way data
// takes from a tracker to the hook.
TEST(LanternfoldMarketingAttributionManager, TrackersByNameAndTheDebugHook) {
  ManagerFixture f;
  auto tracker = std::make_shared<FakeMarketingTracker>("appsflyer");
  auto manager = f.Start(tracker);
  EXPECT_EQ(manager->GetTracker("appsflyer"), tracker);
  EXPECT_EQ(manager->GetTracker("other"), nullptr);
  // A different object with the same name is refused: the name counts, not the pointer.
  EXPECT_THROW(manager->AddTracker(std::make_shared<FakeMarketingTracker>("appsflyer")),
               Engyn::InvalidOperationError);

  std::vector<std::string> hooked;
  manager->SetTrackEvent([&](const std::string& name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                             const Base::ErrorDelegate& callback) {
    // The suffix would show up if the manager passed a callback; the expected text below has none.
    hooked.push_back(name + " " + data->ToString() + (callback ? " cb" : ""));
  });
  // The hook is set but debug mode is off, so this data must go nowhere.
  tracker->DataReceived().Raise({"appsflyer", "{}"});
  EXPECT_TRUE(hooked.empty()) << "only in debug mode";
  manager->SetDebugMode(true);
  tracker->DataReceived().Raise({"appsflyer", R"({"af_status":"Non-organic"})"});
  ASSERT_EQ(hooked.size(), 1u);
  // The tracker's name becomes "source", and its text goes into "detail" unparsed.
  EXPECT_EQ(hooked[0], R"(log.marketing {source = appsflyer, detail = {"af_status":"Non-organic"}})");
  manager->Dispose();
  tracker->DataReceived().Raise({"appsflyer", "{}"});
  EXPECT_EQ(hooked.size(), 1u) << "disposed: no longer listening";
  // The game never loaded in this test, so it was Dispose that took the listener away.
  EXPECT_EQ(f.events->GameWasLoaded().Count(), 0u);
}

}  // namespace
