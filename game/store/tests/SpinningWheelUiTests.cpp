// The wheel widget and its popup over a real stack, with the real manager: the spin's angles,
// the pointer, the lights and pies, the popup's states, its ad spin, its back key and the title's
// inserter.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/store/tests/SpinningWheelUiSupport.hpp"
#include "game/store/ui/SpinningWheelPopupInserter.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace WheelUiTest;
using Wheel = SpinningWheelTheWheelController;
using State = SpinningWheelVisualState;

float Wrap(float a) {
  a = std::fmod(a, 360.f);
  return a < 0.f ? a + 360.f : a;
}
// Degrees from the container's zero direction, in (-180, 180].
float Signed(float a) {
  a = Wrap(a);
  return a > 180.f ? a - 360.f : a;
}
std::string SpriteName(const Ref<Engyn::Image>& image) {
  return image && image->GetSprite() ? image->GetSprite()->Name() : "<none>";
}
std::string TrackedJson(const Lanternfold::ServerSync::FakeEventTracker& tracker, const std::string& name) {
  std::string all;
  for (const auto& e : tracker.Events)
    if (e.Name == name) all += Lanternfold::Attributes::JsonAttrSerializer().SerializeString(e.Data);
  return all;
}

struct SpinningWheel : WheelPopupFixture {};
struct SpinningWheelPopup : WheelPopupFixture {};
struct SpinningWheelInserter : WheelPopupFixture {};

// The end angle of a spin and where the drawn pie rests: under the pointer, between -19 and +24
// degrees, after a swing back first.
TEST_F(SpinningWheel, AngleTable) {
  struct Case {
    int32_t pie, variation;
    float target, rest;
  };
  for (const Case& c : {Case{0, -26, 1421.f, 341.f}, Case{7, 17, 1149.f, 24.f}, Case{3, 0, 1312.f, 7.f}}) {
    SCOPED_TRACE(c.pie);
    EXPECT_FLOAT_EQ(Wheel::TargetAngle(c.pie, c.variation), c.target);
    EXPECT_FLOAT_EQ(Wrap(45.f * static_cast<float>(c.pie) + c.target), c.rest);
  }

  playerModel->Resources().Set("ticket", 1);
  Begin();
  auto popup = Open();
  ASSERT_TRUE(popup && popup->Wheel() && popup->Wheel()->Wheel());
  const auto& wheel = popup->Wheel()->Wheel();
  for (int32_t pie : {0, 5, 7}) {
    SCOPED_TRACE(pie);
    const float start = wheel->WheelAngle();
    wheel->DoWheelAnimation(pie);
    ASSERT_TRUE(wheel->IsAnimating());
    host.StepFrames(6);
    EXPECT_LT(Signed(wheel->WheelAngle() - start), 0.f) << "the swing back comes first";
    EXPECT_TRUE(host.StepUntil([&] { return !wheel->IsAnimating(); }, 900));
    const int32_t r = wheel->LastVariation();
    EXPECT_GE(r, -26);
    EXPECT_LT(r, 18);
    EXPECT_NEAR(Signed(wheel->WheelAngle() - Wheel::TargetAngle(pie, r)), 0.f, 0.01f);
    const float rest = Signed(45.f * static_cast<float>(pie) + wheel->WheelAngle());
    EXPECT_GE(rest, -19.01f);
    EXPECT_LE(rest, 24.01f);
  }
}

// The pointer: no push 7 degrees before a peg, -40 x (7 - d) / 7 inside (mirrored on the swing
// back), back to 0 with one click once the peg is passed; one click per peg over a sweep.
TEST_F(SpinningWheel, PointerTable) {
  Begin();
  auto popup = Open();
  ASSERT_TRUE(popup && popup->Wheel()->Wheel());
  const auto& wheel = popup->Wheel()->Wheel();
  auto at = [&](float angle, bool reversed) {
    wheel->PiesContainer()->SetLocalEulerAngles(Engyn::Vector3(0.f, 0.f, angle));
    wheel->ControlSelectorRotation(reversed);
    return wheel->SelectorAngle();
  };
  struct Case {
    float wheelAngle;
    bool reversed;
    float pointer;
  };
  for (const Case& c : {Case{18.f, false, 0.f}, Case{21.f, false, -40.f * 3.f / 7.f},
                        Case{21.f, true, 40.f * 3.f / 7.f}, Case{24.f, false, -40.f * 6.f / 7.f},
                        Case{69.f, false, -40.f * 6.f / 7.f}, Case{359.f, false, 0.f}}) {
    SCOPED_TRACE(c.wheelAngle);
    wheel->Selector()->SetLocalEulerAngles(Engyn::Vector3());
    EXPECT_NEAR(at(c.wheelAngle, c.reversed), c.pointer, 0.01f);
  }

  // Past the peg: the pointer clicks back to 0 in 0.1 s.
  at(21.f, false);
  const int clicks = Played(Wheel::kClickSound);
  at(25.5f, false);
  EXPECT_EQ(Played(Wheel::kClickSound), clicks + 1);
  host.StepFrames(10);
  EXPECT_NEAR(wheel->SelectorAngle(), 0.f, 0.01f);

  // A sweep past the pegs at 25 and 70: two clicks.
  wheel->Selector()->SetLocalEulerAngles(Engyn::Vector3());
  const int before = Played(Wheel::kClickSound);
  for (float a = 0.f; a <= 100.f; a += 0.5f) {
    at(a, false);
    host.Step();
  }
  EXPECT_EQ(Played(Wheel::kClickSound), before + 2);
}

// Lights toggle only after more than half a second of scaled time, even and odd ones in opposite
// phases; pies take their pictures in turn (special ones separately while the theme has special
// pictures); a pie of two resources is logged and kept; fewer entries than pies leave the rest
// empty; a no-ads entry shows the reward granted, not its alternative.
TEST_F(SpinningWheel, LightsAndPies) {
  const std::string specials =
      R"(, "pie_normal_multiple": ["wheel_pie_normal", "wheel_pie_frost_b"],
      "pie_special_multiple": ["wheel_pie_special", "wheel_pie_frost_special", "wheel_pie_frost_a"])";
  std::string rows = "[";
  for (int i = 0; i < 8; ++i)
    rows += std::string(i ? "," : "") + R"({"reward": {"gold": )" + std::to_string(10 + i) +
            R"(}, "weight": 1, "appear_weight": 1, "special": )" + (i == 2 || i == 5 ? "true" : "false") +
            "}";
  rows += "]";
  Begin(Config(rows, specials));
  auto popup = Open();
  ASSERT_TRUE(popup && popup->Wheel()->Wheel());
  const auto& wheel = popup->Wheel()->Wheel();

  const auto& lights = wheel->Lights();
  ASSERT_EQ(lights.size(), 17u);
  auto phase = [&] {
    std::string p;
    for (const auto& light : lights) p += light->IsOn() ? '1' : '0';
    return p;
  };
  const std::string first = phase();
  EXPECT_EQ(first, "10101010101010101");
  // To the first toggle, whose timer then starts from 0.
  ASSERT_TRUE(host.StepUntil([&] { return phase() != first; }, 60, 0.01));
  const std::string second = phase();
  EXPECT_EQ(second, "01010101010101010");
  host.Step(0.25);
  host.Step(0.25);
  EXPECT_EQ(phase(), second) << "0.5 s is not more than the period";
  host.Step(0.01);
  EXPECT_EQ(phase(), first) << "0.51 s is";

  ASSERT_EQ(wheel->Pies().size(), 8u);
  auto imageOf = [&](int k, const char* part) {
    Ref<Engyn::Transform> t = wheel->Pies()[k]->GetTransform().Find(part);
    return SpriteName(t ? t->GetSceneObject().GetComponent<Engyn::Image>() : Ref<Engyn::Image>());
  };
  auto regular = [&](int k) { return imageOf(k, "Regular"); };
  auto special = [&](int k) { return imageOf(k, "Special"); };
  EXPECT_EQ(special(2), "SpinningWheel/wheel_pie_special");
  EXPECT_EQ(special(5), "SpinningWheel/wheel_pie_frost_special");
  EXPECT_EQ(regular(0), "SpinningWheel/wheel_pie_normal");
  EXPECT_EQ(regular(1), "SpinningWheel/wheel_pie_frost_b");
  EXPECT_EQ(regular(3), "SpinningWheel/wheel_pie_normal") << "the third normal pie";
  EXPECT_TRUE(wheel->Pies()[2]->IsSpecial());
  EXPECT_FALSE(wheel->Pies()[3]->IsSpecial());

  // Without special pictures the special pies use the normal ones and their turns.
  std::string plain = Config(rows, R"(, "pie_normal_multiple": ["wheel_pie_normal", "wheel_pie_frost_b"])");
  const std::string specialPicture = R"("pie_special": "wheel_pie_special")";
  plain.replace(plain.find(specialPicture), specialPicture.size(), R"("pie_special": "")");
  game->Parse(Lanternfold::Attributes::JsonAttrParser().ParseString(plain));
  popup->Wheel()->Init(game->SpinningWheelModel()->GetTheme(0));
  EXPECT_EQ(special(2), "SpinningWheel/wheel_pie_normal");
  EXPECT_EQ(special(5), "SpinningWheel/wheel_pie_frost_b");
  EXPECT_EQ(regular(3), "SpinningWheel/wheel_pie_frost_b");

  // Two resources: logged, and the pie keeps what it showed.
  const auto& pie = wheel->Pies()[0];
  const std::string shown = pie->RewardText()->Text();
  host.Log().Clear();
  pie->UpdateView(ResourcePool{{"gold", 5}, {"star", 1}});
  EXPECT_EQ(pie->RewardText()->Text(), shown);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], std::string(SpinningWheelPieController::kNotOneRewardText) + "2");
}

TEST_F(SpinningWheel, FewerEntriesAndTheNoAdsRewardGranted) {
  playerModel->Resources().Set("ticket", 1);
  Begin(Config(R"([{"reward": {"no_ads": 1}, "alternative_reward": {"gold": 300}, "weight": 1,
      "appear_weight": 1, "special": true}])"));
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& widget = popup->Wheel();
  const std::string noAds = QPResourcesUtils::ResourceText(ResourceType::NO_ADS, "no_ads", 1);
  EXPECT_EQ(widget->Wheel()->Pies()[0]->RewardText()->Text(), noAds);
  for (int k = 1; k < 8; ++k) EXPECT_EQ(widget->Wheel()->Pies()[k]->RewardText()->Text(), "") << k;

  std::vector<ResourcePool> completed;
  auto heard =
      widget->OnWheelAnimationCompleted.Subscribe([&](const ResourcePool& r) { completed.push_back(r); });
  popup->SpinButton()->OnClick().Invoke();
  ASSERT_TRUE(UntilStopped(popup));
  EXPECT_EQ(playerModel->Resources().Get("no_ads"), 1);
  EXPECT_EQ(Gold(), 10) << "the alternative is not given";
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0], (ResourcePool{{"no_ads", 1}}));
  EXPECT_EQ(widget->Wheel()->Pies()[0]->RewardText()->Text(), noAds);
  EXPECT_TRUE(widget->RewardDisplay()->IsShown());
  EXPECT_TRUE(widget->RewardDisplay()->SpecialReward()->ActiveSelf());
  EXPECT_EQ(widget->RewardDisplay()->RewardAmount()->Text(), noAds);
  EXPECT_EQ(Played(SpinningWheelRewardController::kSpecialSound), 1);
  widget->OnRewardTap();
  EXPECT_FALSE(widget->RewardDisplay()->IsShown());
  widget->OnRewardTap();
  EXPECT_EQ(playerModel->Resources().Get("no_ads"), 1) << "granted once";
}

// A drawn entry that is not on the wheel: the wheel still turns and ends, no pie is refreshed and
// one error is logged.
TEST_F(SpinningWheel, MissingEntry) {
  playerModel->Resources().Set("ticket", 1);
  Begin();
  auto popup = Open();
  ASSERT_TRUE(popup);
  const auto& widget = popup->Wheel();
  std::vector<std::string> texts;
  for (const auto& pie : widget->Wheel()->Pies()) texts.push_back(pie->RewardText()->Text());
  auto stranger =
      std::make_shared<SpinningWheelEntry>(ResourcePool{{"gold", 999}}, ResourcePool{}, 1.0, 1.0, false);
  EXPECT_EQ(widget->Wheel()->GetRewardPosition(stranger), 8);
  int ended = 0;
  auto heard = widget->OnWheelAnimationCompleted.Subscribe([&](const ResourcePool&) { ++ended; });
  host.Log().Clear();
  manager->DrawCompleted().Raise(stranger);
  ASSERT_TRUE(widget->IsAnimating());
  ASSERT_TRUE(UntilStopped(popup));
  EXPECT_EQ(ended, 1);
  std::vector<std::string> after;
  for (const auto& pie : widget->Wheel()->Pies()) after.push_back(pie->RewardText()->Text());
  EXPECT_EQ(after, texts);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_EQ(Errors()[0], Wheel::kNotOnTheWheelText);
}

// A ticket spin: the drawn reward granted for the ticket, the buttons gone, then the state by
// the videos left; the ad spin: one ticket added for the video and taken by the spin, the label
// one video fewer, tracked "VideoAd"; no video, a foreign reward and a failed video.
TEST_F(SpinningWheelPopup, States) {
  struct Case {
    int32_t videos;
    State after;
  };
  for (const Case& c : {Case{2, State::WATCH_AD_TO_SPIN}, Case{0, State::NO_MORE_SPINS}}) {
    SCOPED_TRACE(c.videos);
    tracker->Events.clear();
    playerModel->Resources().Set("ticket", 1);
    if (!manager) Begin();
    wheelAds->Remaining = c.videos;
    auto popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->VisualState(), State::READY_TO_SPIN);
    EXPECT_TRUE(popup->SpinButton()->GetSceneObject().ActiveInHierarchy());
    EXPECT_FALSE(popup->AdButton()->GetSceneObject().ActiveInHierarchy());
    std::vector<ResourcePool> given;
    auto heard = popup->Wheel()->OnWheelAnimationCompleted.Subscribe(
        [&](const ResourcePool& r) { given.push_back(r); });
    const int64_t gold = Gold();
    popup->SpinButton()->OnClick().Invoke();
    EXPECT_TRUE(popup->Wheel()->IsAnimating());
    for (const auto& button : {popup->SpinButton(), popup->AdButton(), popup->CloseButton()})
      EXPECT_FALSE(button->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Tickets(), 1) << "taken when the wheel stops";
    ASSERT_TRUE(UntilStopped(popup));
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(Gold(), gold + given[0].Get("gold"));
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(popup->VisualState(), c.after);
    EXPECT_EQ(TrackedJson(*tracker, "spinningwheel.open"), R"({"spinningwheel":{"source":"DailyTicket"}})");
    EXPECT_EQ(TrackedJson(*tracker, "spinningwheel.spinstarted"),
              R"({"spinningwheel":{"spin_source":"DailyTicket","level":12}})");
    EXPECT_EQ(
        TrackedJson(*tracker, "spinningwheel.rewards_given"),
        R"({"spinningwheel":{"resources":)" + std::to_string(given[0].Get("gold")) + R"(,"level":12}})");
    stack->Clear();
    host.StepFrames(5);
  }

  // The ad spin.
  tracker->Events.clear();
  wheelAds->Remaining = 2;
  wheelAds->Ready = true;
  auto popup = Open();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->VisualState(), State::WATCH_AD_TO_SPIN);
  EXPECT_TRUE(popup->AdButton()->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(popup->AdLabel()->Text(), "Watch a video to spin (2 left)");
  popup->AdButton()->OnClick().Invoke();
  popup->AdButton()->OnClick().Invoke();
  EXPECT_EQ(wheelAds->Plays, std::vector<AdsSource>{AdsSource::DailyReward}) << "one video at a time";
  EXPECT_FALSE(popup->AdButton()->Interactable());
  wheelAds->Reward();
  EXPECT_EQ(Tickets(), 1);
  EXPECT_TRUE(popup->Wheel()->IsAnimating());
  EXPECT_EQ(popup->AdLabel()->Text(), "Watch a video to spin (1 left)");
  ASSERT_TRUE(UntilStopped(popup));
  EXPECT_EQ(Tickets(), 0);
  EXPECT_EQ(TrackedJson(*tracker, "spinningwheel.spinstarted"),
            R"({"spinningwheel":{"spin_source":"VideoAd","level":12}})");
  wheelAds->Reward();
  EXPECT_EQ(Tickets(), 0) << "a second reward for the same video adds nothing";
  stack->Clear();
  host.StepFrames(5);

  // No video ready: one toast, no play; a reward for another feature's video: nothing; a video
  // that fails: no ticket, no spin, the next one preloaded.
  wheelAds->Ready = false;
  wheelAds->Plays.clear();
  popup = Open();
  popup->AdButton()->OnClick().Invoke();
  EXPECT_EQ(popup->Notifications()->ShownCount(), 1);
  EXPECT_TRUE(wheelAds->Plays.empty());
  wheelAds->Reward();
  EXPECT_EQ(Tickets(), 0);
  EXPECT_FALSE(popup->Wheel()->IsAnimating());
  wheelAds->Ready = true;
  popup->AdButton()->OnClick().Invoke();
  const size_t loads = wheelAds->Loads.size();
  wheelAds->OnRewardFail.Raise();
  EXPECT_EQ(Tickets(), 0);
  EXPECT_FALSE(popup->Wheel()->IsAnimating());
  EXPECT_FALSE(popup->VideoPending());
  EXPECT_TRUE(popup->AdButton()->Interactable());
  EXPECT_EQ(wheelAds->Loads.size(), loads + 1);
}

// The back key: nothing while the wheel turns or a ticket waits; closes with "btn_close" once
// only videos or nothing are left.
TEST_F(SpinningWheelPopup, BackKey) {
  struct Case {
    const char* name;
    int64_t tickets;
    int32_t videos;
    bool spin;
    bool closes;
  };
  Begin();
  for (const Case& c : {Case{"turning", 1, 0, true, false}, Case{"ready", 1, 2, false, false},
                        Case{"watch ad", 0, 2, false, true}, Case{"no more", 0, 0, false, true}}) {
    SCOPED_TRACE(c.name);
    playerModel->Resources().Set("ticket", c.tickets);
    wheelAds->Remaining = c.videos;
    auto popup = Open();
    ASSERT_TRUE(popup);
    if (c.spin) {
      popup->SpinButton()->OnClick().Invoke();
      ASSERT_TRUE(popup->Wheel()->IsAnimating());
    }
    const int closes = Played("btn_close");
    popup->Close();
    host.StepFrames(30);
    EXPECT_EQ(Played("btn_close"), closes + (c.closes ? 1 : 0));
    EXPECT_EQ(!popup || !popup->GetSceneObject().ActiveInHierarchy(), c.closes);
    stack->Clear();
    host.StepFrames(5);
  }
}

// The title's entry: passed over without a ticket; with one it opens the popup, tracked from
// "DailyTicket", and is done once that popup has gone.
TEST_F(SpinningWheelInserter, Ready) {
  Begin();
  SpinningWheelPopupInserter empty;
  EXPECT_EQ(empty.State(), PopupInserter::InternalState::NOT_READY);
  playerModel->Resources().Set("ticket", 1);
  SpinningWheelPopupInserter inserter;
  EXPECT_EQ(inserter.State(), PopupInserter::InternalState::WAITING);
  inserter.Start();
  Settle();
  ASSERT_TRUE(inserter.Popup());
  EXPECT_EQ(TopAs<SpinningWheelPopupController>(), inserter.Popup());
  EXPECT_EQ(inserter.State(), PopupInserter::InternalState::PROCESSING);
  EXPECT_EQ(TrackedJson(*tracker, "spinningwheel.open"), R"({"spinningwheel":{"source":"DailyTicket"}})");
  inserter.Popup()->TapAnywhereToClose();
  ASSERT_TRUE(host.StepUntil([&] { return inserter.State() == PopupInserter::InternalState::DONE; }, 300));
}

}  // namespace
