// The trivia main screen's state from the schedule, the tickets and the milestones, including the
// screen opened before any schedule made a milestones manager.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/TriviaScreenState.hpp"
#include "game/model/ResourcePool.hpp"

namespace {

// Milestones at the given goals, the first `claimed` buckets counted and claimed.
std::unique_ptr<FeatureMilestonesManager> Milestones(std::vector<int32_t> goals, int32_t claimed) {
  std::vector<FeatureMilestonesManager::MilestonePtr> list;
  // Milestones are numbered from 1, so goals {1, 2, 3} become milestones 1, 2 and 3, each with a
  // reward of 10 gold.
  for (size_t i = 0; i < goals.size(); ++i)
    list.push_back(std::make_shared<FeatureMilestoneData>(static_cast<int32_t>(i + 1), goals[i],
                                                          ResourcePool{{"gold", 10}}));
  auto storage = std::make_shared<FeatureMilestoneStorageData>();
  // One number serves as both points and claimed count. That fits goals that rise by one from 1:
  // with {1, 2, 3} and 2 claimed, two points reach exactly the first two goals.
  storage->MilestonePoints = claimed;
  storage->MilestoneGoalClaimed = claimed;
  return std::make_unique<FeatureMilestonesManager>("trivia", std::move(list), storage, nullptr);
}

TEST(TriviaScreenState, PreviewThenTicketsThenTheMilestones) {
  // None is a null manager and Empty is a manager with no milestones. They are kept apart because
  // an empty list could easily pass for "all claimed", yet it must not count as completed.
  enum class Manager { None, Empty, NoneClaimed, AllClaimed };
  struct Case {
    const char* name;
    bool preview;
    int64_t tickets;
    Manager manager;
    TriviaScreenState state;
    bool completed;
  };
  // Preview wins over tickets, and tickets win over completion. The completed column is checked
  // separately, so it stays true in the first two rows although the screen shows another state.
  const Case cases[] = {
      {"preview, even with tickets", true, 2, Manager::AllClaimed, TriviaScreenState::Preview, true},
      {"tickets left with all claimed", false, 2, Manager::AllClaimed, TriviaScreenState::Spin, true},
      {"all claimed and no ticket", false, 0, Manager::AllClaimed, TriviaScreenState::Completed, true},
      {"no ticket, milestones to go", false, 0, Manager::NoneClaimed, TriviaScreenState::NoSpin, false},
      {"no manager yet", false, 0, Manager::None, TriviaScreenState::NoSpin, false},
      {"no manager yet, a ticket", false, 1, Manager::None, TriviaScreenState::Spin, false},
      {"an empty milestones list", false, 0, Manager::Empty, TriviaScreenState::NoSpin, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stays null for Manager::None. The state functions get a raw pointer, so this owner has to
    // live until both checks are done.
    std::unique_ptr<FeatureMilestonesManager> manager;
    if (c.manager == Manager::Empty) manager = Milestones({}, 0);
    if (c.manager == Manager::NoneClaimed) manager = Milestones({1, 2, 3}, 0);
    if (c.manager == Manager::AllClaimed) manager = Milestones({1, 2, 3}, 3);
    EXPECT_EQ(GetTriviaScreenState({c.preview, c.tickets, manager.get()}), c.state);
    EXPECT_EQ(TriviaMilestonesCompleted(manager.get()), c.completed);
  }
}

TEST(TriviaScreenState, WithoutAManagerThePointsAreZero) {
  EXPECT_EQ(TriviaMilestonePoints(nullptr), 0);
  // The temporary manager lives until the end of the full expression, which is long enough for the
  // raw pointer passed in.
  EXPECT_EQ(TriviaMilestonePoints(Milestones({1, 2, 3}, 2).get()), 2);
}

}  // namespace
