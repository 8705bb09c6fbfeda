// The pay-or-video popup over its shipped template, a scripted rewarded-ads service and the
// store popup it opens when the player is short.
#include <gtest/gtest.h>

#include "framework/base/Format.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/PayOrVideoPopupController.hpp"
#include "game/store/ui/SimpleResourceWidget.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

using namespace ScreenTest;
using Decision = PayOrVideoPopupController::Decision;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

// Videos as a test scripts them: allowed or not, the state, and a reward given or refused later.
class ScriptedAds : public RewardedAdsManager {
 public:
  // Keeps the source of each question, so that a test can check afterwards that the popup asked
  // under its own source.
  bool CanPlayRewardedVideo(AdsSource source) override {
    Sources.push_back(source);
    return Allowed;
  }
  AdState RewardedAdState(AdsSource) override { return State; }
  // Loading and playing are just counted. The state does not move and no reward arrives until the
  // test calls Become() or raises an event itself.
  void LoadRewardedVideo(AdsSource) override { ++LoadRequests; }
  void PlayRewardedVideo(AdsSource) override { ++PlayRequests; }
  // The state changes before the event is raised, so a listener that asks RewardedAdState() from
  // its handler gets the new value, in agreement with the event's second argument.
  void Become(AdState next) {
    const AdState old = State;
    State = next;
    OnVideoAdsStateUpdate.Raise(old, next);
  }
  bool Allowed = true;
  AdState State = AdState::IDLE;
  std::vector<AdsSource> Sources;
};

// Runs the popup with a real player model and tracking manager and scripted ads. Payments are read
// from the gold balance and the economy list, and callbacks from calls, which holds them in the
// order they arrived.
struct PayOrVideo : ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::vector<EconomyTrackData> economy;
  std::vector<std::string> calls;

  PayOrVideo() {
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    for (const char* s : {"btn_close", "btn_shop", PayOrVideoPopupController::PaidSound})
      library->sounds.push_back({s, {}, "ui", false});
    audio->SetLibrary(library);
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { economy.push_back(d); });
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<TrackingManager>().ToInstance(tracking);
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
      c.Bind<RewardedAdsManager>().ToInstance(std::static_pointer_cast<RewardedAdsManager>(ads));
    };
    StartRoot();
    playerModel->Resources().Set("gold", 100);
  }

  // TrackSubcategory is set before SetResourceCost() because that call checks the price and puts
  // the subcategory in the error it logs.
  PayOrVideoPopupController::Config MakeConfig(int64_t price) {
    PayOrVideoPopupController::Config config;
    config.TitleTid = "lose_popup_title";
    config.DescriptionTid = "tries_mode_lose_description";
    config.TrackSubcategory = "trivia_retry";
    config.SetResourceCost(std::make_shared<ResourcePool>(ResourcePool{{"gold", price}}));
    // Writes the decision's number and the popup's state at that moment, such as "decision 1
    // (shown)", so one string comparison checks the value, the order and whether the popup was
    // still up.
    config.DecisionCallback = [this](Decision d) {
      calls.push_back("decision " + std::to_string(static_cast<int>(d)) + StateNow());
    };
    config.OnClose = [this] { calls.push_back("close" + StateNow()); };
    return config;
  }
  // The member is assigned before settling, so the callbacks and StateNow() look at the popup just
  // opened and not at an earlier one.
  Ref<PayOrVideoPopupController> Open(const PayOrVideoPopupController::Config& config) {
    popup = PayOrVideoPopupController::SpawnPopup(config);
    EXPECT_TRUE(popup);
    Settle();
    return popup;
  }
  // Reads " (hiding)" for any state but Shown, and also when there is no popup yet.
  std::string StateNow() const {
    return popup && popup->State() == ViewState::Shown ? " (shown)" : " (hiding)";
  }
  int64_t Gold() const { return playerModel->Resources().Get(QPResourcesUtils::ResourceType::GOLD); }
  // The button must be both visible and pressable; while a video loads it is visible but not
  // interactable.
  bool VideoLive() const {
    return popup->VideoButton()->GetSceneObject().ActiveSelf() && popup->VideoButton()->Interactable();
  }

  Ref<PayOrVideoPopupController> popup;
};

TEST_F(PayOrVideo, TheExactPricePaysTrackedAndReportsOnceBeforeItHides) {
  // The balance equals the price, the edge at which paying is still allowed and leaves 0.
  playerModel->Resources().Set("gold", 50);
  Open(MakeConfig(50));
  EXPECT_EQ(popup->ResourceWidget()->AmountLabel()->Text(), "50") << "no sign";
  EXPECT_EQ(popup->GetConfig().AdsSource, AdsSource::PayOrVideoPopup);
  // Two presses and a close in the same frame.
  popup->PayResource();
  // The first press has already taken the 50 gold, so a second one that was acted on would find
  // the player short and open the store. The single economy entry and the empty stack at the end
  // rule that out.
  popup->PayResource();
  popup->Close();
  EXPECT_EQ(Gold(), 0);
  ASSERT_EQ(economy.size(), 1u);
  // Tracked as a negative amount because gold leaves the player, while the label shows the same
  // price without a sign.
  EXPECT_EQ(economy[0].Amount, -50);
  EXPECT_EQ(economy[0].Category, PayOrVideoPopupController::TrackCategory);
  EXPECT_EQ(economy[0].Subcategory, "trivia_retry");
  EXPECT_EQ(economy[0].ItemReference, "");
  EXPECT_EQ(Played(PayOrVideoPopupController::PaidSound), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"decision 1 (shown)", "close (shown)"}))
      << "the decision, then OnClose, both before the hide; a second press changes nothing";
  Settle();
  EXPECT_EQ(stack->Count(), 0);
}

TEST_F(PayOrVideo, OneShortOpensTheStoreWithoutADecisionAndPaysOnceBack) {
  // One gold below the price, the largest balance that cannot pay.
  playerModel->Resources().Set("gold", 49);
  Open(MakeConfig(50));
  Tap(*popup, "Panel/Pay");
  Settle();
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(Gold(), 49);
  EXPECT_EQ(Played("btn_shop"), 1);
  // The cast gives an empty Ref if the top screen is of another type, which the next line catches.
  auto store = Engyn::RefCast<StorePopupController>(stack->Top()->Controller);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->OpeningSource());
  EXPECT_EQ(*store->OpeningSource(), StorePopupController::ShopOpeningSource::PAY_OR_VIDEO);
  EXPECT_EQ(stack->Count(), 2) << "the popup stays under the store";

  // The balance rises while the store covers the popup, so the popup has to read it again on the
  // next press: 60 - 50 leaves 10.
  playerModel->Resources().Set("gold", 60);
  store->Close();
  Settle();
  ASSERT_EQ(stack->Top()->Controller, Ref<Lanternfold::GUIControl::UIViewController>(popup));
  Tap(*popup, "Panel/Pay");
  EXPECT_EQ(Gold(), 10);
  EXPECT_EQ(calls, (std::vector<std::string>{"decision 1 (shown)", "close (shown)"}));
}

TEST_F(PayOrVideo, TheVideoButtonFollowsTheAdsService) {
  // shown is whether the button's object is active, live whether it can also be pressed, loading
  // whether the loading object is visible, and loads how many load requests opening the popup
  // makes.
  struct Case {
    const char* name;
    bool allowed, forceDisable;
    AdState state;
    bool shown, live, loading;
    int loads;
  };
  const Case cases[] = {
      {"ready at once", true, false, AdState::AVAILABLE, true, true, false, 0},
      {"loading", true, false, AdState::IDLE, true, false, true, 1},
      {"not allowed (the desktop)", false, false, AdState::AVAILABLE, false, false, false, 0},
      {"forced off", true, true, AdState::AVAILABLE, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads->Allowed = c.allowed;
    // Assigned directly and not through Become(), so no event is raised between cases. The load
    // counter is reset because one ads object serves them all.
    ads->State = c.state;
    ads->LoadRequests = 0;
    auto config = MakeConfig(10);
    config.ForceDisableVideos = c.forceDisable;
    Open(config);
    EXPECT_EQ(popup->VideoButton()->GetSceneObject().ActiveSelf(), c.shown);
    EXPECT_EQ(VideoLive(), c.live);
    EXPECT_EQ(popup->LoadingVideo()->ActiveSelf(), c.loading);
    EXPECT_EQ(ads->LoadRequests, c.loads);
    if (c.loading) {
      // Goes through LOADING first to show that a state event alone does not enable the button;
      // the new state has to be AVAILABLE.
      ads->Become(AdState::LOADING);
      EXPECT_FALSE(VideoLive()) << "only AVAILABLE makes it ready";
      ads->Become(AdState::AVAILABLE);
      EXPECT_TRUE(VideoLive());
      EXPECT_FALSE(popup->LoadingVideo()->ActiveSelf());
    }
    // Each case closes its popup before the next one opens, so popups do not pile up on the stack.
    popup->Close();
    Settle();
  }
  for (AdsSource s : ads->Sources) EXPECT_EQ(s, AdsSource::PayOrVideoPopup);
}

TEST_F(PayOrVideo, AClosedPopupHearsNothingMoreAndAFailedVideoPreparesAgain) {
  ads->State = AdState::IDLE;
  Open(MakeConfig(10));
  ASSERT_TRUE(popup->LoadingVideo()->ActiveSelf());
  Tap(*popup, "Panel/Close");
  EXPECT_EQ(calls, (std::vector<std::string>{"decision 0 (shown)", "close (shown)"}));
  // Both events are raised before Settle() lets the hide finish, so the popup must have stopped
  // listening by the time it closes, not when its object goes.
  ads->Become(AdState::AVAILABLE);
  ads->OnRewardGiven.Raise();
  Settle();
  host.StepFrames(5);
  EXPECT_EQ(calls.size(), 2u) << "nothing later reaches it";

  calls.clear();
  ads->State = AdState::AVAILABLE;
  ads->LoadRequests = 0;
  Open(MakeConfig(10));
  ASSERT_TRUE(VideoLive());
  Tap(*popup, "Panel/Video");
  EXPECT_EQ(ads->PlayRequests, 1);
  // Set without an event, so the load request counted below has to come from the popup's handling
  // of the failure.
  ads->State = AdState::IDLE;
  ads->OnRewardFail.Raise();
  EXPECT_TRUE(calls.empty()) << "a failed video decides nothing";
  EXPECT_EQ(ads->LoadRequests, 1) << "prepared again";
  EXPECT_TRUE(popup->LoadingVideo()->ActiveSelf());
  // A reward raised after the failure belongs to no running play. If the handler were still
  // attached, it would report a watched video that the player did not see.
  ads->OnRewardGiven.Raise();
  EXPECT_TRUE(calls.empty()) << "the failed play's subscriptions are gone";
  ads->Become(AdState::AVAILABLE);
  Tap(*popup, "Panel/Video");
  ads->OnRewardGiven.Raise();
  // The second reward finds the decision already made, so the list still holds one decision and
  // one close.
  ads->OnRewardGiven.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"decision 2 (shown)", "close (shown)"}));
  EXPECT_EQ(Gold(), 100) << "a video costs nothing";
}

TEST_F(PayOrVideo, APriceOfOtherThanOneEntryIsLoggedAndAnEmptyOneHidesPay) {
  struct Case {
    ResourcePool pool;
    bool logged;
    bool payShown;
  };
  // Both an empty pool and one with two entries are logged as wrong, but their effect differs:
  // with nothing to charge the pay button is hidden, while with two entries it stays.
  const Case cases[] = {{ResourcePool{}, true, false},
                        {ResourcePool{{"gold", 5}, {"star", 1}}, true, true},
                        {ResourcePool{{"gold", 5}}, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pool.ToString());
    host.Log().Clear();
    auto config = MakeConfig(1);
    // MakeConfig() sets a price of its own, so the log is cleared again here and what follows
    // comes from the SetResourceCost() call below.
    host.Log().Clear();
    config.SetResourceCost(std::make_shared<ResourcePool>(c.pool));
    const std::vector<std::string> expected =
        c.logged ? std::vector<std::string>{Lanternfold::Utils::Format(
                       PayOrVideoPopupController::WrongCostText, c.pool.Count(), std::string("trivia_retry"))}
                 : std::vector<std::string>{};
    EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error), expected);
    Open(config);
    EXPECT_EQ(popup->PayButton()->GetSceneObject().ActiveSelf(), c.payShown);
    // Called directly because a hidden button cannot be tapped; the method itself must refuse when
    // the pool is empty.
    popup->PayResource();
    if (!c.payShown) {
      EXPECT_TRUE(calls.empty()) << "nothing paid is never reported as a payment";
    }
    popup->Close();
    Settle();
    calls.clear();
  }
  // The loop builds its expected text from the same constant the popup uses, so a change in
  // wording would go unnoticed there. This comparison with the full literal pins it.
  EXPECT_EQ(
      Lanternfold::Utils::Format(PayOrVideoPopupController::WrongCostText, 0, std::string("trivia_retry")),
      "PayOrVideoPopupController resourceCost is wrong, expected 1 but found 0. Feature TrackCategory: "
      "trivia_retry");
  // The numbers are fixed here because the callback strings, such as "decision 2", are written
  // from them.
  const std::pair<Decision, int> values[] = {
      {Decision::Close, 0}, {Decision::PayResource, 1}, {Decision::WatchVideo, 2}};
  for (const auto& [d, v] : values) EXPECT_EQ(static_cast<int>(d), v);
}

}  // namespace
