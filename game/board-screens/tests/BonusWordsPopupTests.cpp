// The bonus-words popup on its shipped template over a screen with a top bar: the collecting and
// completed states, the words of the level, the claim with its coins, its failures and its
// breadcrumbs, the tutorial overlay and the top bar's button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/crash/IBreadcrumbManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/tests/BoardScreensTestSupport.hpp"
#include "game/board-screens/ui/BonusWordsPopupController.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/testing/ScopedLogSink.hpp"

namespace {

using namespace BoardScreensTest;
using Type = QPResourcesUtils::ResourceType;

// These tests open the bonus-words popup on a real screen stack and follow a claim from the wallet
// through the flying coins to the gold counter. Each test fills the wallet, usually pushes a
// screen with or without a counter, opens the popup, and then reads the wallet, the recorded
// economy events, the log and the breadcrumbs. The wallet must be set before Open, since the popup
// shows its state from it. Both lists are indexed by the progression step, so step 1 needs 10
// words and pays 15 gold.
constexpr const char* kGlobals = R"({"bonus_words_progression": [5, 10, 15, 20, 25],
                                     "bonus_words_gold_rewards": [10, 15, 20, 25, 30]})";

class Breadcrumbs : public Engyn::Object, public Lanternfold::Crash::IBreadcrumbManager {
 public:
  // The text is copied into a string, as the view need not outlive the call.
  void Log(std::string_view text) override { Texts.emplace_back(text); }
  std::vector<std::string> Texts;
};

// A screen under the popup: its top bar holds the gold counter unless told otherwise.
std::string ScreenJson(bool topBar, bool goldContainer) {
  // Stays empty without a top bar, and goldContainer then has no effect. Otherwise it starts with
  // a comma, as it is appended after the root's components.
  std::string bar;
  if (topBar) {
    const std::string containers =
        goldContainer ? R"([{"Type": "GOLD", "Icon": "TopBar/Gold/Icon", "Container": "TopBar/Gold",
                            "Amount": "TopBar/Gold/Amount"}])"
                      : "[]";
    // The bar's centre at 890 is half the reference height less half the bar's height, 960 - 70,
    // so the bar touches the top edge.
    bar =
        R"(, "children": [{"name": "TopBar", "components": [{"$type": "RectTransform", "sizeDelta": [1080, 140],
          "anchoredPosition": [0, 890]}, {"$type": "TopBarView", "_resourceContainers": )" +
        containers + R"(}, {"$type": "TopBarController", "_topBarView": "TopBar"}],
        "children": [{"name": "Gold", "components": [{"$type": "RectTransform", "sizeDelta": [260, 100],
            "anchoredPosition": [380, 0]}], "children": [
          {"name": "Icon", "components": [{"$type": "RectTransform", "sizeDelta": [72, 72]}, {"$type": "Image"}]},
          {"name": "Amount", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]}]}]}])";
  }
  return R"({"root": {"name": "Screen", "components": [{"$type": "RectTransform"}, {"$type": "Canvas"},
      {"$type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]},
      {"$type": "Lanternfold.GUIControl.UIViewController"}])" +
         bar + "}}";
}

struct BonusPopup : Fixture {
  std::shared_ptr<Breadcrumbs> breadcrumbs = std::make_shared<Breadcrumbs>();
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> economy;
  // Declared before logScope, whose initialiser uses it; members are initialised in the order of
  // declaration.
  std::shared_ptr<Engyn::CollectingLogSink> log = std::make_shared<Engyn::CollectingLogSink>();
  Engyn::Testing::ScopedLogSink logScope{log};
  Ref<Engyn::SceneObject> screenTemplate;
  Ref<Lanternfold::GUIControl::UIViewController> screen;
  Ref<BonusWordsPopupController> popup;

  // The base is told not to start the root, because the bindings added here must be in place
  // first.
  BonusPopup() : Fixture(false) {
    // The gold only: the player model tracks the spent words itself.
    tracking->Economy.SetSink([this](const EconomyTrackData& d) {
      if (d.ResourceType == Type::GOLD) economy.push_back(d);
    });
    // The base fixture's bindings are kept and called first; assigning over them alone would lose
    // the player and the game model.
    auto base = extraBindings;
    extraBindings = [this, base](Lanternfold::Dependency::IBindingContainer& c) {
      base(c);
      c.Bind<Lanternfold::Crash::IBreadcrumbManager>().ToInstance(breadcrumbs);
      c.Bind<TrackingManager>().ToInstance(tracking);
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
      // The shared pointer shares the stack's existing owner and only points at the stack, so no
      // second owner is created that would delete it again.
      c.Bind<Lanternfold::GUIControl::UIStackController>().ToMethod(
          [this](Lanternfold::Dependency::IResolutionContainer&) {
            return std::shared_ptr<Lanternfold::GUIControl::UIStackController>(stack.Owner(), stack.Get());
          });
    };
    for (const char* sound : {"sfx_travel_points", "btn_main"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    StartRoot();
    SetConfig(kGlobals, "{}");
    log->Clear();  // the root's own start
  }
  // Sets up a fresh player at level 4, the level Open uses by default. The step is written last,
  // after the player has been initialised.
  void Wallet(int64_t bonusWords, int64_t gold, int32_t step = 0) {
    SetPlayer(ResourcePool{{"gold", gold}, {"bonus_words", bonusWords}}, 4);
    playerModel->InitServiceDependencies();
    playerModel->BonusWords.SetBonusWordsProgression(step);
  }
  // The screen has to be on the stack before the popup, as the claim looks there for the counter.
  void PushScreen(bool topBar = true, bool goldContainer = true) {
    screenTemplate = Engyn::DataFiles::ReadTemplate(ScreenJson(topBar, goldContainer), "Screen.tpl.json");
    auto copy = Engyn::Instantiate(screenTemplate);
    screen = copy->GetComponent<Lanternfold::GUIControl::UIViewController>();
    stack->PushImmediate(screen);
    host.Step();
  }
  // The assertions here leave only this helper, not the test that called it, so a failed open is
  // reported but the test goes on.
  void Open(int32_t level = 4, int32_t variant = 0) {
    popup = Engyn::Instantiate(BonusWordsPopupController::LoadTemplate());
    ASSERT_TRUE(popup);
    stack->Push(Ref<Lanternfold::GUIControl::UIViewController>(popup));
    popup->Init(level, variant, nullptr);
    ASSERT_TRUE(Settle());
  }
  int64_t Gold() const { return playerModel->Resources().Get(Type::GOLD); }
  int64_t BonusWords() const { return playerModel->Resources().Get(Type::BONUS_WORD); }
  // Finds the counter by its path under the screen. During a claim it hangs under the popup
  // instead, so tests fetch it beforehand and keep the reference.
  Ref<Engyn::RectTransform> GoldContainer() const {
    auto t = screen->GetTransform().Find("TopBar/Gold");
    return t ? Engyn::RefCast<Engyn::RectTransform>(Ref<Engyn::Transform>(t)) : Ref<Engyn::RectTransform>();
  }
  bool PopupOnStack() const { return stack->IsTop<BonusWordsPopupController>(); }
  // Everything off the stack (a pop that removes nothing ends it).
  void ClearStack() {
    for (int before = stack->Count(); before > 0; before = stack->Count()) {
      stack->PopImmediate();
      host.Step();
      if (stack->Count() >= before) break;
    }
  }
  // A popup that hides itself leaves the stack once its hide has played.
  bool Gone() {
    // The reference turns false when the popup is destroyed, which is what the wait looks for; it
    // gives up after 120 frames.
    return host.StepUntil([&] { return !popup; }, 120);
  }
  static bool Shown(const Ref<Engyn::SceneObject>& o) { return o && o->ActiveInHierarchy(); }
  template <class T>
  static bool Shown(const Ref<T>& c) {
    // An empty reference counts as not shown, and so does an object whose parent is off.
    return c && c->GetSceneObject().ActiveInHierarchy();
  }
  std::string LabelText(const Ref<Lanternfold::Locale::LocalizedTextMesh>& mesh) {
    // One frame runs before the label is read, so a caller's time moves on with each call.
    host.Step();
    auto label = mesh->GetSceneObject().GetComponent<Engyn::TextLabel>();
    return label ? label->Text() : "";
  }
  // Counts errors that contain the text; tests pair it with the total count to rule out other
  // errors.
  size_t Errors(const std::string& text) const {
    size_t n = 0;
    for (const auto& m : log->Messages(Engyn::LogType::Error))
      if (m.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(BonusPopup, StatesShowTheProgressOrTheClaim) {
  struct Case {
    const char* name;
    int64_t bonusWords;
    int32_t step;
    bool completed;
    float slider;
    const char* reward;
    const char* collected;
  };
  // The slider is words over goal: 2/5 gives 0.4 and 3/25 gives 0.12. Step 9 lies past the five
  // entries, so the last ones, 25 and 30, apply.
  const Case cases[] = {
      {"collecting", 2, 0, false, 0.4f, "+10", "2/5 bonus words collected"},
      {"none yet", 0, 1, false, 0.f, "+15", "0/10 bonus words collected"},
      {"completed, the real amount shown", 12, 1, true, 1.f, "+15", "12/10 bonus words collected"},
      {"past the lists: the last step repeats", 3, 9, false, 0.12f, "+30", "3/25 bonus words collected"},
  };
  PushScreen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Wallet(c.bonusWords, 100, c.step);
    Open();
    EXPECT_EQ(popup->IsCompleted(), c.completed);
    EXPECT_EQ(Shown(popup->CloseButton()), !c.completed);
    EXPECT_EQ(Shown(popup->ProgressContainer()), !c.completed);
    EXPECT_EQ(Shown(popup->CompletedContainer()), c.completed);
    EXPECT_EQ(Shown(popup->ClaimButton()), c.completed);
    // The two states have their own labels, so only those of the state on show are read.
    if (c.completed) {
      EXPECT_EQ(popup->CompletedRewardAmountLabel()->Text(), c.reward);
      EXPECT_EQ(LabelText(popup->CompletedAmountCollectedLabel()), c.collected);
    } else {
      EXPECT_NEAR(popup->AmountCollectedSlider()->Value(), c.slider, 1e-5f);
      EXPECT_EQ(popup->RewardAmountLabel()->Text(), c.reward);
      EXPECT_EQ(LabelText(popup->AmountCollectedLabel()), c.collected);
    }
    popup->Close();
    // The popup has to be gone before the next case replaces the wallet and opens another.
    ASSERT_TRUE(Gone());
  }
}

TEST_F(BonusPopup, TheGridHoldsTheBonusWordsOfThisVariant) {
  Wallet(1, 0);
  // Both variants of level 4 have words, so a popup that ignored the variant would show ZAP as
  // well.
  playerModel->FinishedLevelsData()[4] = std::make_shared<FinishedLevelModel>(
      FinishedLevelModel::ByVariant<std::vector<std::string>>{{0, {"ZAP"}}, {1, {"ODE", "DOE", "TOE"}}},
      FinishedLevelModel::ByVariant<FinishedLevelModel::Grid>{}, false);
  PushScreen();
  Open(4, 1);
  // The grid gets two frames to lay out its cells before they are read.
  host.StepFrames(2);
  auto grid = popup->Scroll();
  EXPECT_EQ(grid->ItemsCount(), 3);
  std::vector<std::string> shown;
  for (auto* cell : grid->VisibleCells()) shown.push_back(cell->TitleText->Text());
  EXPECT_EQ(shown, (std::vector<std::string>{"ODE", "DOE", "TOE"}));
  popup->Close();
  ASSERT_TRUE(Gone());

  // A level without a record gives an empty grid rather than a failure.
  Open(7, 0);  // no finished-level data
  host.StepFrames(2);
  EXPECT_EQ(popup->Scroll()->ItemsCount(), 0);
}

TEST_F(BonusPopup, ClaimFliesOneGoldPerCoinIntoTheCounter) {
  // Leftover words are kept: 27 - 25 = 2.
  Wallet(27, 100, 4);  // needs 25, gives 30; two words stay for the next step
  PushScreen();
  Open();
  ASSERT_TRUE(popup->IsCompleted());
  // Fetched before the claim, which moves the counter under the popup; its parent is remembered to
  // check that it returns.
  auto container = GoldContainer();
  Engyn::Transform* home = container->Parent();
  popup->OnClaim();
  // The words are spent and the step moves on as soon as the claim starts, while the gold is still
  // at 100.
  EXPECT_EQ(BonusWords(), 2);
  // Step 5 is one past the last entry, which the popup accepts by repeating the last step.
  EXPECT_EQ(playerModel->BonusWords.BonusWordsProgression(), 5);
  EXPECT_EQ(container->Parent(), popup->FakeTopBar().Get()) << "the counter shows over the popup";
  EXPECT_FALSE(Shown(popup->ClaimButton()));
  // Each landing adds one gold; the landings' times tell the coins' starts apart.
  std::vector<float> landings;
  int64_t last = Gold();
  EXPECT_EQ(last, 100);
  host.StepUntil(
      [&] {
        // Checked every frame, so two coins landing in the same frame would show as a jump of 2
        // and fail.
        if (Gold() != last) {
          EXPECT_EQ(Gold(), last + 1) << "one gold per landed coin";
          last = Gold();
          landings.push_back(Engyn::Time::time());
        }
        return !PopupOnStack();
      },
      600);
  EXPECT_EQ(Gold(), 130);
  EXPECT_TRUE(Gone());
  ASSERT_EQ(landings.size(), 30u);
  // Thirty coins have 29 gaps between them, and 1.45 / 29 puts the starts 0.05 s apart. The
  // tolerance is about one frame, as landings are seen only at frame times.
  EXPECT_NEAR(landings.back() - landings.front(), 1.45f, 1.f / 60.f + 1e-4f);
  EXPECT_EQ(container->Parent(), home) << "the counter back under its bar";
  // The wallet grows in thirty steps, but the reward is tracked once and with its full amount.
  ASSERT_EQ(economy.size(), 1u);
  EXPECT_EQ(economy[0].Amount, 30);
  EXPECT_EQ(economy[0].ResourceType, Type::GOLD);
  EXPECT_EQ(economy[0].Category, "bonus_words");
  EXPECT_EQ(Played("sfx_travel_points"), 30);
  std::vector<std::string> expected = {"[Bonus Words] Claim Start",
                                       "[Bonus Words] Claim Animation Start. Coins: 30",
                                       "[Bonus Words] Claim Animation Container Search"};
  // Each coin is spawned, then set flying.
  for (int i = 0; i < 30; ++i) {
    expected.push_back("[Bonus Words] Claim coin spawn");
    expected.push_back("[Bonus Words] Claim coin animation");
  }
  expected.push_back("[Bonus Words] Claim Animation End");
  expected.push_back("[Bonus Words] Claim End");
  // The whole list is compared, so a missing, repeated or reordered breadcrumb fails, not just a
  // wrong count.
  EXPECT_EQ(breadcrumbs->Texts, expected);
}

TEST_F(BonusPopup, WithoutAGoldCounterTheWholeGoldArrivesAtOnce) {
  struct Case {
    const char* name;
    bool screen, topBar, container;
    const char* error;
  };
  // Each case breaks the search for the counter one step later: at the screen, at its top bar,
  // then at the bar's gold entry.
  const Case cases[] = {
      {"no stacked screen", false, false, false,
       "Unable to get Gold Container for Bonus Words: No stacked UIViewController"},
      {"no top bar", true, false, false,
       "Unable to get Gold Container for Bonus Words: No TopBarController found"},
      {"no gold counter", true, true, false,
       "Unable to get Gold Container for Bonus Words: No container found in top bar"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The log and the economy list are emptied per case, as the checks below expect exactly one
    // entry.
    log->Clear();
    economy.clear();
    Wallet(5, 100);
    if (c.screen) PushScreen(c.topBar, c.container);
    Open();
    popup->OnClaim();
    // Step 0 pays 10, which must be there when OnClaim returns, with no frame run in between.
    EXPECT_EQ(Gold(), 110) << "granted in full, at once";
    EXPECT_EQ(Errors(c.error), 1u);
    EXPECT_EQ(log->Count(Engyn::LogType::Error), 1u);
    EXPECT_EQ(economy.size(), 1u);
    EXPECT_TRUE(Gone());
    // Takes the case's screen off as well, so the next case cannot find it on the stack.
    ClearStack();
  }
}

TEST_F(BonusPopup, AnExceptionInTheClaimIsLoggedAndTheFinishRunsOnce) {
  Wallet(5, 100);
  PushScreen();
  Open();
  // The lists are taken away only after the popup has opened on good ones, so the failure falls
  // inside the claim.
  SetConfig("{}", "{}");  // the reward lists are gone: the reward lookup throws
  playerModel->InitServiceDependencies();
  popup->OnClaim();
  ASSERT_EQ(log->Count(Engyn::LogType::Error), 1u);
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the exception's own text open.
  EXPECT_EQ(log->Messages(Engyn::LogType::Error)[0].rfind("Exception thrown claiming Bonus Words: ", 0), 0u)
      << log->Messages(Engyn::LogType::Error)[0];
  EXPECT_EQ(economy.size(), 1u);
  // Asked before waiting for the popup to go, as the reference is empty after that.
  EXPECT_TRUE(popup->FinishRan());
  EXPECT_TRUE(Gone());
  EXPECT_EQ(std::count(breadcrumbs->Texts.begin(), breadcrumbs->Texts.end(), "[Bonus Words] Claim End"), 1);
}

TEST_F(BonusPopup, APopupGoneMidClaimStillGivesTheWholeReward) {
  for (bool popped : {true, false}) {
    SCOPED_TRACE(popped ? "popped off the stack (the board closing its popups)" : "destroyed (a restart)");
    economy.clear();
    Wallet(5, 100);
    PushScreen();
    Open();
    auto container = GoldContainer();
    Engyn::Transform* home = container->Parent();
    popup->OnClaim();
    // Stops with some coins landed and others still to come; the next line makes sure the reward
    // is not yet complete.
    Seconds([&] { return Gold() >= 103; });
    ASSERT_LT(Gold(), 110);
    if (popped) {
      stack->PopImmediate();
      host.Step();
    } else {
      // Destroys the popup without going through the stack, so no hide or pop gets to finish the
      // claim first.
      Engyn::DestroyImmediate(Ref<Engyn::SceneObject>(&popup->GetSceneObject()));
    }
    EXPECT_FALSE(popup);
    // Whatever had not landed is paid during the teardown: with 103 reached, the other 7 arrive at
    // once.
    EXPECT_EQ(Gold(), 110);
    ASSERT_EQ(economy.size(), 1u);
    EXPECT_EQ(economy[0].Amount, 10);
    if (popped) {
      // The counter was a child of the popup during the claim and would have been destroyed with
      // it had it not been moved back first.
      ASSERT_TRUE(container) << "the counter is not destroyed with the popup";
      EXPECT_EQ(container->Parent(), home);
    }
    // Coins left running would add gold on top of the 110 during these frames.
    host.StepFrames(60);
    EXPECT_EQ(Gold(), 110) << "no coin lands after";
    ClearStack();
  }
}

TEST_F(BonusPopup, AZeroRewardFliesNothingAndStaysOpen) {
  // Five words still complete the step, so the claim can be pressed although it pays nothing.
  SetConfig(R"({"bonus_words_progression": [5], "bonus_words_gold_rewards": [0]})", "{}");
  Wallet(5, 100);
  PushScreen();
  Open();
  popup->OnClaim();
  // As many frames as Gone allows for a popup to leave, so one that closed itself would be
  // noticed.
  host.StepFrames(120);
  EXPECT_EQ(Gold(), 100);
  EXPECT_TRUE(economy.empty());
  EXPECT_TRUE(PopupOnStack());
  // The back key still closes it.
  popup->Close();
  EXPECT_TRUE(Gone());
}

TEST_F(BonusPopup, TheTutorialOverlayHoldsThePopupUntilGotIt) {
  Wallet(1, 0);
  PushScreen();
  Open();
  EXPECT_FALSE(Shown(popup->Tutorial()));
  // Without the overlay the popup may close; this is the baseline for the refusal below.
  EXPECT_TRUE(popup->OnBeforeClose());
  int closed = 0;
  auto tutorial = popup->ActivateTuto();
  ASSERT_TRUE(tutorial);
  tutorial->SetOnCloseAction([&] { ++closed; });
  EXPECT_FALSE(popup->OnBeforeClose()) << "refused while the overlay is up";
  EXPECT_FALSE(tutorial->ArrowAnimating());
  const float shownAt = Engyn::Time::time();
  // Seconds returns the time it waited, so this is the delay before the arrow starts to move.
  const float arrowAfter = Seconds([&] { return tutorial->ArrowAnimating(); });
  EXPECT_NEAR(arrowAfter, 0.5f, 1.f / 60.f + 1e-4f);
  (void)shownAt;
  const int sounds = Played("btn_close");
  Tap(*tutorial, "GotIt");
  // No frame is stepped here after the tap; the overlay itself takes another 0.3 s to fade and
  // switch off.
  EXPECT_EQ(closed, 1) << "the close action runs at once";
  EXPECT_EQ(Played("btn_close"), sounds + 1);
  const float fade = Seconds([&] { return !tutorial->GetSceneObject().ActiveSelf(); });
  EXPECT_NEAR(fade, 0.3f, 2.f / 60.f + 1e-4f);
  EXPECT_FALSE(tutorial->ArrowAnimating());
  // Closing is allowed again once the overlay is inactive.
  EXPECT_TRUE(popup->OnBeforeClose());
}

TEST_F(BonusPopup, TheTopBarButtonOpensThePopupOnce) {
  Wallet(2, 0);
  PushScreen();
  auto view = screen->GetSceneObject().GetComponentInChildren<TopBarView>();
  ASSERT_TRUE(view);
  int shown = 0;
  // Counts the view's own event, so a second popup would show both here and in the stack's size.
  view->OnBonusWordsPopupShown += [&](BonusWordsPopupController&) { ++shown; };
  const int sounds = Played("btn_close");
  view->OnBonusWordsPressed();
  ASSERT_TRUE(PopupOnStack());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Played("btn_close"), sounds + 1);
  // Taken with the popup already up, so the second press must leave it unchanged.
  const int count = stack->Count();
  view->OnBonusWordsPressed();
  EXPECT_EQ(stack->Count(), count) << "nothing while the popup is on top";
  EXPECT_EQ(shown, 1);
}

}  // namespace
