#pragma once
#include <cstdint>

class FeatureMilestonesManager;

// The trivia main screen's states, numbered as its layouts are.
enum class TriviaScreenState : int32_t { Undefined = 0, Preview = 1, NoSpin = 2, Spin = 3, Completed = 4 };

// What the screen's state is read from. The milestones manager is none until a schedule has
// started in this run of the game, though the screen may already open from the map's icon.
struct TriviaScreenFacts {
  bool InPreview = false;
  // Owned tickets of the wheel theme's cost.
  int64_t Tickets = 0;
  const FeatureMilestonesManager* Milestones = nullptr;
};

// The preview first; then a spin while a ticket is left; then completed once every milestone is
// claimed; else no spin.
TriviaScreenState GetTriviaScreenState(const TriviaScreenFacts& facts);

// Every milestone claimed. No manager, or one without milestones, has nothing to complete: false,
// where the manager itself counts an empty list as completed.
bool TriviaMilestonesCompleted(const FeatureMilestonesManager* milestones);
// The run's milestone points; 0 without a manager.
int32_t TriviaMilestonePoints(const FeatureMilestonesManager* milestones);
