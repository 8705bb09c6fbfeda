// The head-up display as the board screen shows it (tests/data/HudScene: a camera canvas with the
// shipped buttons, timer, score, feedback line and board message, a top bar and two tiles): a
// press on the hint button, a hint letter from the button to a tile, and coin bursts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/CustomTravelParticleController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/TravelingCoin.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Sprite.hpp"

namespace {

using namespace BoardScreensTest;
using Type = QPResourcesUtils::ResourceType;

// Sets a known wallet, prices and unlock levels, instantiates the HUD scene over them and follows
// what a tap or a flight does to the labels and to the player's gold. Nodes are looked up by their
// path in the scene. The burst fixture adds a particle controller under the Flights node,
// remembers where its icons stood and counts the finish callback, so its tests can follow coins
// from the icons to the gold counter. In each burst the gold is expected to be paid exactly once,
// whether the burst ends by itself or is destroyed; the finish callback comes only when it ends by
// itself.
struct HudSceneTest : Fixture {
  Ref<Engyn::SceneObject> scene;

  HudSceneTest() {
    SetConfig(
        R"({"hint_cost": {"gold": 25}, "select_hint_cost": {"gold": 40}, "super_hint_cost": {"gold": 60}})",
        R"({"min_level_for_hint": 1, "min_level_for_select_hint": 1, "min_level_for_lighting": 1})");
    SetPlayer(ResourcePool{{"gold", 100}, {"hint_power_up", 1}, {"travel_points", 7}}, 10);
    scene = Engyn::Instantiate(HudSceneTemplate());
    // The scene runs one frame before the tiles' cells are asked for and another after their
    // letters are set, so a test begins on tiles that have run with their letters.
    host.Step();
    Get<Tile>("Canvas/Board/Tile0")->Cell()->SetLetter("O");
    Get<Tile>("Canvas/Board/Tile1")->Cell()->SetLetter("K");
    host.Step();
  }
  template <class T>
  Ref<T> Get(const std::string& path) const {
    // A wrong path fails the test with the path in the message but does not stop it, since a fatal
    // ASSERT cannot be used in a function that returns a value. The caller then gets an empty Ref.
    auto t = scene->GetTransform().Find(path);
    EXPECT_TRUE(t) << path;
    return t ? t->GetSceneObject().GetComponent<T>() : Ref<T>();
  }
  Engyn::Transform& Flights() const { return *scene->GetTransform().Find("Canvas/Flights"); }
  int64_t Gold() const { return playerModel->Resources().Get("gold"); }
};

TEST_F(HudSceneTest, ThePressedHintButtonActivatesAndReportsTheItemThenShowsItsPrice) {
  auto button = Get<PowerUpButtonController>("Canvas/HintButton");
  int activations = 0;
  std::vector<bool> paidWithItem;
  button->OnActivation() += [&] { ++activations; };
  // The button only reports the spend and leaves the wallet alone, so this listener takes the item
  // away. One owned less one spent leaves none, and that makes the button change from its count to
  // the price of 25.
  button->OnSpend() += [&](const ResourcesCost& cost, bool item, Type) {
    paidWithItem.push_back(item);
    QPResourcesUtils::ModifyResource(*playerModel, Type::POWER_UP_HINT, -cost.CostPool.Get("hint_power_up"),
                                     false);
  };
  ASSERT_TRUE(button->PowerUpCostContainer()->ActiveSelf());
  Tap(*button, "");
  EXPECT_EQ(activations, 1);
  button->Spend();
  EXPECT_EQ(paidWithItem, std::vector<bool>{true});
  EXPECT_FALSE(button->PowerUpCostContainer()->ActiveSelf()) << "none owned any more";
  EXPECT_TRUE(button->CostContainer()->ActiveSelf());
  EXPECT_EQ(button->CostLabel()->Text(), "25");
}

TEST_F(HudSceneTest, AHintLetterFromTheButtonLandsOnItsTile) {
  auto button = Get<PowerUpButtonController>("Canvas/HintButton");
  auto tile = Get<Tile>("Canvas/Board/Tile1");
  auto letter = Engyn::Instantiate(Engyn::Resources::Load<TravelingLetterHint>("Board/TravelingLetterHint"),
                                   &Flights());
  letter->GetTransform().SetPosition(button->GetTransform().Position());
  letter->Setup(tile, button->GetComponent<Engyn::RectTransform>());
  int completes = 0;
  Engyn::Vector3 landedAt;
  // The letter is gone once its flight is over, which is how the wait below knows the end. Its
  // position is therefore copied inside the callback, while it still exists.
  letter->OnComplete() += [&] {
    ++completes;
    landedAt = letter->GetTransform().Position();
  };
  letter->TravelTo(tile->Center(), true);
  host.StepUntil([&] { return !letter; }, 300);
  EXPECT_FALSE(letter);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(landedAt, tile->Center());
}

struct BurstTest : HudSceneTest {
  Ref<CustomTravelParticleController> burst;
  Ref<TravelingElementUIExtension> coin =
      Engyn::Resources::Load<TravelingElementUIExtension>("Board/TravelingCoin");
  Ref<Engyn::Sprite> sprite = Engyn::Resources::Load<Engyn::Sprite>("ResourceIcons/coin_icon");
  int finishes = 0;
  std::vector<Engyn::Vector3> homes;  // where the icons were, in the world

  void Start(int score) {
    burst = Engyn::Instantiate(
        Engyn::Resources::Load<CustomTravelParticleController>("Board/TravelParticles"), &Flights());
    host.Step();
    homes.clear();
    // The places are read before Animate, which moves the icons to the burst's centre. Read later,
    // they would no longer tell where the icons have to return to.
    for (const auto& icon : burst->ResourceIcons()) homes.push_back(icon->GetTransform().Position());
    burst->Animate(
        score, [this](TravelParticleController&) { ++finishes; }, Get<TopBarController>("Canvas/TopBar"),
        coin, Type::GOLD, sprite);
  }
  std::vector<Ref<TravelingCoin>> Coins() const {
    return burst->GetSceneObject().GetComponentsInChildren<TravelingCoin>();
  }
};

TEST_F(BurstTest, FourIconsPayOnceAsTheLastStartsToArriveAndFinishOnceAllLanded) {
  Start(50);
  EXPECT_EQ(burst->ParticleLabel()->Text(), "+50");
  // The icons start at the burst's centre and move back to their places.
  const auto& icons = burst->ResourceIcons();
  ASSERT_EQ(icons.size(), 4u);
  const Engyn::Vector3 centre = burst->GetTransform().Position();
  for (const auto& icon : icons)
    EXPECT_LT(Engyn::Vector3::Distance(icon->GetTransform().Position(), centre), 1e-3f);
  host.StepFrames(30);
  for (size_t i = 0; i < icons.size(); ++i)
    // Back in 0.5 s, give or take the frame's rise of the burst they belong to (world units:
    // 0.01 is 2 pixels of the reference canvas).
    EXPECT_LT(Engyn::Vector3::Distance(icons[i]->GetTransform().Position(), homes[i]), 0.01f);

  // The coins are looked up among the burst's children, so this waits until four are in flight
  // together. The listeners below must be attached before the first one arrives.
  host.StepUntil([&] { return Coins().size() == 4; }, 200);
  auto coins = Coins();
  ASSERT_EQ(coins.size(), 4u);
  for (const auto& icon : icons) EXPECT_FLOAT_EQ(icon->GetColor().a, 0.f) << "the icon flies as a copy";
  EXPECT_FLOAT_EQ(burst->ParticleLabel()->GetColor().a, 0.f) << "the label faded before the flights";
  std::vector<int64_t> goldAtArrival;
  // Each listener reads the wallet as its own coin starts to arrive. Three times 100 and then 150
  // shows that the 50 is paid whole, not in quarters, and that it is already there when the fourth
  // listener runs.
  for (const auto& c : coins) c->OnStartArrival() += [&] { goldAtArrival.push_back(Gold()); };
  int completes = 0;
  for (const auto& c : coins) c->OnComplete() += [&] { ++completes; };
  EXPECT_EQ(Gold(), 100);
  host.StepUntil([&] { return finishes > 0; }, 300);
  EXPECT_EQ(goldAtArrival, (std::vector<int64_t>{100, 100, 100, 150}))
      << "paid as the fourth starts to arrive";
  EXPECT_EQ(completes, 4) << "finished after all four";
  host.StepFrames(60);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Gold(), 150);
  EXPECT_EQ(Get<Engyn::TextLabel>("Canvas/TopBar/Gold/Amount")->Text(), "150")
      << "the counter follows the wallet";
}

TEST_F(BurstTest, WithoutIconsItPaysAndFinishesAtOnce) {
  burst = Engyn::Instantiate(Engyn::Resources::Load<CustomTravelParticleController>("Board/TravelParticles"),
                             &Flights());
  burst->Init(
      30, [this](TravelParticleController&) { ++finishes; }, {}, Get<TopBarController>("Canvas/TopBar"), coin,
      nullptr, Type::GOLD, false, "");
  // No frame runs between Init and these checks: with an empty icon list both the payment and the
  // callback happen inside the call. Destroying the burst afterwards must not pay the 30 again.
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Gold(), 130);
  Engyn::Destroy(&burst->GetSceneObject());
  host.StepFrames(2);
  EXPECT_EQ(Gold(), 130) << "paid once";
}

// An icon missing at the end of the list: the flights that exist still pay, as the last of them
// arrives, not when the controller goes.
TEST_F(BurstTest, AMissingLastIconPaysWhenTheLastFlightThatExistsArrives) {
  burst = Engyn::Instantiate(Engyn::Resources::Load<CustomTravelParticleController>("Board/TravelParticles"),
                             &Flights());
  host.Step();
  std::vector<Ref<Engyn::Image>> icons(burst->ResourceIcons().begin(), burst->ResourceIcons().end());
  ASSERT_EQ(icons.size(), 4u);
  // The list keeps four entries, the last an empty Ref, so three flights stand against four
  // entries. A payment tied to the fourth entry would wait for a flight that never starts.
  icons.back() = {};
  burst->Init(
      30, [this](TravelParticleController&) { ++finishes; }, icons, Get<TopBarController>("Canvas/TopBar"),
      coin, nullptr, Type::GOLD, false, "");
  host.StepUntil([&] { return finishes > 0; }, 400);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(Coins().size(), 0u) << "every flight has landed";
  EXPECT_EQ(Gold(), 130) << "paid by the flights, with the controller still there";
  EXPECT_TRUE(burst);
}

TEST_F(BurstTest, DestroyedBeforeItPaysItPaysOnce) {
  Start(40);
  host.StepUntil([&] { return Coins().size() == 4; }, 200);
  // Five frames into the flights nothing is paid yet. Destroying the burst credits the whole 40
  // within two frames, and the 120 frames after that give a second payment time to show.
  host.StepFrames(5);
  EXPECT_EQ(Gold(), 100);
  Engyn::Destroy(&burst->GetSceneObject());
  host.StepFrames(2);
  EXPECT_EQ(Gold(), 140);
  host.StepFrames(120);
  EXPECT_EQ(Gold(), 140);
  EXPECT_EQ(finishes, 0) << "never finished";
}

}  // namespace
