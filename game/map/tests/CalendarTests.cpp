// The calendar's month grid and the month chests over the shipped templates: where each day goes,
// which days can be chosen, the selection, the bar's fill and bubble, and claiming a chest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/gui/UIStackController.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/map/ui/MonthRewardBarController.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/modes/daily/ui/CalendarViewFiller.hpp"
#include "game/shell/ui/GenericRewardPopupController.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace DailyTest;
using Lanternfold::GUIControl::UIStackController;

// A grid over an area of 1000 × 800 under a weekday row 100 high, with the shipped cells.
constexpr const char* kGrid = R"({"root": {"name": "Grid",
  "components": [{"$type": "RectTransform", "sizeDelta": [1000, 900]},
                 {"$type": "CalendarViewFiller", "_calendarArea": "Area", "_dayTemplate": "Area/Day",
                  "_weekDayHeaderArea": "Header", "_weekDayTemplate": "Area/WeekDay"}],
  "children": [{"name": "Header", "components": [{"$type": "RectTransform", "sizeDelta": [1000, 100]}]},
               {"name": "Area", "components": [{"$type": "RectTransform", "sizeDelta": [1000, 800]}],
                "children": [{"template": "res:Calendar/CalendarDay", "name": "Day"},
                             {"template": "res:Calendar/WeekDay", "name": "WeekDay"}]}]}})";

// Tests the grid and the bar on their own, without the calendar screen. Start comes first in each
// test, as the root provides the player, game and stack to what is instantiated afterwards.
// Anything that changes the world's puzzles or configuration section is done before Start.
struct Calendar : ScreenTest::ScreenFixture {
  DailyWorld world;
  std::shared_ptr<PlayerDailyPuzzleModel> daily;

  // The player's daily save and records; then the root with the player and the game.
  void Start(const std::string& save = "{}", PlayerDailyPuzzleModel::FinishedMap records = {}) {
    // The model is prepared first, because the bindings below take the player and game as
    // instances.
    daily = world.Model(save, std::move(records));
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(world.player);
      c.Bind<GameModel>().ToInstance(world.game);
      // Shares ownership with the stack's owner while pointing at the controller, so releasing it
      // does not delete the stack separately.
      c.Bind<UIStackController>().ToMethod([this](Lanternfold::Dependency::IResolutionContainer&) {
        return std::shared_ptr<UIStackController>(stack.Owner(), stack.Get());
      });
    };
    StartRoot();
  }
  // Makes a new grid on each call and leaves it unfilled. The tests fill it with DisplayMonth.
  Engyn::Ref<CalendarViewFiller> Grid() {
    return Engyn::Instantiate(Engyn::DataFiles::ReadTemplate(kGrid, "Grid.tpl.json"))
        ->GetComponent<CalendarViewFiller>();
  }
  // Keeps the grid's own order, in which the cell at index i is day i + 1. The tests rely on this
  // when they read days[28] for the 29th.
  static std::vector<Engyn::Ref<CalendarDayController>> Days(const CalendarViewFiller& grid) {
    std::vector<Engyn::Ref<CalendarDayController>> out;
    for (const auto& object : grid.SpawnedObjects())
      out.push_back(object->GetComponent<CalendarDayController>());
    return out;
  }
  // The cell's column and row from its inset from the area's left and top edges.
  static std::pair<int, int> Place(const CalendarViewFiller& grid, const Engyn::Component& cell) {
    // The pivot is taken out of the anchored position to get the cell's left and top edges. Since
    // y grows upwards, the top is negated into a distance below the area's edge. The first row's
    // offset and kDayDrop then come off before dividing by the step. With steps of about 144.05, a
    // left edge of 864.3 is column 6.
    auto* rect = dynamic_cast<Engyn::RectTransform*>(&cell.GetTransform());
    const float left = rect->AnchoredPosition().x - rect->SizeDelta().x * rect->Pivot().x;
    const float top = -(rect->AnchoredPosition().y + rect->SizeDelta().y * (1 - rect->Pivot().y));
    const float row =
        (top - grid.InitialDaySpawnPosition().y - CalendarViewFiller::kDayDrop) / grid.SpawnStepVertical();
    // Rounds to the nearest whole number, so that small float errors cannot turn column 3 into 2,
    // as cutting off the fraction would.
    return {static_cast<int>(std::lround(left / grid.SpawnStepHorizontal())),
            static_cast<int>(std::lround(row))};
  }
  static bool Shown(const Engyn::Ref<Engyn::SceneObject>& object) { return object && object->ActiveSelf(); }
  // Each pair is a DateId and its star count. An id given twice keeps the later row, because the
  // map entry is overwritten.
  static PlayerDailyPuzzleModel::FinishedMap Finished(const std::vector<std::pair<std::string, int>>& rows) {
    PlayerDailyPuzzleModel::FinishedMap records;
    for (const auto& [id, stars] : rows)
      records[id] = std::make_shared<FinishedDailyPuzzleModel>(id, stars, true, false, true);
    return records;
  }
};

TEST_F(Calendar, TheGeometryIsComputedOnceFromTheArea) {
  Start();
  auto grid = Grid();
  grid->DisplayMonth(12, 2026);
  // Of the width of 1000, 950 goes to seven cells and 50 to six gaps: 135.71 + 8.33 gives a step
  // of about 144.05.
  EXPECT_NEAR(grid->SpawnStepHorizontal(), 950.f / 7 + 50.f / 6, 1e-3);
  // The weekday row takes 100 of the height of 800. Of the 700 left, 651 goes to six rows and 49
  // to six gaps: 108.5 + 8.17 gives about 116.67.
  EXPECT_NEAR(grid->SpawnStepVertical(), 651.f / 6 + 49.f / 6, 1e-3);
  // Days begin 100 below the area's top, right under the weekday row, which begins at the top
  // itself.
  EXPECT_EQ(grid->InitialDaySpawnPosition(), Engyn::Vector2(0, 100));
  EXPECT_EQ(grid->InitialWeekDaySpawnPosition(), Engyn::Vector2(0, 0));
  auto* day = dynamic_cast<Engyn::RectTransform*>(&grid->DayTemplate()->GetTransform());
  EXPECT_NEAR(day->GetRect().width, 950.f / 7, 1e-3);
  EXPECT_NEAR(day->GetRect().height, 108.5f, 1e-3);
  auto* weekDay = dynamic_cast<Engyn::RectTransform*>(&grid->WeekDayTemplate()->GetTransform());
  EXPECT_NEAR(weekDay->GetRect().height, 100.f, 1e-3);
  EXPECT_FALSE(grid->DayTemplate()->GetSceneObject().ActiveSelf()) << "the templates are hidden";
  const float step = grid->SpawnStepHorizontal();
  grid->DisplayMonth(1, 2027);
  // Compared exactly, without a tolerance, as the step should be kept from the first display.
  EXPECT_EQ(grid->SpawnStepHorizontal(), step);
}

TEST_F(Calendar, EachMonthStartsInItsFirstWeekdaysColumn) {
  Start();
  auto grid = Grid();
  struct Case {
    int year, month, days, firstColumn;
    std::pair<int, int> last;  // column, row
  };
  // Columns count from Sunday as 0. The last cell's index is the first column plus the days minus
  // 1, split by seven. For August 2026 that is 6 + 31 - 1 = 36, so column 1 of row 5.
  const Case cases[] = {
      {2026, 2, 28, 0, {6, 3}},  // starts on a Sunday: row 0 from column 0
      {2026, 8, 31, 6, {1, 5}},  // starts on a Saturday: six empty cells first
      {2028, 2, 29, 2, {2, 4}},  // a leap February
      {2026, 12, 31, 2, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    grid->DisplayMonth(c.month, c.year);
    auto days = Days(*grid);
    // Asserted before front() and back() are used, which need a list that is not empty.
    ASSERT_EQ(days.size(), static_cast<size_t>(c.days));
    EXPECT_EQ(Place(*grid, *days.front()), std::make_pair(c.firstColumn, 0));
    EXPECT_EQ(Place(*grid, *days.back()), c.last);
    EXPECT_EQ(days.back()->DayNumberLabel()->Text(), std::to_string(c.days));
  }
}

TEST_F(Calendar, OnlyPastAndTodaysPuzzlesCanBeChosenAndTodayIsSelected) {
  // None on the 10th, nor today.
  world.SetPuzzles(2026, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 28, 30, 31});
  Start("{}", Finished({{"20261205", 2}, {"20261206", 3}}));
  auto grid = Grid();
  grid->DisplayMonth(12, 2026);
  auto days = Days(*grid);
  ASSERT_EQ(days.size(), 31u);
  struct Case {
    int day;
    CalendarDayState state;
  };
  // Day 10 is past but has no puzzle, and day 30 has one but lies ahead, so neither can be chosen.
  // Today, the 29th, is selected even without a puzzle. The order matters as well: the presses
  // further down follow it and end on day 1.
  const Case cases[] = {{5, CalendarDayState::Selectable},
                        {10, CalendarDayState::UnSelectable},
                        {29, CalendarDayState::Selected},
                        {30, CalendarDayState::UnSelectable},
                        {1, CalendarDayState::Selectable}};
  // All states are checked before anything is pressed, since a press moves the selection away from
  // today.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const auto& day = days[static_cast<size_t>(c.day - 1)];
    EXPECT_EQ(day->IsSelected(), c.state == CalendarDayState::Selected);
    EXPECT_EQ(Shown(day->SelectableMark()), c.state != CalendarDayState::UnSelectable);
    EXPECT_EQ(Shown(day->TodayBackground()), c.state == CalendarDayState::Selected);
    EXPECT_EQ(Shown(day->InMonthBackground()), c.state == CalendarDayState::Selectable);
  }
  // Pressing: an unselectable day's button does nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    const auto& day = days[static_cast<size_t>(c.day - 1)];
    day->SelectionButton()->OnClick().Invoke();
    // Each selectable day is selected right after its own press. The presses on 10 and 30 leave
    // those days unselected.
    EXPECT_EQ(day->IsSelected(), c.state != CalendarDayState::UnSelectable);
  }
  EXPECT_EQ(grid->CurrentlySelectedDay(), days[0]) << "the last selectable day pressed";
  // Today gave up its selection when another day was pressed, so there is one selected day at a
  // time.
  EXPECT_FALSE(days[28]->IsSelected());
  EXPECT_FALSE(grid->SelectedPuzzle() == nullptr);

  // Stars and the played mark.
  EXPECT_TRUE(Shown(days[4]->PlayedOnce()));
  // Stars are indexed from 0, so the two stars of day 5 light indices 0 and 1 but not 2.
  EXPECT_TRUE(Shown(days[4]->Star(1)));
  EXPECT_FALSE(Shown(days[4]->Star(2)));
  EXPECT_TRUE(Shown(days[5]->Star(2)));
  // Day 7 has a puzzle but no record, so it shows neither the mark nor a star.
  EXPECT_FALSE(Shown(days[6]->PlayedOnce()));
  EXPECT_FALSE(Shown(days[6]->Star(0)));

  // A rebuild selects today again, which has no puzzle.
  grid->DisplayMonth(12, 2026);
  // The cells are read again, because the rebuild replaced the ones held in days.
  EXPECT_EQ(grid->CurrentlySelectedDay(), Days(*grid)[28]);
  EXPECT_EQ(grid->SelectedPuzzle(), nullptr);
}

TEST_F(Calendar, SelectingAnotherDayUnselectsThePreviousFirstAndReselectingSaysNothing) {
  world.SetPuzzles(2026, 12, 1, 29);
  Start();
  auto grid = Grid();
  grid->DisplayMonth(12, 2026);
  auto days = Days(*grid);
  std::vector<std::string> heard;
  // The listener notes whether the 29th is still selected when the news arrives. The plain text 4
  // is therefore proof that the old day was unselected before the event was raised.
  auto subscription = grid->OnNewDaySelected.Subscribe([&](CalendarDayController& day) {
    heard.push_back(day.DayNumberLabel()->Text() +
                    (days[28]->IsSelected() ? " after a still selected 29" : ""));
  });
  // A starting count, so that sounds played while the grid was being set up do not matter.
  const int sounds = Played("btn_close");
  days[28]->Select();
  EXPECT_TRUE(heard.empty()) << "already the selected day";
  days[3]->Select();
  days[3]->Select();
  ASSERT_EQ(heard, std::vector<std::string>{"4"});
  EXPECT_FALSE(days[28]->IsSelected());
  EXPECT_EQ(grid->SelectedPuzzle()->DateId(), "20261204");
  // All three Select calls play the sound, although only one of them changed the selection and
  // raised the event.
  EXPECT_EQ(Played("btn_close") - sounds, 3);
}

TEST_F(Calendar, TwoDisplaysKeepOneWeekdayRowAndOneSetOfDays) {
  Start();
  auto grid = Grid();
  grid->DisplayMonth(12, 2026);
  grid->DisplayMonth(11, 2026);
  // Runs a frame after the second display, so that December's cells have gone before the children
  // are counted.
  host.Step();
  EXPECT_EQ(grid->WeekDayObjects().size(), 7u);
  EXPECT_EQ(grid->SpawnedObjects().size(), 30u);
  int weekDays = 0, days = 0;
  // Counts the children actually in the scene and not just the grid's own lists, so cells left
  // behind by the first display would be found.
  Engyn::Transform& area = *grid->GetTransform().Find("Area");
  for (int i = 0; i < area.ChildCount(); ++i) {
    auto& child = area.GetChild(i).GetSceneObject();
    // The two hidden templates are children of the same area and would otherwise add one to each
    // count.
    if (!child.ActiveSelf()) continue;
    weekDays += child.GetComponent<WeekDayController>() ? 1 : 0;
    days += child.GetComponent<CalendarDayController>() ? 1 : 0;
  }
  EXPECT_EQ(weekDays, 7);
  EXPECT_EQ(days, 30);
  const char* keys[] = {"day_sunday",   "day_monday", "day_tuesday", "day_wednesday",
                        "day_thursday", "day_friday", "day_saturday"};
  for (int i = 0; i < 7; ++i) {
    auto cell = grid->WeekDayObjects()[static_cast<size_t>(i)]->GetComponent<WeekDayController>();
    // The weekday names run from Sunday in column 0 to Saturday in column 6, matching the columns
    // the days are placed in.
    EXPECT_EQ(cell->Label()->GetLocalizedTextKey()->Key(), keys[i]);
    // Only the column is used, because Place works out rows from where the days begin.
    EXPECT_EQ(Place(*grid, *cell).first, i);
  }
}

// The shipped bar: four chests at 5, 15, 25 and 40 stars (month 0's).
struct Chests : Calendar {
  // Loads the shipped prefab and calls Init by hand, which sets up the chests from the player's
  // records. Start must have run before.
  Engyn::Ref<MonthRewardBarController> Bar() {
    auto bar =
        Engyn::Instantiate(Engyn::Resources::Load<MonthRewardBarController>("Calendar/MonthRewardBar"));
    bar->Init();
    return bar;
  }
  // 27 stars in December, 5's chest claimed.
  void StartWithTwoReachedAndOneClaimed() {
    std::vector<std::pair<std::string, int>> rows;
    // Nine days of three stars make 27, which is past 5, 15 and 25 but short of 40. Single-digit
    // days keep the ids at eight digits.
    for (int day = 1; day <= 9; ++day) rows.emplace_back("2026120" + std::to_string(day), 3);
    rows.emplace_back("20261130", 3);  // last month's
    Start(R"({"daily_puzzle_progression":{"daily_month":12,"reward_claimed":[5]}})", Finished(rows));
  }
  // Looks through the whole stack, so a popup hidden beneath another one is counted too.
  int Popups() const {
    int n = 0;
    for (const auto& node : stack->Stack())
      if (Engyn::RefCast<GenericRewardPopupController>(node->Controller)) ++n;
    return n;
  }
};

TEST_F(Chests, TheFillCountsTheReachedChestsAndTheBubbleShowsTheNextOneFrameLate) {
  StartWithTwoReachedAndOneClaimed();
  auto bar = Bar();
  using State = ChestMonthRewardController::State;
  const auto& chests = bar->Chests();
  ASSERT_EQ(chests.size(), 4u);
  const State states[] = {State::CLAIMED, State::REACHED, State::REACHED, State::NOT_REACHED};
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(chests[i]->RewardState(), states[i]) << "chest " << i + 1;
  // Three of four chests are reached, and the claimed one counts among them. The fill goes by
  // chests and not by stars, as 27 of 40 would give 0.675.
  EXPECT_FLOAT_EQ(bar->Progress()->FillAmount(), 0.75f);
  EXPECT_TRUE(Shown(chests[0]->Tick()));
  EXPECT_FALSE(Shown(chests[1]->Tick()));
  // A claimed chest's picture is faded to 0.2, while a reached one that still waits stays opaque.
  EXPECT_FLOAT_EQ(chests[0]->ChestImage()->GetColor().a, 0.2f);
  EXPECT_FLOAT_EQ(chests[1]->ChestImage()->GetColor().a, 1.f);
  Engyn::Color green, grey;
  ASSERT_TRUE(Engyn::Color::ParseHtml("#89c327", green) && Engyn::Color::ParseHtml("#E5E5E5", grey));
  EXPECT_EQ(chests[0]->Button()->GetComponent<Engyn::Image>()->GetColor(), green);
  EXPECT_EQ(chests[3]->Button()->GetComponent<Engyn::Image>()->GetColor(), grey);
  // The chest that can be claimed is animated, and the one out of reach is not.
  EXPECT_TRUE(chests[1]->Animation()->IsPlaying());
  EXPECT_FALSE(chests[3]->Animation()->IsPlaying());

  EXPECT_FALSE(bar->ToastVisible());
  host.Step();
  EXPECT_FALSE(bar->ToastVisible()) << "laid out for a frame first";
  host.Step();
  EXPECT_TRUE(bar->ToastVisible());
  // The text belongs to the chest at 40 stars, the first not yet reached, and the bubble stands at
  // that chest's x position.
  EXPECT_EQ(bar->ToastText()->Text(), "200");
  EXPECT_EQ(bar->Toast()->AnchoredPosition().x, chests[3]->RectTransform()->AnchoredPosition().x);
}

TEST_F(Chests, AClaimedChestDoesNothingAndAReachedOneOpensThePopupOnce) {
  StartWithTwoReachedAndOneClaimed();
  auto bar = Bar();
  const auto& chests = bar->Chests();
  chests[0]->OnClickButtonChest();
  EXPECT_EQ(Popups(), 0);
  chests[1]->OnClickButtonChest();
  Settle();
  EXPECT_EQ(Popups(), 1);
  // The claim is recorded when the popup opens, before anything is collected, so a second press
  // cannot claim it again.
  EXPECT_EQ(daily->RewardClaimed(), (std::vector<int32_t>{5, 15}));
  chests[1]->OnClickButtonChest();  // the bar was not refreshed yet
  Settle();
  EXPECT_EQ(Popups(), 1) << "the model refuses a second claim";

  auto popup = Engyn::RefCast<GenericRewardPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->BoxVisual(), RewardPackAnimator::GiftSkin::YellowBox);
  EXPECT_EQ(popup->GetData().TrackingCategory, "daily_puzzle");
  EXPECT_EQ(popup->GetData().TrackingSubcategory, "month_milestone");
  // Read while the popup is still open, so the difference below is just what collecting gives.
  const int64_t gold = world.player->Resources().Get("gold");
  // Collected twice in a row: the chest's 20 gold must be added by the first call alone.
  popup->OnCollect();
  popup->OnCollect();
  Settle();
  EXPECT_EQ(world.player->Resources().Get("gold"), gold + 20) << "given once";
  EXPECT_EQ(Popups(), 0);
  EXPECT_EQ(chests[1]->RewardState(), ChestMonthRewardController::State::CLAIMED) << "the bar was refreshed";
}

TEST_F(Chests, APopupLeftWithoutCollectingStillGivesThePoolOnce) {
  StartWithTwoReachedAndOneClaimed();
  auto bar = Bar();
  const int64_t hints = world.player->Resources().Get("hint_power_up");
  // Closed by the back key (the stack destroys it after).
  bar->Chests()[2]->OnClickButtonChest();
  Settle();
  auto popup = Engyn::RefCast<GenericRewardPopupController>(stack->Top()->Controller);
  ASSERT_TRUE(popup);
  // Takes the popup off the stack without OnCollect, so the reward has to be given as it leaves.
  stack->Pop();
  Settle();
  EXPECT_EQ(world.player->Resources().Get("hint_power_up"), hints + 1) << "25's chest: one hint";
  EXPECT_EQ(bar->Chests()[2]->RewardState(), ChestMonthRewardController::State::CLAIMED);
  host.StepFrames(2);
  // Checked again two frames later, when the popup's destruction must not have given the hint a
  // second time.
  EXPECT_EQ(world.player->Resources().Get("hint_power_up"), hints + 1);

  // Destroyed while still shown (a restart).
  const int64_t gold = world.player->Resources().Get("gold");
  // Created directly and not through the stack, so only its destruction can hand out the pool.
  auto shown = Engyn::Instantiate(Engyn::Resources::Load<GenericRewardPopupController>("GenericRewardPopup"));
  int claimed = 0;
  GenericRewardPopupController::Data data;
  data.Pool = std::make_shared<ResourcePool>(ResourcePool{{"gold", 7}});
  data.OnClaimed = [&] { ++claimed; };
  shown->SetData(std::move(data));
  host.Step();
  // Nothing is given while the popup is merely on screen, so the 7 gold below comes from
  // destroying it.
  EXPECT_EQ(world.player->Resources().Get("gold"), gold);
  Engyn::Destroy(&shown->GetSceneObject());
  host.Step();
  EXPECT_EQ(world.player->Resources().Get("gold"), gold + 7);
  // The callback runs exactly once, even though nobody pressed collect.
  EXPECT_EQ(claimed, 1);
}

TEST_F(Chests, AMonthWithoutChestsAndNoMonthZeroSetsUpNoneAndSaysWhy) {
  // The section has rewards for March alone, while today is in December, and there is no entry for
  // month 0 to use either.
  world.UseSection(R"({"monthly_rewards_v2":[{"month":3,"rewarded_days":[5],"rewards":[{"gold":1}]}]})");
  Start();
  // Drops what Start logged, so that the single error counted below comes from setting up the bar.
  host.Log().Clear();
  auto bar = Bar();
  // Chests without a reward keep a star threshold of 0, and such chests must not count as reached:
  // the fill stays at 0.
  for (const auto& chest : bar->Chests()) EXPECT_EQ(chest->RewardStar(), 0);
  EXPECT_FLOAT_EQ(bar->Progress()->FillAmount(), 0.f);
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 1u);
  // Two frames are what the bubble needs to appear when there is a next chest, so by now it would
  // be visible.
  host.StepFrames(2);
  EXPECT_FALSE(bar->ToastVisible());
}

}  // namespace
