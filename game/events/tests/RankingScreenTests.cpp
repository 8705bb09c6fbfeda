// The tournament ranking screen: what it shows in each state, its refresh, the claim and the rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/events/tests/RankingScreenTestSupport.hpp"

namespace {

using namespace RankingScreenTest;
using State = EventsRankingController::EventState;
using ViewState = Lanternfold::GUIControl::UIViewController::ViewState;

TEST_F(RankingScreen, RunningItStartsFromTheStoredAnswerThenRefreshesOnlyWhileShown) {
  StartTournament();
  Store(Answer(3, 2));
  screen = Open();
  ASSERT_TRUE(screen);
  // The stored answer at once, the player's row marked; the opening tracked with its position.
  EXPECT_EQ(screen->RankingState(), State::RUNNING);
  EXPECT_EQ(Names(), (std::vector<std::string>{"P1", "*P2", "P3"}));
  EXPECT_EQ(Tracked("events.ranking.open"), std::vector<std::string>{"2"});
  EXPECT_EQ(screen->Parts().PositionLabel->Text(), "#2");
  EXPECT_TRUE(Shown(screen->Parts().TimeLeftContainer));
  EXPECT_TRUE(screen->Parts().TimeLeftCounter->IsCounting());
  for (const auto& button : {screen->Parts().ClaimButton, screen->Parts().ContinueButton})
    EXPECT_FALSE(Shown(button));
  EXPECT_FALSE(Shown(screen->Parts().EndEventContainer));
  EXPECT_EQ(screen->Parts().List->ScrollPosition(), 0.f);
  EXPECT_EQ(loader->Loads, 1);

  // The back end's answer replaces it.
  ASSERT_TRUE(loader->Answer(Answer(30, 10)));
  EXPECT_EQ(screen->Parts().PositionLabel->Text(), "#10");
  ASSERT_EQ(screen->Parts().List->Rows().size(), 30u);
  EXPECT_TRUE(screen->Parts().List->Rows()[9].IsPlayer);
  // The player's row is the fourth from the top.
  EXPECT_FLOAT_EQ(screen->Parts().List->ScrollPosition(), screen->Parts().List->ItemStart(7));

  // One period later the next load; the same place again leaves the player's own scrolling alone.
  StepPeriod();
  EXPECT_EQ(loader->Loads, 2);
  screen->Parts().List->ScrollTo(20);
  const float scrolled = screen->Parts().List->ScrollPosition();
  ASSERT_TRUE(loader->Answer(Answer(30, 10)));
  EXPECT_FLOAT_EQ(screen->Parts().List->ScrollPosition(), scrolled);

  // Hidden under another screen, it loads no more.
  UIStackControllerExtension::InstantiateAndPushView<ConfirmationPopupController>(
      *stack, ConfirmationPopupController::LoadTemplate(),
      [](ConfirmationPopupController& over) { over.IsFullScreen = true; }, true);
  Settle();
  StepPeriod();
  StepPeriod();
  EXPECT_EQ(loader->Loads, 2);
}

TEST_F(RankingScreen, RowsShowMedalsForTheFirstThreeAndWhatEachPlaceEarns) {
  StartTournament();
  Store(Answer(5, 4));
  screen = Open();
  ASSERT_TRUE(screen);
  struct Row {
    int index;
    bool medal;
    bool main;
    bool secondary;
    const char* mainAmount;
    const char* secondaryAmount;
  };
  // Place 1's two packs: pack 1 in the main slot, pack 0 in the secondary one.
  const Row rows[] = {
      {0, true, true, true, "2", "100"},
      {2, true, true, false, "30", ""},
      {3, false, false, false, "", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    EventsRankingCellController* cell = Cell(r.index);
    ASSERT_TRUE(cell);
    EXPECT_EQ(Shown(cell->PositionMedal()), r.medal);
    EXPECT_EQ(Shown(cell->PositionContainer()), !r.medal);
    EXPECT_EQ(cell->PositionField()->Text(), std::to_string(r.index + 1));
    EXPECT_EQ(Shown(cell->RewardContainer()), r.main);
    EXPECT_EQ(Shown(cell->SecondaryRewardContainer()), r.secondary);
    if (r.main) {
      EXPECT_EQ(cell->RewardAmount()->Text(), r.mainAmount);
    }
    if (r.secondary) {
      EXPECT_EQ(cell->SecondaryRewardAmount()->Text(), r.secondaryAmount);
    }
  }
  // The player's row in the player's colours.
  EXPECT_NE(Cell(3)->Background()->GetColor(), Cell(2)->Background()->GetColor());
  EXPECT_EQ(Cell(3)->NameLabel()->Text(), "P4");
  EXPECT_EQ(Cell(3)->PointsLabel()->Text(), "960");
}

TEST_F(RankingScreen, AFinishedTournamentIsClaimedOnceThenTheFinalMessageClosesTheScreen) {
  auto record = EndedRecord();
  Store(Answer(3, 1));
  screen = Open();
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->RankingState(), State::FINISHED);
  EXPECT_EQ(loader->Loads, 0);  // a record to settle is judged by the stored answer
  EXPECT_TRUE(Shown(screen->Parts().ClaimButton));
  EXPECT_FALSE(Shown(screen->Parts().ContinueButton));
  EXPECT_TRUE(Shown(screen->Parts().EndEventContainer));
  EXPECT_FALSE(Shown(screen->Parts().TimeLeftContainer));
  EXPECT_TRUE(Shown(screen->Parts().MultiRewardContainer));
  EXPECT_FALSE(Shown(screen->Parts().RewardContainer));
  EXPECT_EQ(screen->Parts().MultiRewardAmounts[0]->Text(), "100");
  EXPECT_EQ(screen->Parts().MultiRewardAmounts[1]->Text(), "2");
  EXPECT_EQ(screen->Parts().RewardPosition->Text(), "#1");
  // The panel takes the layout with the buttons.
  EXPECT_EQ(screen->Parts().WhiteBackground->SizeDelta(), screen->Parts().RectWithButton->SizeDelta());

  Tap(*screen, "Claim");
  screen->ClaimReward();  // a second press before anything else changes
  Settle();
  EXPECT_EQ(game->Player()->Resources().Get("gold"), 100);
  EXPECT_EQ(game->Player()->Resources().Get("hint_power_up"), 2);
  EXPECT_TRUE(record->Rewarded);
  EXPECT_EQ(screen->RankingState(), State::REWARD_GIVEN);
  EXPECT_FALSE(Shown(screen->Parts().ClaimButton));
  EXPECT_EQ(Tracked("events.price_collected"), std::vector<std::string>{"1"});
  // Settled: the next save drops it.
  auto save = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  records->Serialize(*save);
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(save).find("weekly-0"),
            std::string::npos);

  // The reward popup (which closes itself once its lines have shown), then the final message, then
  // the screen closes.
  ASSERT_TRUE(UIStackControllerExtension::GetStackedComponent<RewardInstantPopupController>(*stack));
  ASSERT_TRUE(host.StepUntil(
      [&] { return !UIStackControllerExtension::GetStackedComponent<RewardInstantPopupController>(*stack); },
      900));
  Settle();
  host.StepFrames(3);
  auto message = UIStackControllerExtension::GetStackedComponent<ConfirmationPopupController>(*stack);
  ASSERT_TRUE(message);
  EXPECT_TRUE(stack->Top()->Controller.Get() == message.Get());
  ASSERT_TRUE(host.StepUntil([&] { return message->State() == ViewState::Shown; }, 300));
  message->Confirm();
  Settle();
  host.StepFrames(3);
  Settle();
  EXPECT_EQ(screen->State(), ViewState::Hidden);
  EXPECT_EQ(game->Player()->Resources().Get("gold"), 100);
}

TEST_F(RankingScreen, APlaceThatEarnsNothingSettlesTheRecordAtOnce) {
  struct Case {
    const char* name;
    int position;
    int points;
    bool claim;
  };
  const Case cases[] = {
      {"a rewarded place", 2, 500, true},
      {"a place past the table", 4, 500, false},
      {"a rewarded place without points", 1, 0, false},
      {"no position in the answer", 0, 500, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = EndedRecord();
    Store(Answer(5, c.position, c.points));
    screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Shown(screen->Parts().ClaimButton), c.claim);
    EXPECT_EQ(Shown(screen->Parts().ContinueButton), !c.claim);
    EXPECT_EQ(record->Rewarded, !c.claim);
    EXPECT_EQ(screen->RankingState(), State::FINISHED);
    while (stack->Top()) stack->PopImmediate();
    host.StepFrames(2);
  }
}

TEST_F(RankingScreen, ARewardedRecordShowsNoButtons) {
  EndedRecord(true);
  StartTournament();
  Store(Answer(3, 1));
  screen = Open();
  ASSERT_TRUE(screen);
  // A settled record is not one to handle: the running tournament shows.
  EXPECT_EQ(screen->RankingState(), State::RUNNING);
  EXPECT_EQ(loader->Loads, 1);
}

TEST_F(RankingScreen, WhenTheCountdownEndsTheEndedTournamentsRecordIsShownOnceTheRankingAnswers) {
  auto tournament = StartTournament();
  auto record =
      std::dynamic_pointer_cast<PlayerEventTournamentModel>(records->GetPlayerEventModel(*tournament));
  ASSERT_TRUE(record);
  Store(Answer(3, 3));
  screen = Open();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(loader->Answer(Answer(3, 3)));
  ASSERT_EQ(loader->Loads, 1);

  clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + (kNow + 3601) * Engyn::Clock::TicksPerSecond);
  host.StepFrames(80);
  EXPECT_EQ(screen->RankingState(), State::FINISHED);
  EXPECT_FALSE(Shown(screen->Parts().TimeLeftContainer));
  EXPECT_EQ(loader->Loads, 2);
  // Until the final ranking answers nothing is judged: the record is not settled on the old one.
  EXPECT_FALSE(screen->Record());
  EXPECT_FALSE(record->Rewarded);

  ASSERT_TRUE(loader->Answer(Answer(3, 2)));
  EXPECT_EQ(screen->Record(), record);
  EXPECT_EQ(screen->RankingState(), State::FINISHED);
  EXPECT_TRUE(Shown(screen->Parts().ClaimButton));
  EXPECT_EQ(screen->Parts().RewardPosition->Text(), "#2");
  // Finished: the refresh loads no more.
  StepPeriod();
  EXPECT_EQ(loader->Loads, 2);
}

}  // namespace
