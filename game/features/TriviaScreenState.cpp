/*
 * Chooses the trivia screen's state from a set of facts by testing them in a fixed order, with
 * helpers that accept a missing milestones manager.
 */
#include "game/features/TriviaScreenState.hpp"

#include "game/features/FeatureMilestonesManager.hpp"

TriviaScreenState GetTriviaScreenState(const TriviaScreenFacts& facts) {
  if (facts.InPreview) return TriviaScreenState::Preview;
  // Tested before completion: with one ticket left and every milestone claimed, the state is still
  // Spin.
  if (facts.Tickets > 0) return TriviaScreenState::Spin;
  if (TriviaMilestonesCompleted(facts.Milestones)) return TriviaScreenState::Completed;
  return TriviaScreenState::NoSpin;
}

bool TriviaMilestonesCompleted(const FeatureMilestonesManager* milestones) {
  return milestones && !milestones->Milestones().empty() && milestones->IsCompleted();
}

int32_t TriviaMilestonePoints(const FeatureMilestonesManager* milestones) {
  return milestones ? milestones->MilestonePoints() : 0;
}
