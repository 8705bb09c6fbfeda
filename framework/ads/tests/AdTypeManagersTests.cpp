// Each ad kind's state machine as one table: a state reached through the scripted networks, one
// operation or network event, then the next state, what was raised and what was tracked.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/ads/tests/AdsTestKit.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace AdsTestKit;
using Strings = std::vector<std::string>;

// One row of a table. raised and tracked are compared whole and in order, so a row also states
// that nothing else happened; an empty list means the operation had to be silent.
struct Case {
  const char* name;
  AdState from;
  std::function<void(World&)> op;
  AdState to;
  Strings raised;
  Strings tracked;
  // Left out, the network calls are not looked at. Strings{} is different: it demands that the
  // operation made no call at all.
  std::optional<Strings> calls = std::nullopt;  // the network calls of the operation, when checked
};

using Reach = std::function<void(World&, AdState)>;

// Runs each row in a World of its own, so rows do not depend on their order. reach brings the
// world to the start state, state reads the state of the ad kind under test, and surveyCalls picks
// the scripted network whose calls are compared: the survey's when true, the mediation's when
// false.
void RunTable(const std::vector<Case>& cases, const Reach& reach, const std::function<AdState(World&)>& state,
              bool surveyCalls = false) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    reach(w, c.from);
    // Fatal, unlike the checks after the operation: from a wrong start state the rest of the row
    // means nothing. It returns from RunTable, so the table's later rows are not run either.
    ASSERT_EQ(Name(state(w)), std::string(Name(c.from)));
    // Drops what the way to the start state raised, tracked and called. Without it a row starting
    // in SHOWING would have to list the load and the show as well.
    w.Forget();
    c.op(w);
    EXPECT_EQ(Name(state(w)), std::string(Name(c.to)));
    EXPECT_EQ(w.raised, c.raised);
    EXPECT_EQ(w.TrackedLines(), c.tracked);
    if (c.calls) {
      EXPECT_EQ(surveyCalls ? w.survey->Calls : w.mediation->Calls, *c.calls);
    }
  }
}

const std::string RV = "ads_rewardedvideo";
// Builds the JSON text of a tracked event's attributes. The lines are compared as text, so the
// order counts: extra, provider, placement. An empty extra adds no comma and an empty placement no
// key. Own(Ok, "ultra", "store") gives
// {"result":"ok","error_message":"","provider_id":"ultra","placement":"store"}, and with both
// empty just {"provider_id":"ultra"} is left.
std::string Own(const std::string& extra, const std::string& provider, const std::string& placement) {
  std::string s = "{" + extra + (extra.empty() ? "" : ",") + "\"provider_id\":\"" + provider + "\"";
  if (!placement.empty()) s += ",\"placement\":\"" + placement + "\"";
  return s + "}";
}
// The line expected for an ad of the mediation network. The rows leave the placement empty where
// an event arrives in a state that does not expect it.
std::string Ultra(const std::string& name, const std::string& placement, const std::string& extra = "") {
  return Tracked(name, Own(extra, "ultra", placement));
}
const std::string Ok = "\"result\":\"ok\",\"error_message\":\"\"";
// The message goes in without escaping, so the rows keep to messages without quotes or
// backslashes.
std::string Err(const std::string& e) {
  return "\"result\":\"error\",\"error_message\":\"" + e + "\"";
}

// ---- Rewarded videos ---------------------------------------------------------------------------

void ReachRewarded(World& w, AdState s) {
  // Each step goes one state further and returns once the wanted state is reached, so the order of
  // the ifs is the order of the life cycle. A state not named here would run to the last step and
  // be caught by RunTable's first check.
  if (s == AdState::UNINITIALIZED) return;
  w.ads->Enable();
  if (s == AdState::IDLE) return;
  w.ads->RewardedVideos().Load("board_button");
  if (s == AdState::LOADING) return;
  w.mediation->RewardedVideoAvailable(true);
  if (s == AdState::AVAILABLE) return;
  w.ads->RewardedVideos().Show("board_button");
  if (s == AdState::ABOUT_TO_SHOW) return;
  w.mediation->RewardedVideoOpened();
}

// A rewarded Load makes no network call, as the Strings{} in its rows shows: the manager waits for
// the network to announce a video, up to a timeout. The timeout row passes half a second more than
// World::Timeout to be past the limit. A close leads to IDLE, so the next show needs a new load,
// while a reward leaves the state at SHOWING. AdStarted and AdFinished come before the state
// change they belong to.
TEST(AdTypeManagers, RewardedVideos) {
  const std::string S = "StateChanged(rewarded, ";
  const std::vector<Case> cases = {
      {"a load waits for a video",
       AdState::IDLE,
       [](World& w) { w.ads->RewardedVideos().Load("board_button"); },
       AdState::LOADING,
       {S + "IDLE, LOADING)"},
       {Ultra(RV + ".request", "board_button")},
       Strings{}},
      {"a load with a video ready ends at once",
       AdState::IDLE,
       [](World& w) {
         // A video that arrives in IDLE raises and tracks nothing, but is remembered: the load
         // after it runs through LOADING to AVAILABLE within the one call, and both the request
         // and its result are tracked.
         w.mediation->RewardedVideoAvailable(true);
         w.ads->RewardedVideos().Load("store");
       },
       AdState::AVAILABLE,
       {S + "IDLE, LOADING)", S + "LOADING, AVAILABLE)"},
       {Ultra(RV + ".request", "store"), Ultra(RV + ".request_result", "store", Ok)}},
      {"a video arrives",
       AdState::LOADING,
       [](World& w) { w.mediation->RewardedVideoAvailable(true); },
       AdState::AVAILABLE,
       {S + "LOADING, AVAILABLE)"},
       {Ultra(RV + ".request_result", "board_button", Ok)}},
      {"no video for the whole timeout",
       AdState::LOADING,
       [](World& w) { w.Pass(World::Timeout + 0.5); },
       AdState::IDLE,
       {S + "LOADING, IDLE)", "LoadError(rewarded, Timeout while trying to load)"},
       {Ultra(RV + ".request_result", "board_button", Err("Timeout while trying to load"))}},
      {"load while loading",
       AdState::LOADING,
       [](World& w) { w.ads->RewardedVideos().Load("x"); },
       AdState::LOADING,
       {},
       {},
       Strings{}},
      {"load while available",
       AdState::AVAILABLE,
       [](World& w) { w.ads->RewardedVideos().Load("x"); },
       AdState::AVAILABLE,
       {},
       {},
       Strings{}},
      {"load while showing",
       AdState::SHOWING,
       [](World& w) { w.ads->RewardedVideos().Load("x"); },
       AdState::SHOWING,
       {},
       {},
       Strings{}},
      {"show",
       AdState::AVAILABLE,
       [](World& w) { w.ads->RewardedVideos().Show("board_button"); },
       AdState::ABOUT_TO_SHOW,
       {"AdStarted", S + "AVAILABLE, ABOUT_TO_SHOW)"},
       {Ultra(RV + ".impress", "board_button")},
       Strings{"ShowRewardedVideo(board_button)"}},
      {"show while idle",
       AdState::IDLE,
       [](World& w) { w.ads->RewardedVideos().Show("board_button"); },
       AdState::IDLE,
       {},
       {},
       Strings{}},
      {"opened",
       AdState::ABOUT_TO_SHOW,
       [](World& w) { w.mediation->RewardedVideoOpened(); },
       AdState::SHOWING,
       {S + "ABOUT_TO_SHOW, SHOWING)"},
       {}},
      {"rewarded",
       AdState::SHOWING,
       [](World& w) { w.mediation->RewardedVideoRewarded("board_button"); },
       AdState::SHOWING,
       {"GiveReward(rewarded, board_button)"},
       {Ultra(RV + ".rewarded", "board_button")}},
      {"closed",
       AdState::SHOWING,
       [](World& w) { w.mediation->RewardedVideoClosed(); },
       AdState::IDLE,
       {"AdFinished", S + "SHOWING, IDLE)"},
       {Ultra(RV + ".closed", "board_button")}},
      {"a show fails before it is on screen",
       AdState::ABOUT_TO_SHOW,
       [](World& w) { w.mediation->RewardedVideoShowFailed("no video"); },
       AdState::IDLE,
       {"AdFinished", S + "ABOUT_TO_SHOW, IDLE)", "ShowError(rewarded, no video)"},
       {Ultra(RV + ".impression_error", "board_button", "\"error_message\":\"no video\"")}},
      {"a close in the wrong state is tracked only",
       AdState::IDLE,
       [](World& w) { w.mediation->RewardedVideoClosed(); },
       AdState::IDLE,
       {},
       {Ultra(RV + ".closed", "")}},
      {"a failure in the wrong state is tracked only",
       AdState::AVAILABLE,
       [](World& w) { w.mediation->RewardedVideoShowFailed("late"); },
       AdState::AVAILABLE,
       {},
       {Ultra(RV + ".impression_error", "", "\"error_message\":\"late\"")}},
  };
  RunTable(cases, ReachRewarded, [](World& w) { return w.ads->RewardedVideos().State(); });
}

// ---- Interstitials -----------------------------------------------------------------------------

const std::string IN = "ads_interstitial";

// Like ReachRewarded, but without a case for UNINITIALIZED: Enable runs whatever is asked for, and
// IDLE is the earliest state on offer.
void ReachInterstitial(World& w, AdState s) {
  w.ads->Enable();
  if (s == AdState::IDLE) return;
  w.ads->Interstitials().Load("level_start");
  if (s == AdState::LOADING) return;
  w.mediation->InterstitialReady();
  if (s == AdState::AVAILABLE) return;
  w.ads->Interstitials().Show("level_start");
  if (s == AdState::ABOUT_TO_SHOW) return;
  w.mediation->InterstitialShowSucceeded();
}

// Here a load does call the network, and its failure comes back as an event. A show can still fail
// in SHOWING, which ends the ad with AdFinished and a ShowError. The late ready row has no load
// behind it, so the result is tracked without a placement and the state stays.
TEST(AdTypeManagers, Interstitials) {
  const std::string S = "StateChanged(interstitial, ";
  const std::vector<Case> cases = {
      {"load",
       AdState::IDLE,
       [](World& w) { w.ads->Interstitials().Load("level_start"); },
       AdState::LOADING,
       {S + "IDLE, LOADING)"},
       {Ultra(IN + ".request", "level_start")},
       Strings{"LoadInterstitial()"}},
      {"ready",
       AdState::LOADING,
       [](World& w) { w.mediation->InterstitialReady(); },
       AdState::AVAILABLE,
       {S + "LOADING, AVAILABLE)"},
       {Ultra(IN + ".request_result", "level_start", Ok)}},
      {"load failed",
       AdState::LOADING,
       [](World& w) { w.mediation->InterstitialLoadFailed("no fill"); },
       AdState::IDLE,
       {S + "LOADING, IDLE)", "LoadError(interstitial, no fill)"},
       {Ultra(IN + ".request_result", "level_start", Err("no fill"))}},
      {"load while available",
       AdState::AVAILABLE,
       [](World& w) { w.ads->Interstitials().Load("x"); },
       AdState::AVAILABLE,
       {},
       {},
       Strings{}},
      {"show",
       AdState::AVAILABLE,
       [](World& w) { w.ads->Interstitials().Show("level_start"); },
       AdState::ABOUT_TO_SHOW,
       {"AdStarted", S + "AVAILABLE, ABOUT_TO_SHOW)"},
       {Ultra(IN + ".impress", "level_start")},
       Strings{"ShowInterstitial(level_start)"}},
      {"on screen",
       AdState::ABOUT_TO_SHOW,
       [](World& w) { w.mediation->InterstitialShowSucceeded(); },
       AdState::SHOWING,
       {S + "ABOUT_TO_SHOW, SHOWING)"},
       {}},
      {"closed",
       AdState::SHOWING,
       [](World& w) { w.mediation->InterstitialClosed(); },
       AdState::IDLE,
       {"AdFinished", S + "SHOWING, IDLE)"},
       {Ultra(IN + ".closed", "level_start")}},
      {"fails on screen",
       AdState::SHOWING,
       [](World& w) { w.mediation->InterstitialShowFailed("crash"); },
       AdState::IDLE,
       {"AdFinished", S + "SHOWING, IDLE)", "ShowError(interstitial, crash)"},
       {Ultra(IN + ".impression_error", "level_start", "\"error_message\":\"crash\"")}},
      {"a late ready is tracked only",
       AdState::IDLE,
       [](World& w) { w.mediation->InterstitialReady(); },
       AdState::IDLE,
       {},
       {Ultra(IN + ".request_result", "", Ok)}},
      {"a second show while on screen",
       AdState::SHOWING,
       [](World& w) { w.ads->Interstitials().Show("x"); },
       AdState::SHOWING,
       {},
       {},
       Strings{}},
  };
  RunTable(cases, ReachInterstitial, [](World& w) { return w.ads->Interstitials().State(); });
}

// ---- Banners -----------------------------------------------------------------------------------

const std::string BN = "ads_banner";

void ReachBanner(World& w, AdState s) {
  // Set before the load, as the position travels with the LoadBanner call; the first row expects
  // BOTTOM there, while the default is TOP.
  w.ads->Banners().SetPosition(BannerPosition::BOTTOM);
  w.ads->Enable();
  if (s == AdState::IDLE) return;
  w.ads->Banners().Load("level_banner");
  if (s == AdState::LOADING) return;
  w.mediation->BannerLoaded();
  // SHOWING comes before AVAILABLE here: a loaded banner goes straight on screen, and for a banner
  // AVAILABLE means loaded but hidden, which takes a Hide to reach.
  if (s == AdState::SHOWING) return;
  w.ads->Banners().Hide("level_banner");
}

// One BannerLoaded event runs through three state changes without a DisplayBanner call. That call
// belongs to showing a hidden banner again, which needs no second load. Hide, show and destroy are
// tracked under the placement passed to them, board, and not under level_banner from the load.
// Hiding a hidden banner, or destroying when there is none, does nothing.
TEST(AdTypeManagers, Banners) {
  const std::string S = "StateChanged(banner, ";
  const std::vector<Case> cases = {
      {"load at the bottom",
       AdState::IDLE,
       [](World& w) { w.ads->Banners().Load("level_banner"); },
       AdState::LOADING,
       {S + "IDLE, LOADING)"},
       {Ultra(BN + ".request", "level_banner")},
       Strings{"LoadBanner(SMART, BOTTOM, level_banner)"}},
      {"loaded goes straight on screen",
       AdState::LOADING,
       [](World& w) { w.mediation->BannerLoaded(); },
       AdState::SHOWING,
       {S + "LOADING, AVAILABLE)", S + "AVAILABLE, ABOUT_TO_SHOW)", S + "ABOUT_TO_SHOW, SHOWING)"},
       {Ultra(BN + ".request_result", "level_banner", Ok), Ultra(BN + ".impress", "level_banner")},
       Strings{}},
      {"load failed",
       AdState::LOADING,
       [](World& w) { w.mediation->BannerLoadFailed("no fill"); },
       AdState::IDLE,
       {S + "LOADING, IDLE)", "LoadError(banner, no fill)"},
       {Ultra(BN + ".request_result", "level_banner", Err("no fill"))}},
      {"hide",
       AdState::SHOWING,
       [](World& w) { w.ads->Banners().Hide("board"); },
       AdState::AVAILABLE,
       {S + "SHOWING, AVAILABLE)"},
       {Ultra(BN + ".hide", "board")},
       Strings{"HideBanner()"}},
      {"hide while hidden",
       AdState::AVAILABLE,
       [](World& w) { w.ads->Banners().Hide("board"); },
       AdState::AVAILABLE,
       {},
       {},
       Strings{}},
      {"show again without a load",
       AdState::AVAILABLE,
       [](World& w) { w.ads->Banners().Show("board"); },
       AdState::SHOWING,
       {S + "AVAILABLE, ABOUT_TO_SHOW)", S + "ABOUT_TO_SHOW, SHOWING)"},
       {Ultra(BN + ".impress", "board")},
       Strings{"DisplayBanner()"}},
      {"destroy a hidden banner",
       AdState::AVAILABLE,
       [](World& w) { w.ads->Banners().Destroy("board"); },
       AdState::IDLE,
       {S + "AVAILABLE, IDLE)"},
       {Ultra(BN + ".destroy", "board")},
       Strings{"DestroyBanner()"}},
      {"destroy a shown banner",
       AdState::SHOWING,
       [](World& w) { w.ads->Banners().Destroy("board"); },
       AdState::IDLE,
       {S + "SHOWING, IDLE)"},
       {Ultra(BN + ".destroy", "board")},
       Strings{"DestroyBanner()"}},
      {"destroy while idle",
       AdState::IDLE,
       [](World& w) { w.ads->Banners().Destroy("board"); },
       AdState::IDLE,
       {},
       {},
       Strings{}},
  };
  RunTable(cases, ReachBanner, [](World& w) { return w.ads->Banners().State(); });
}

TEST(AdTypeManagers, ABannerIsAtTheTopUntilMovedAndItsStatesRaiseNoAdStarted) {
  World w;
  EXPECT_EQ(w.ads->Banners().Position(), BannerPosition::TOP);
  w.ads->Enable();
  w.ads->Banners().Load("top");
  w.mediation->BannerLoaded();
  w.ads->Banners().Hide("top");
  w.ads->Banners().Show("top");
  w.ads->Banners().Destroy("top");
  // Last in the list because Destroy was the last operation. The LoadBanner line lies somewhere
  // before it, among the calls made since Enable, and is searched for instead of indexed.
  EXPECT_EQ(w.mediation->Calls.back(), "DestroyBanner()");
  EXPECT_NE(std::find(w.mediation->Calls.begin(), w.mediation->Calls.end(), "LoadBanner(SMART, TOP, top)"),
            w.mediation->Calls.end());
  // A banner passes through ABOUT_TO_SHOW and SHOWING as the other kinds do, but must not raise
  // the pair that marks the start and end of an ad in their rows. Forget is not called in this
  // test, so the counts cover the whole run.
  EXPECT_EQ(std::count(w.raised.begin(), w.raised.end(), "AdStarted"), 0);
  EXPECT_EQ(std::count(w.raised.begin(), w.raised.end(), "AdFinished"), 0);
}

// ---- Offer wall --------------------------------------------------------------------------------

const std::string OW = "ads_offerwall";

// The wall has no load step: after Enable it rests in LOADING until the network says it has one.
// IDLE is no start state here and would run on to the last step.
void ReachOfferWall(World& w, AdState s) {
  w.ads->Enable();
  if (s == AdState::LOADING) return;
  w.mediation->OfferwallAvailable(true);
  if (s == AdState::AVAILABLE) return;
  w.ads->OfferWall().Show("store");
  if (s == AdState::ABOUT_TO_SHOW) return;
  w.mediation->OfferwallOpened();
}

// LOADING and AVAILABLE are both resting states, and follow the network's availability back and
// forth until a show starts. On screen, a change of availability raises nothing. A closed or
// failed wall returns to AVAILABLE, where rewarded videos and interstitials go back to IDLE. The
// show itself is not tracked; the opened event is.
TEST(AdTypeManagers, OfferWall) {
  const std::string S = "StateChanged(offerwall, ";
  const std::vector<Case> cases = {
      {"the network has a wall",
       AdState::LOADING,
       [](World& w) { w.mediation->OfferwallAvailable(true); },
       AdState::AVAILABLE,
       {S + "LOADING, AVAILABLE)"},
       {}},
      {"the wall goes",
       AdState::AVAILABLE,
       [](World& w) { w.mediation->OfferwallAvailable(false); },
       AdState::LOADING,
       {S + "AVAILABLE, LOADING)"},
       {}},
      {"show tracks nothing",
       AdState::AVAILABLE,
       [](World& w) { w.ads->OfferWall().Show("store"); },
       AdState::ABOUT_TO_SHOW,
       {"AdStarted", S + "AVAILABLE, ABOUT_TO_SHOW)"},
       {},
       Strings{"ShowOfferwall(store)"}},
      {"opened is tracked once on screen",
       AdState::ABOUT_TO_SHOW,
       [](World& w) {
         w.mediation->OfferwallOpened();
         // Adds the state found after the event to the raised lines, so the row's list checks it
         // in sequence, behind the StateChanged line.
         w.raised.push_back(std::string("tracked in ") + Name(w.ads->OfferWall().State()));
       },
       AdState::SHOWING,
       {S + "ABOUT_TO_SHOW, SHOWING)", "tracked in SHOWING"},
       {Ultra(OW + ".opened", "store")}},
      {"availability is ignored on screen",
       AdState::SHOWING,
       [](World& w) { w.mediation->OfferwallAvailable(false); },
       AdState::SHOWING,
       {},
       {}},
      {"closed goes back to the resting state",
       AdState::SHOWING,
       [](World& w) { w.mediation->OfferwallClosed(); },
       AdState::AVAILABLE,
       {"AdFinished", S + "SHOWING, AVAILABLE)"},
       {Ultra(OW + ".closed", "store")}},
      {"a failed show is an error",
       AdState::ABOUT_TO_SHOW,
       [](World& w) { w.mediation->OfferwallShowFailed("broken"); },
       AdState::AVAILABLE,
       {"AdFinished", S + "ABOUT_TO_SHOW, AVAILABLE)", "ShowError(offerwall, broken)"},
       {Ultra(OW + ".error", "store", "\"error_message\":\"broken\"")}},
  };
  RunTable(cases, ReachOfferWall, [](World& w) { return w.ads->OfferWall().State(); });
}

// ---- Survey wall -------------------------------------------------------------------------------

const std::string SV = "ads_survey";
std::string Survey(const std::string& name, const std::string& placement) {
  return Tracked(name, Own("", "tapresearch", placement));
}
// The identifier is fixed and shows up again in the expected ShowSurveyWall and InitPlacement
// calls. available and code are set separately, so a row can pair an available wall with code -1.
TRPlacement Placement(bool available, int32_t code) {
  return {"survey-placement", available, code};
}

// As with the offer wall, LOADING is the state after Enable. An available wall with code 0 is the
// answer that leads on to AVAILABLE.
void ReachSurvey(World& w, AdState s) {
  w.ads->Enable();
  if (s == AdState::LOADING) return;
  w.survey->PlacementReady(Placement(true, 0));
  if (s == AdState::AVAILABLE) return;
  w.ads->SurveyWall().Show("survey_button");
  if (s == AdState::ABOUT_TO_SHOW) return;
  w.survey->SurveyWallOpened(Placement(true, 0));
}

// The code counts besides the availability: -1 is ignored even with a wall available, 2 and 4
// leave the kind uninitialised, and 3 without a wall keeps it in LOADING. The impression is
// tracked under the caller's placement, survey_button, while opened, rewarded and closed carry the
// network's survey-placement. A dismissed wall goes to LOADING and asks for its placement again,
// so the next show has to wait for a new PlacementReady.
TEST(AdTypeManagers, SurveyWallPlacements) {
  const std::string S = "StateChanged(survey, ";
  const std::vector<Case> cases = {
      {"a placement with the wall",
       AdState::LOADING,
       [](World& w) { w.survey->PlacementReady(Placement(true, 0)); },
       AdState::AVAILABLE,
       {S + "LOADING, AVAILABLE)"},
       {}},
      {"code -1 is ignored",
       AdState::LOADING,
       [](World& w) { w.survey->PlacementReady(Placement(true, -1)); },
       AdState::LOADING,
       {},
       {}},
      {"code 2: not a test device",
       AdState::LOADING,
       [](World& w) { w.survey->PlacementReady(Placement(false, 2)); },
       AdState::UNINITIALIZED,
       {S + "LOADING, UNINITIALIZED)"},
       {}},
      {"code 4: not a supported country",
       AdState::LOADING,
       [](World& w) { w.survey->PlacementReady(Placement(false, 4)); },
       AdState::UNINITIALIZED,
       {S + "LOADING, UNINITIALIZED)"},
       {}},
      {"another code without the wall",
       AdState::LOADING,
       [](World& w) { w.survey->PlacementReady(Placement(false, 3)); },
       AdState::LOADING,
       {},
       {}},
      {"show",
       AdState::AVAILABLE,
       [](World& w) { w.ads->SurveyWall().Show("survey_button"); },
       AdState::ABOUT_TO_SHOW,
       {"AdStarted", S + "AVAILABLE, ABOUT_TO_SHOW)"},
       {Survey(SV + ".impress", "survey_button")},
       Strings{"ShowSurveyWall(survey-placement)"}},
      {"opened",
       AdState::ABOUT_TO_SHOW,
       [](World& w) { w.survey->SurveyWallOpened(Placement(true, 0)); },
       AdState::SHOWING,
       {S + "ABOUT_TO_SHOW, SHOWING)"},
       {Survey(SV + ".opened", "survey-placement")}},
      {"a reward",
       AdState::SHOWING,
       [](World& w) {
         w.survey->RewardReceived({"survey-placement", 5});
       },
       AdState::SHOWING,
       {"GetRewardsSuccess(survey, 5)"},
       {Survey(SV + ".rewarded", "survey-placement")}},
      {"dismissed asks for a fresh placement",
       AdState::SHOWING,
       [](World& w) { w.survey->SurveyWallDismissed(Placement(true, 0)); },
       AdState::LOADING,
       {"AdFinished", S + "SHOWING, LOADING)"},
       {Survey(SV + ".closed", "survey-placement")},
       Strings{"InitPlacement(survey-placement)"}},
      {"GetRewards asks nothing",
       AdState::AVAILABLE,
       [](World& w) { w.ads->SurveyWall().GetRewards("x"); },
       AdState::AVAILABLE,
       {},
       {},
       Strings{}},
  };
  // The last argument selects the survey network's Calls, where ShowSurveyWall and InitPlacement
  // are recorded.
  RunTable(
      cases, ReachSurvey, [](World& w) { return w.ads->SurveyWall().State(); }, true);
}

// Codes 2 and 4 both leave the kind uninitialised, so the log is what tells them apart; -1 adds an
// answer that is ignored.
TEST(AdTypeManagers, OnlyCode2LogsTheTestModeError) {
  for (int32_t code : {2, 4, -1}) {
    SCOPED_TRACE(code);
    auto sink = std::make_shared<Engyn::CollectingLogSink>();
    // In place before the World is made, so that it covers the World's whole life.
    Engyn::Testing::ScopedLogSink scoped(sink);
    World w;
    w.ads->Enable();
    // Whatever Enable logged is dropped, so the errors read below come from the placement alone.
    sink->Clear();
    w.survey->PlacementReady(Placement(false, code));
    const auto errors = sink->Messages(Engyn::LogType::Error);
    if (code == 2)
      EXPECT_EQ(errors, Strings{"TapResearch: The app is in test mode but this isn't a test device"});
    else
      EXPECT_TRUE(errors.empty());
  }
}

// Code 4 takes the survey back to UNINITIALIZED, but not for good: the next Enable runs its set-up
// from the start. Forget clears the first Enable's calls, which would otherwise be in the lists
// checked at the end.
TEST(AdTypeManagers, ASurveyLeftUninitialisedByItsPlacementInitialisesAgainOnTheNextEnable) {
  World w;
  w.ads->Enable();
  w.survey->PlacementReady(Placement(false, 4));
  ASSERT_EQ(w.ads->SurveyWall().State(), AdState::UNINITIALIZED);
  w.Forget();
  w.ads->Enable();
  EXPECT_EQ(w.ads->SurveyWall().State(), AdState::LOADING);
  // Compared in order: the key and the player id go to the network before the placement is asked
  // for. The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(w.survey->Calls, (Strings{"Configure(survey-key)", "SetUniqueUserIdentifier(p-77)",
                                      "InitPlacement(survey-placement)"}));
  // The mediation kinds ignore their second Init.
  EXPECT_EQ(std::count_if(w.mediation->Calls.begin(), w.mediation->Calls.end(),
                          [](const std::string& c) { return c.starts_with("Init("); }),
            0);
}

}  // namespace
