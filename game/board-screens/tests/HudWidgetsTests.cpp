// The head-up display's widgets on their shipped templates: the power-up buttons and the score.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/ScoreWidget.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/store/ui/StorePopupController.hpp"

namespace {

using namespace BoardScreensTest;
using Type = QPResourcesUtils::ResourceType;

// Sets a wallet and a level, spawns a power-up button or the score widget from its template and
// reads what it shows and reports. Prices and unlock levels come from two JSON strings that the
// fixture configures before a button exists. The button helper attaches listeners that record
// activations, spends and failed spends in the fixture. Press and spend are two steps: a tap
// activates the button or opens the store without touching the wallet, and Spend then reports what
// is to be taken and in which currency.
constexpr const char* kGlobals = R"({"hint_cost": {"gold": 25}, "select_hint_cost": {"gold": 40},
                                     "super_hint_cost": {"gold": 60}})";
constexpr const char* kTutorials = R"({"min_level_for_hint": 5, "min_level_for_select_hint": 12,
                                       "min_level_for_lighting": 20})";

// The cost is kept as the pool's text, so one string comparison covers both the resource and its
// amount.
struct SpendReport {
  std::string cost;
  bool usedItem;
  Type type;
};

struct HudTest : Fixture {
  HudTest() { SetConfig(kGlobals, kTutorials); }

  Ref<PowerUpButtonController> Button(const char* path = "Board/HintPowerUpButton", bool withOverlay = true) {
    auto tpl = Engyn::Resources::Load<PowerUpButtonController>(path);
    auto copy = Engyn::Instantiate(tpl, &canvas->GetTransform());
    // The overlay has to be gone before the frame below, in which the button starts, so it is
    // destroyed immediately and not at the end of a frame.
    if (!withOverlay) Engyn::DestroyImmediate(copy->Blocked());
    copy->OnActivation() += [this] { ++activations; };
    copy->OnSpend() += [this](const ResourcesCost& cost, bool item, Type type) {
      spends.push_back({cost.ToString(), item, type});
    };
    copy->OnSpendFail() += [this] { ++spendFails; };
    host.Step();
    return copy;
  }
  // An empty Ref counts as hidden, so the case whose overlay was destroyed is checked by the same
  // line as the others.
  static bool Shown(const Ref<Engyn::SceneObject>& o) { return o && o->ActiveSelf(); }

  int activations = 0;
  int spendFails = 0;
  std::vector<SpendReport> spends;
};

TEST_F(HudTest, PowerUpButtonViews) {
  struct Case {
    const char* name;
    int32_t level;
    int64_t owned;
    int64_t gold;
    bool overlay;
    bool enabled, price, count, locked, unlocked;
    const char* countText;
  };
  // The hint unlocks at level 5. At level 4 the lock wins even over two owned items, and neither
  // price nor count shows. Once unlocked, an owned item shows the count in place of the price;
  // with none owned the price shows whether or not the gold covers it. Without its overlay the
  // button still works, yet Unlocked stays false.
  const Case cases[] = {
      {"below the unlock level", 4, 0, 100, true, false, false, false, true, false, ""},
      {"below the unlock level, owned", 4, 2, 100, true, false, false, false, true, false, ""},
      {"owned twice", 5, 2, 0, true, true, false, true, false, true, "2"},
      {"none owned, gold enough", 9, 0, 100, true, true, true, false, false, true, ""},
      {"none owned, no gold", 9, 0, 0, true, true, true, false, false, true, ""},
      {"no overlay is never unlocked", 9, 1, 0, false, true, false, true, false, false, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlayer(ResourcePool{{"gold", c.gold}, {"hint_power_up", c.owned}}, c.level);
    auto button = Button("Board/HintPowerUpButton", c.overlay);
    EXPECT_EQ(button->GetButton()->Enabled(), c.enabled);
    EXPECT_EQ(Shown(button->CostContainer()), c.price);
    EXPECT_EQ(Shown(button->PowerUpCostContainer()), c.count);
    EXPECT_EQ(Shown(button->Blocked()), c.locked);
    EXPECT_EQ(button->Unlocked(), c.unlocked);
    if (c.count) {
      EXPECT_EQ(button->PowerUpAmountLabel()->Text(), c.countText);
    }
    if (c.price) {
      EXPECT_EQ(button->CostLabel()->Text(), "25");
      ASSERT_TRUE(button->CostIcon()->GetSprite());
      EXPECT_EQ(Engyn::Resources::PathOf(*button->CostIcon()->GetSprite()), "ResourceIcons/coin_icon");
    }
    Engyn::DestroyImmediate(&button->GetSceneObject());
  }
}

TEST_F(HudTest, PressAndSpend) {
  struct Case {
    const char* name;
    int64_t owned, gold;
    bool activates;
    std::optional<SpendReport> spend;  // none: OnSpendFail
  };
  // An owned item goes before gold, and 30 gold covers the price of 25. With 24 the player is one
  // short, so the press activates nothing and Spend has nothing to report but the failure.
  const Case cases[] = {
      {"an owned item", 2, 0, true,
       SpendReport{"[ResourcePool: hint_power_up=1]", true, Type::POWER_UP_HINT}},
      {"gold", 0, 30, true, SpendReport{"[ResourcePool: gold=25]", false, Type::POWER_UP_HINT}},
      {"neither", 0, 24, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPlayer(ResourcePool{{"gold", c.gold}, {"hint_power_up", c.owned}}, 10);
    activations = spendFails = 0;
    spends.clear();
    Engyn::CurrentAudioBackend().Clear();
    auto button = Button();
    int successes = 0;
    button->OnSuccessAction().AddListener([&] { ++successes; });
    Tap(*button, "");
    EXPECT_EQ(activations, c.activates ? 1 : 0);
    EXPECT_EQ(successes, c.activates ? 1 : 0);
    EXPECT_EQ(Played("sfx_tip_01"), 1) << "every press";
    EXPECT_EQ(playerModel->Resources().Get("gold"), c.gold) << "the press pays nothing";
    // Spend is called even after a press that did not activate, as that is how the failure path is
    // reached.
    button->Spend();
    if (c.spend) {
      ASSERT_EQ(spends.size(), 1u);
      EXPECT_EQ(spends[0].cost, c.spend->cost);
      EXPECT_EQ(spends[0].usedItem, c.spend->usedItem);
      EXPECT_EQ(spends[0].type, c.spend->type);
      EXPECT_EQ(spendFails, 0);
    } else {
      EXPECT_TRUE(spends.empty());
      EXPECT_EQ(spendFails, 1);
    }
    Engyn::DestroyImmediate(&button->GetSceneObject());
  }
}

TEST_F(HudTest, TheLockAndAPriceWithoutResources) {
  SetPlayer(ResourcePool{{"gold", 100}}, 30);
  auto button = Button("Board/SuperHintPowerUpButton");
  EXPECT_TRUE(button->Unlocked());
  EXPECT_EQ(button->CostLabel()->Text(), "60");
  button->SetLock(true);
  EXPECT_FALSE(button->Unlocked());
  EXPECT_FALSE(button->GetButton()->Enabled());
  EXPECT_TRUE(Shown(button->Blocked()));
  button->SetLock(false);
  EXPECT_TRUE(button->Unlocked());

  // The configuration loses its prices but keeps the unlock levels, and level 30 is past the 12
  // this button needs, so the lock does not come into it. The log is cleared first so that the
  // error found dates from after the prices went.
  SetConfig("{}", kTutorials);
  host.Log().Clear();
  auto priceless = Button("Board/SelectPowerUpButton");
  const auto errors = host.Log().Messages(Engyn::LogType::Error);
  EXPECT_NE(std::find(errors.begin(), errors.end(), PowerUpButtonController::NoCostText), errors.end());
}

TEST_F(HudTest, TheViewFollowsTheWallet) {
  SetPlayer(ResourcePool{{"gold", 100}, {"hint_power_up", 1}}, 10);
  auto button = Button();
  ASSERT_TRUE(Shown(button->PowerUpCostContainer()));
  // No frame runs before the checks, so the button has to react to the wallet's change itself and
  // not on its next update.
  QPResourcesUtils::ModifyResource(*playerModel, Type::POWER_UP_HINT, -1, false);
  EXPECT_FALSE(Shown(button->PowerUpCostContainer()));
  EXPECT_TRUE(Shown(button->CostContainer()));
}

TEST_F(HudTest, TheScoreFollowsTravelPoints) {
  SetPlayer(ResourcePool{{"travel_points", 12}}, 1);
  auto widget = Spawn<ScoreWidget>("Board/ScoreWidget");
  // The value of -1 marks a widget that has not read the wallet yet; the first frame brings the
  // 12. A later change of 30 reaches the label without another frame.
  EXPECT_EQ(widget->CurrentValue(), -1) << "before it starts";
  host.Step();
  auto text = widget->GetSceneObject()
                  .GetTransform()
                  .Find("Value")
                  ->GetSceneObject()
                  .GetComponent<Engyn::TextLabel>();
  EXPECT_EQ(widget->CurrentValue(), 12);
  EXPECT_EQ(text->Text(), "12");
  QPResourcesUtils::ModifyResource(*playerModel, Type::TRAVEL_POINTS, 30, false);
  EXPECT_EQ(text->Text(), "42");
}

}  // namespace

namespace {

TEST_F(HudTest, APressThatCannotBePaidOpensTheStoreFromTheButton) {
  SetPlayer(ResourcePool{{"gold", 0}}, 10);
  auto button = Button();
  Tap(*button, "");
  Settle();
  ASSERT_TRUE(stack->Top());
  auto store =
      Engyn::Ref<StorePopupController>(dynamic_cast<StorePopupController*>(stack->Top()->Controller.Get()));
  ASSERT_TRUE(store);
  // The source is held by pointer and may be null, so it is checked before it is read. The press
  // still plays its sound although it does not count as an activation.
  ASSERT_NE(store->OpeningSource(), nullptr);
  EXPECT_EQ(*store->OpeningSource(), StorePopupController::ShopOpeningSource::POWER_UP_BUTTON);
  EXPECT_EQ(activations, 0);
  EXPECT_EQ(Played("sfx_tip_01"), 1);
}

}  // namespace
