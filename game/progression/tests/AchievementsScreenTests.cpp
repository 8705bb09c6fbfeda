// The achievements screen over the shipped templates and the real model: its rows and separators,
// the rows' ranks, frames and bars, claims in place and recycled rows; the title's achievements
// button; the trigger of the achievements tutorial and its one-time popup.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/map/ui/AchievementsButtonController.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/progression/GoalModel.hpp"
#include "game/progression/tests/AchievementsScreenTestSupport.hpp"
#include "game/progression/tests/TitleButtonSteps.hpp"
#include "game/progression/ui/AchievementsListCellProgressController.hpp"
#include "game/progression/ui/AchievementsListCellRewardController.hpp"
#include "game/progression/ui/AchievementsPopupTutorialController.hpp"
#include "game/progression/ui/IsAchievementTutorialComponent.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/MainMenuParts.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/tutorials/TutorialPopupsHistoryModelParser.hpp"
#include "game/tutorials/TutorialStepDriver.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using namespace AchievementsScreenTest;
using AchievementsTest::Table;

class AchievementsList : public Fixture {};

// Joins the entries into a JSON array; no entries give "[]", a valid empty table.
std::string List(const std::vector<std::string>& entries) {
  std::string out = "[";
  for (size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + entries[i];
  return out + "]";
}

// A screen without the label gives an empty text, so the comparison fails cleanly instead of
// reading through null.
std::string CounterText(const AchievementsListScreenController& screen) {
  return screen.CounterText() ? screen.CounterText()->Text() : "";
}

// Rows are grouped as pending, in progress and completed, with a separator only between groups
// that have rows. The counter counts goals, not achievements: in the last case the table holds
// 2+1+1+1+2 = 7 goals, of which c1 has one claimed and c2 two, hence 3/7.
TEST_F(AchievementsList, Separators) {
  struct Case {
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::string> saved;
    const char* shape;
    const char* counter;
  };
  // The "one of each state" entries are given in the order done, open, claim, so the expected
  // "P-I-C" shows that the state outranks the display order.
  const std::vector<Case> cases = {
      {"no active achievement", {}, {}, "", "Goals claimed: 0/0"},
      {"all in progress",
       {HintEntry("a", "[5]", 1), HintEntry("b", "[5]", 2), HintEntry("c", "[5, 5]", 3)},
       {},
       "III",
       "Goals claimed: 0/4"},
      {"one of each state",
       {HintEntry("done", "[5]", 1), HintEntry("open", "[5]", 2), HintEntry("claim", "[5]", 3)},
       {Saved("done", 1, 1, 1), Saved("claim", 1, 1, 0)},
       "P-I-C",
       "Goals claimed: 1/3"},
      {"three pending then two completed",
       {HintEntry("p1", "[5, 5]", 1), HintEntry("p2", "[5]", 2), HintEntry("p3", "[5]", 3),
        HintEntry("c1", "[5]", 4), HintEntry("c2", "[5, 5]", 5)},
       {Saved("p1", 2, 1, 0), Saved("p2", 1, 1, 0), Saved("p3", 1, 1, 0), Saved("c1", 1, 1, 1),
        Saved("c2", 2, 2, 2)},
       "PPP-CC",
       "Goals claimed: 3/7"},
  };
  // All cases run on one fixture: each Start loads a new table under the same root, and CloseAll
  // removes the screen before the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string saved;
    for (size_t i = 0; i < c.saved.size(); ++i) saved += (i ? "," : "") + c.saved[i];
    Start(Table(List(c.entries)), saved);
    auto screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->List());
    EXPECT_EQ(Fixture::Shape(*screen->List()), c.shape);
    EXPECT_EQ(CounterText(*screen), c.counter);
    // Separators count as items too: "P-I-C" is five items for three achievements.
    EXPECT_EQ(screen->List()->ItemsCount(), static_cast<int>(std::string(c.shape).size()));
    CloseAll();
  }
  // An achievement left out by the table's rules gets no row.
  Start(Table(List(
      {HintEntry("on", "[5]"),
       R"({"id":"off","type":"use_hint_powerup","enabled":false,"goals":[1],"rewards":[{"gold":1}]})"})));
  auto screen = Open();
  EXPECT_EQ(Fixture::Shape(*screen->List()), "I");
}

// Seven goals are claimed step by step to see the title and the frame change. The title stops at
// the third rank, while the frame changes once more when all seven are claimed, so the two are
// checked apart.
TEST_F(AchievementsList, Ranks) {
  // Loads the expected sprite by name, to be compared by identity with the one on the row.
  const auto frame = [](const char* name) { return Engyn::Resources::Load<Engyn::Sprite>(name); };
  struct Case {
    int claimed;
    const char* title;
    const char* frame;
  };
  const Case cases[] = {
      {0, "Hint Seeker Rookie", "Achievements/frame_rookie"},
      {1, "Hint Seeker Master", "Achievements/frame_master"},
      {2, "Hint Seeker Legend", "Achievements/frame_legend"},
      // Past the frames drawn (two intermediate ones), the last one.
      {5, "Hint Seeker Legend", "Achievements/frame_legend"},
      {7, "Hint Seeker Legend", "Achievements/frame_completed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claimed);
    // Completed and claimed are the same number here, so no goal is waiting and the row's count
    // must equal the claimed one, such as "5/7".
    Start(Table(List({HintEntry("r", "[1, 1, 1, 1, 1, 1, 1]")})), Saved("r", 7, c.claimed, c.claimed));
    auto screen = Open();
    auto row = RowOf(*screen->List(), "r");
    ASSERT_TRUE(row);
    auto title = row->GetTransform().Find("Title");
    auto big = row->GetTransform().Find("TitleBig");
    // The template has two title labels, and both must carry the same text.
    ASSERT_TRUE(title && big);
    EXPECT_EQ(title->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(), c.title);
    EXPECT_EQ(big->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(), c.title);
    auto decorator = row->GetTransform().Find("Frame")->GetSceneObject().GetComponent<Engyn::Image>();
    EXPECT_EQ(decorator->GetSprite().Get(), frame(c.frame).Get());
    auto count = row->GetTransform().Find("GoalCount")->GetSceneObject().GetComponent<Engyn::TextLabel>();
    EXPECT_EQ(count->Text(), std::to_string(c.claimed) + "/7");
    CloseAll();
  }
}

// Increments add up to thresholds: "[3, 2147483648]" asks for 3 hints and then for 3 + 2147483648
// = 2147483651. The bar's numbers are limited to 32 bits, while the description must still show
// the full requirement.
TEST_F(AchievementsList, BarsAndDescriptions) {
  // Thresholds 3, then 2^31 + 3 (past 32 bits).
  Start(Table(List({HintEntry("cap", "[3]", 1), HintEntry("big", "[3, 2147483648]", 2),
                    HintEntry("none", "[3]", 3)})),
        Saved("big", 2, 1, 1) + "," + Saved("none", 1, 1, 1));
  // 5 * 2^31 = 10737418240 hints, above every threshold of the table. The braces make the shift a
  // 64-bit one; a plain int would overflow.
  UseHints(int64_t{5} << 31);
  auto screen = Open();
  struct Case {
    const char* id;
    int32_t current, max;
    bool description;
    const char* text;
  };
  const Case cases[] = {
      // Above the requirement: a full bar.
      {"cap", 3, 3, true, "Use 3 hints"},
      // Amounts past 32 bits are clamped, not wrapped into a negative bar.
      {"big", std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), true,
       "Use 2147483651 hints"},
      // Every goal claimed: no description, 0 of 1, no reward.
      {"none", 0, 1, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto row = RowOf(*screen->List(), c.id);
    ASSERT_TRUE(row);
    auto bar = row->GetTransform().Find("Progress")->GetSceneObject().GetComponent<ProgressBar>();
    // The largest int32 has no exact float and rounds to 2147483648, so the expected value is cast
    // the same way before comparing.
    EXPECT_FLOAT_EQ(bar->CurrentValue, static_cast<float>(c.current));
    EXPECT_EQ(bar->MaxValue, c.max);
    auto description = row->GetTransform().Find("Description");
    EXPECT_EQ(description->GetSceneObject().ActiveSelf(), c.description);
    // The text of a hidden description is not checked, only that it is hidden.
    if (c.description) {
      EXPECT_EQ(description->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(), c.text);
    }
    auto reward = row->GetSceneObject().GetComponent<AchievementsListCellRewardController>();
    // One reward is shown while a goal is left to claim, none once all are claimed.
    EXPECT_EQ(reward->ResourceViews().size(), c.description ? 1u : 0u);
  }
}

// Claims are made on the open screen, where rows must change without moving. Gold shows which
// reward was paid: 7 comes from "one" and 5 from each goal of "two". The steps build on each
// other, so the totals go from 0 to 7 and then to 12.
TEST_F(AchievementsList, ClaimInPlace) {
  Start(Table(List({HintEntry("two", "[1, 1]", 1, 5), HintEntry("later", "[50]", 2),
                    HintEntry("one", "[1]", 3, 7)})),
        Saved("two", 2, 1, 0) + "," + Saved("one", 1, 1, 0));
  auto screen = Open();
  // "two" and "one" have a completed, unclaimed goal and "later" has none, so the third entry of
  // the table comes before the second.
  ASSERT_EQ(Fixture::Shape(*screen->List()), "PP-I");
  EXPECT_EQ(CounterText(*screen), "Goals claimed: 0/4");
  auto row = RowOf(*screen->List(), "one");
  ASSERT_TRUE(row);
  auto claim = row->GetSceneObject().GetComponent<AchievementsListCellRewardController>();
  ASSERT_TRUE(claim->ClaimButton());
  EXPECT_TRUE(claim->ClaimButton()->GetSceneObject().ActiveSelf()) << "shown only while pending";
  // Taken before the tap, so that only the plays the claim causes are compared.
  const int sounds = Played("sfx_coin_collected_01");
  // This claim goes through the button itself; the later ones call the controller directly.
  Tap(*row, "Claim");
  Settle();

  EXPECT_EQ(playerModel->Resources().Get("gold"), 7) << "credited once";
  EXPECT_EQ(Played("sfx_coin_collected_01"), sounds + 1);
  EXPECT_EQ(CountOnStack<RewardInstantPopupController>(), 1);
  EXPECT_EQ(CounterText(*screen), "Goals claimed: 1/4");
  // The row is completed in place; the list is neither re-sorted nor re-separated.
  EXPECT_EQ(Fixture::Shape(*screen->List()), "PC-I");
  // The same row object as before the claim, not a new one bound to the same achievement.
  EXPECT_EQ(RowOf(*screen->List(), "one"), row);
  EXPECT_FALSE(claim->ClaimButton()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(row->GetTransform().Find("GoalCount")->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text(),
            "1/1");

  // A second claim of the same row (now completed) gives nothing and shows nothing.
  CloseAll();
  // The earlier row belonged to the closed screen, so the row and its reward controller are looked
  // up again.
  screen = Open();
  row = RowOf(*screen->List(), "one");
  claim = row->GetSceneObject().GetComponent<AchievementsListCellRewardController>();
  EXPECT_FALSE(claim->ClaimReward());
  // The click handler plays its sound before it matters whether anything can be claimed, so the
  // count rises by one while the gold stays at 7.
  claim->OnClaimButtonClick();
  EXPECT_EQ(playerModel->Resources().Get("gold"), 7);
  EXPECT_EQ(Played("sfx_coin_collected_01"), sounds + 2) << "only the sound";
  EXPECT_EQ(CountOnStack<RewardInstantPopupController>(), 0);

  // A press on a row still in progress claims nothing and pushes no popup.
  auto later = RowOf(*screen->List(), "later");
  ASSERT_TRUE(later);
  auto laterClaim = later->GetSceneObject().GetComponent<AchievementsListCellRewardController>();
  EXPECT_FALSE(laterClaim->ClaimReward());
  EXPECT_EQ(playerModel->Resources().Get("gold"), 7);
  EXPECT_EQ(CountOnStack<RewardInstantPopupController>(), 0);
  // Checked on the model as well, since a goal wrongly marked as claimed would not show in the
  // gold.
  EXPECT_FALSE(model->GetAchievementById("later")->GetGoalById("0")->Claimed());

  // A goal completing while the screen is open turns its row pending in place.
  EXPECT_EQ(GetAchievementVisualState(*later->Data().Achievement), AchievementsVisualState::InProgress);
  // 50 hints meet the requirement of "later" and also the second goal of "two", which needs 1 + 1
  // = 2. The claim further down relies on that.
  UseHints(50);
  host.StepFrames(2);
  EXPECT_EQ(GetAchievementVisualState(*later->Data().Achievement), AchievementsVisualState::PendingClaim);
  EXPECT_TRUE(laterClaim->ClaimButton()->GetSceneObject().ActiveSelf());
  EXPECT_EQ(RowOf(*screen->List(), "later"), later);
  // Claiming the first of two goals (both done by now) keeps the row pending, on its second goal's
  // reward.
  auto two = RowOf(*screen->List(), "two");
  auto twoClaim = two->GetSceneObject().GetComponent<AchievementsListCellRewardController>();
  EXPECT_TRUE(twoClaim->ClaimReward());
  // 7 from "one" plus 5 from the first goal of "two".
  EXPECT_EQ(playerModel->Resources().Get("gold"), 12);
  EXPECT_EQ(GetAchievementVisualState(*two->Data().Achievement), AchievementsVisualState::PendingClaim);
  // The reward on offer is now the second goal's; its amount equals the first one's, so the state
  // above is what shows that a goal is left.
  EXPECT_EQ(twoClaim->RewardToGive().Get("gold"), 5);
}

// A row reused for another achievement must stop listening to the old one. The thresholds 5 and 9
// let one achievement complete without the other, and the row's binding count tells whether it
// reacted.
TEST_F(AchievementsList, Rebinding) {
  Start(Table(List({HintEntry("first", "[5]", 1), HintEntry("second", "[9]", 2)})));
  auto screen = Open();
  auto row = RowOf(*screen->List(), "first");
  ASSERT_TRUE(row);
  const AchievementsListCellData second(model->GetAchievementById("second"));
  // The holder scrolled to another achievement.
  row->UpdateData(second);
  // Read after the row was given its new data, so that binding is not counted as a reaction.
  const int bindings = row->Bindings();
  UseHints(5);  // completes "first" only
  // Makes sure that the first achievement did change; otherwise an unchanged count would prove
  // nothing.
  EXPECT_TRUE(model->GetAchievementById("first")->IsGoalToClaim());
  EXPECT_EQ(row->Bindings(), bindings) << "no longer follows the first achievement";
  UseHints(9);
  EXPECT_GT(row->Bindings(), bindings) << "follows the second one";
  EXPECT_EQ(row->Data().Achievement->Id(), "second");
}

// The title's achievements button, on its shipped template.
class AchievementsButton : public Fixture {
 public:
  // The default level lets the test framework construct the class without arguments, while derived
  // fixtures can pass their own. The canvas must exist before Button uses it as the parent.
  explicit AchievementsButton(int32_t level = 7) : Fixture(level) { canvas = TitleButtonSteps::MakeCanvas(); }
  Engyn::Ref<AchievementsButtonController> Button() {
    return TitleButtonSteps::Instantiate<AchievementsButtonController>("Shell/AchievementsButton", *canvas);
  }
  static void Release(AchievementsButtonController& button) { TitleButtonSteps::Release(button); }
  static int Toasts(AchievementsButtonController& button) { return TitleButtonSteps::Toasts(button); }
  Engyn::Ref<Engyn::SceneObject> canvas;
};

// The fixture's player is at level 7, below the minimum of 10: the feature is active but still
// locked.
constexpr const char* kLockedGlobals =
    R"([{"key":"enabled","value":true},{"key":"minimum_level","value":10}])";
// Level 7 is above the minimum of 3, so only the enabled flag can turn the button off.
constexpr const char* kOffGlobals = R"([{"key":"enabled","value":false},{"key":"minimum_level","value":3}])";

// Follows one button through its badge, its unlock flag and a press, then builds a second one
// under a disabled configuration. The offsets at the end need no button, as they come from a
// static function.
TEST_F(AchievementsButton, Table) {
  // The badge counts achievements with a goal to claim, not goals.
  Start(Table(List({HintEntry("two", "[1, 1]", 1), HintEntry("one", "[1]", 2), HintEntry("open", "[9]", 3)})),
        Saved("two", 2, 2, 0) + "," + Saved("one", 1, 1, 0));
  // Its unlock has played before.
  records->SetMustDisplayUnlockAnimation(false);
  auto button = Button();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->IsGameTypeActive());
  EXPECT_TRUE(button->IsGameTypeUnlocked());
  // Three goals are waiting, two in "two" and one in "one", but they belong to two achievements.
  EXPECT_EQ(button->MustDisplayAlertNumber(), 2);
  EXPECT_TRUE(button->HasNotification());
  EXPECT_FALSE(button->MustDisplayAlertIcon());
  EXPECT_FALSE(button->MustDisplayNewIcon());
  // A goal completing refreshes the badge at once and tells the column.
  int badgeChanges = 0;
  button->SetBadgeChange([&badgeChanges] { ++badgeChanges; });
  // Nine hints complete "open", which raises the badge from 2 to 3.
  UseHints(9);
  EXPECT_EQ(button->MustDisplayAlertNumber(), 3);
  EXPECT_EQ(badgeChanges, 1);
  // The label is read too, as the number could be right while the shown text is old.
  auto badge = button->GetTransform().Find("Badge/Number")->GetSceneObject().GetComponent<Engyn::TextLabel>();
  EXPECT_EQ(badge->Text(), "3");

  // The unlock animation's flag is the saved one.
  EXPECT_FALSE(button->MustDisplayUnlockAnimation());
  button->SetMustDisplayUnlockAnimation(true);
  // Set through the button and read from the records, which shows that the button keeps no flag of
  // its own.
  EXPECT_TRUE(records->MustDisplayUnlockAnimation());

  // The press of the enabled button opens the screen, with its sound and tracking.
  const int mains = Played("btn_main");
  button->OnClick();
  Settle();
  EXPECT_EQ(CountOnStack<AchievementsListScreenController>(), 1);
  EXPECT_EQ(Played("btn_main"), mains + 1);
  // Stops the test when no event was sent, so that reading the last event below always finds one.
  ASSERT_EQ(Tracked("achievement.open"), 1);
  EXPECT_NE(AchievementsTest::Text(tracker->Events.back().Data).find("button_saga_map"), std::string::npos);
  // Unlocked, a release shows no toast.
  Release(*button);
  EXPECT_EQ(Toasts(*button), 0);
  CloseAll();

  // Disabled by configuration at the level: no toast, and the button cannot be pressed.
  Start(Table("[]", kOffGlobals));
  // A new button is made after the configuration changed, so its state comes from the disabled
  // table from the start.
  auto off = Button();
  EXPECT_FALSE(off->IsGameTypeActive());
  EXPECT_EQ(off->MustDisplayAlertNumber(), 0);
  EXPECT_FALSE(off->Visuals()->Button()->IsInteractable());
  Release(*off);
  Tap(*off, "");
  Settle();
  EXPECT_EQ(Toasts(*off), 0);
  EXPECT_EQ(CountOnStack<AchievementsListScreenController>(), 0);

  // Toast offsets by the column's corner.
  struct Offset {
    std::optional<ButtonHUDPosition> position;
    float x, y;
  };
  // Left corners move the toast right by 132 and right corners move it left by 132. No position,
  // or a value that names none of the corners, gives no offset at all.
  for (const Offset& o :
       {Offset{ButtonHUDPosition::TopLeft, 132, 50}, Offset{ButtonHUDPosition::BottomLeft, 132, 50},
        Offset{ButtonHUDPosition::TopRight, -132, 50}, Offset{ButtonHUDPosition::BottomRight, -132, 50},
        Offset{std::nullopt, 0, 0}, Offset{static_cast<ButtonHUDPosition>(7), 0, 0}}) {
    const Engyn::Vector3 v = AchievementsButtonController::ToastOffset(o.position);
    EXPECT_EQ(v.x, o.x);
    EXPECT_EQ(v.y, o.y);
    EXPECT_EQ(v.z, 0.f);
  }
}

class AchievementsButtonLocked : public AchievementsButton {
 public:
  // Level 7 is passed openly, because the locked state depends on it being below the 10 of
  // kLockedGlobals.
  AchievementsButtonLocked() : AchievementsButton(7) {}
};

// Repeated releases of a locked button must not pile up toasts. The entry has a goal waiting to be
// claimed, so the missing badge is due to the lock and not to an empty list.
TEST_F(AchievementsButtonLocked, OneToastAtATime) {
  Start(Table(List({HintEntry("one", "[1]")}), kLockedGlobals), Saved("one", 1, 1, 0));
  auto button = Button();
  ASSERT_TRUE(button);
  EXPECT_TRUE(button->IsGameTypeActive());
  EXPECT_FALSE(button->IsGameTypeUnlocked());
  EXPECT_EQ(button->MustDisplayAlertNumber(), 0) << "no badge while locked";
  const int mains = Played("btn_main");
  // Three releases give one toast and one sound: those made while the toast is up do nothing.
  for (int i = 0; i < 3; ++i) Release(*button);
  EXPECT_EQ(Toasts(*button), 1);
  EXPECT_EQ(Played("btn_main"), mains + 1);
  auto text =
      button->Visuals()->ButtonImage()->GetSceneObject().GetComponentInChildren<Engyn::TextLabel>(true);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->Text(), "Unlocks at level 10");
  // Enough frames for the toast to end, so that the next release can show a new one.
  host.StepFrames(180);
  EXPECT_EQ(Toasts(*button), 0) << "gone after its two seconds";
  Release(*button);
  EXPECT_EQ(Toasts(*button), 1) << "a new one after it went";
  EXPECT_EQ(CountOnStack<AchievementsListScreenController>(), 0);
}

// A feature status set by hand.
class FakeStatus : public IAchievementsFeatureStatus {
 public:
  // Follows the enabled flag and the version but not the level, so a feature locked by level still
  // counts as active.
  bool Active() const override { return Enabled && Version; }
  bool IsCorrectVersion() const override { return Version; }
  bool IsEnabled() const override { return Enabled; }
  bool PlayerIsEnoughLevel() const override { return Level; }
  int32_t UnlockLevel() const override { return 3; }
  bool Enabled = true, Version = true, Level = true;
};

// The step completes only when the feature is enabled, the version is right and the level is
// reached. Three cases fail one gate each and the last fails all of them.
TEST(AchievementsTutorial, TriggerGates) {
  struct Case {
    bool enabled, version, level, completed;
  };
  const Case cases[] = {{true, true, true, true},
                        {false, true, true, false},
                        {true, false, true, false},
                        {true, true, false, false},
                        {false, false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.enabled << c.version << c.level);
    auto status = std::make_shared<FakeStatus>();
    status->Enabled = c.enabled;
    status->Version = c.version;
    status->Level = c.level;
    IsAchievementTutorialComponent component(status);
    // The event is static and may already have listeners, so subscriptions are compared with the
    // count before the start.
    const size_t before = TitleSideButtons::OnSideButtonReadyStatic().Count();
    component.Start();
    // The second Start must not subscribe again.
    component.Start();
    EXPECT_EQ(TitleSideButtons::OnSideButtonReadyStatic().Count(), before + 1) << "subscribed once";
    EXPECT_FALSE(component.Completed()) << "not before the side buttons are ready";
    // Raised more than once, to show that repeated signals leave the result as it is.
    for (int i = 0; i < 3; ++i) TitleSideButtons::OnSideButtonReadyStatic().Raise();
    EXPECT_EQ(component.Completed(), c.completed);
    component.Reset();
    EXPECT_FALSE(component.Completed());
  }
}

// Both steps begin with a closed gate, each a different one, so the test decides when each of them
// completes. The number of listeners shows which steps have been started.
TEST(AchievementsTutorial, DriverStartsComponentsInOrder) {
  auto first = std::make_shared<FakeStatus>();
  first->Level = false;
  auto second = std::make_shared<FakeStatus>();
  second->Enabled = false;
  auto a = std::make_shared<IsAchievementTutorialComponent>(first);
  auto b = std::make_shared<IsAchievementTutorialComponent>(second);
  const size_t before = TitleSideButtons::OnSideButtonReadyStatic().Count();
  TutorialStepDriver driver({a, b});
  driver.Start();
  EXPECT_EQ(TitleSideButtons::OnSideButtonReadyStatic().Count(), before + 1) << "only the first started";
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  // The signal came while the level was too low, so the driver stays on the first step.
  driver.Update();
  EXPECT_EQ(driver.CurrentIndex(), 0u);
  // The gates are read at every signal and not only at the start: opening this one has an effect
  // once the event is raised again.
  first->Level = true;
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  // The completed step is noticed in Update, which then moves on and starts the next one.
  driver.Update();
  EXPECT_EQ(driver.CurrentIndex(), 1u);
  // Two more than at the beginning: the first step is still subscribed when the second one joins.
  EXPECT_EQ(TitleSideButtons::OnSideButtonReadyStatic().Count(), before + 2) << "then the second";
  EXPECT_FALSE(driver.Completed());
  second->Enabled = true;
  // The second step was not yet listening at the earlier signals, so it needs one of its own.
  TitleSideButtons::OnSideButtonReadyStatic().Raise();
  driver.Update();
  EXPECT_TRUE(driver.Completed());
  // Resets the steps as well as the driver, as the checks on both components show.
  driver.Reset();
  EXPECT_FALSE(driver.Completed());
  EXPECT_FALSE(a->Completed());
  EXPECT_FALSE(b->Completed());
  // A tutorial without components is completed once started.
  TutorialStepDriver empty({});
  empty.Start();
  EXPECT_TRUE(empty.Completed());
}

class AchievementsTutorialPopup : public Fixture {
 public:
  // Passing false leaves the popup out of the history, so the first opening of the screen can show
  // it.
  AchievementsTutorialPopup() : Fixture(7, false) {}
};

// The popup appears with the first opening of the screen and is recorded as seen at once, before
// it is closed. Later openings and a restored history must both know about it.
TEST_F(AchievementsTutorialPopup, Once) {
  Start(Table(List({HintEntry("a", "[5]")})));
  EXPECT_FALSE(history->HasAlreadyVisitedPopup(AchievementsPopupTutorialController::HistoryId));
  Open();
  EXPECT_EQ(CountOnStack<AchievementsPopupTutorialController>(), 1);
  EXPECT_TRUE(history->HasAlreadyVisitedPopup(AchievementsPopupTutorialController::HistoryId));
  // The popup lies on top of the screen that brought it up. If something else were on top, the
  // cast would give null and the next check would stop the test.
  auto popup = Engyn::Ref<AchievementsPopupTutorialController>(
      dynamic_cast<AchievementsPopupTutorialController*>(stack->Top()->Controller.Get()));
  ASSERT_TRUE(popup);
  const int closes = Played("btn_close");
  Tap(*popup, "Panel/Close");
  Settle();
  EXPECT_EQ(Played("btn_close"), closes + 1);
  // Gives the popup time to finish hiding before its state is read.
  host.StepFrames(60);
  EXPECT_EQ(popup->State(), Lanternfold::GUIControl::UIViewController::ViewState::Hidden)
      << "hidden by its button";
  // Clears the stack, so that a popup counted below could only come from the second opening.
  CloseAll();
  Open();
  EXPECT_EQ(CountOnStack<AchievementsPopupTutorialController>(), 0) << "never again";

  // After a restart: the history saved and read back.
  const TutorialPopupsHistoryModelParser parser;
  // The history goes through its text form and not just through the dictionary, as a saved file
  // would.
  const auto restored =
      parser.Deserialize(AchievementsTest::Json(AchievementsTest::Text(parser.Serialize(*history))));
  EXPECT_TRUE(restored->HasAlreadyVisitedPopup(AchievementsPopupTutorialController::HistoryId));
}

}  // namespace
