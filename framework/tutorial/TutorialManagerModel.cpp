/*
 * Keeps progress in memory through linear searches of the finished names and a map of checkpoints.
 */
#include "framework/tutorial/TutorialManagerModel.hpp"

#include <algorithm>

namespace Lanternfold::Tutorial {

bool TutorialManagerModel::HasCompletedTutorial(const std::string& tutorialName) const {
  return std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialName) !=
         _completedTutorials.end();
}

void TutorialManagerModel::AddCompletedTutorial(const std::string& tutorialName) {
  // Finishing a repeatable tutorial again leaves its name at its first position.
  if (!HasCompletedTutorial(tutorialName)) _completedTutorials.push_back(tutorialName);
}

bool TutorialManagerModel::RemoveCompletedTutorial(const std::string& tutorialName) {
  auto it = std::find(_completedTutorials.begin(), _completedTutorials.end(), tutorialName);
  // False tells the caller that the name was not recorded and nothing changed.
  if (it == _completedTutorials.end()) return false;
  _completedTutorials.erase(it);
  return true;
}

std::string TutorialManagerModel::GetTutorialCheckpoint(const std::string& tutorialName) const {
  // Uses find because operator[] would insert an entry for an unknown name; an empty result means
  // no checkpoint.
  auto it = _tutorialCheckpoints.find(tutorialName);
  return it == _tutorialCheckpoints.end() ? std::string() : it->second;
}

void TutorialManagerModel::SetTutorialCheckpoint(const std::string& tutorialName,
                                                 const std::string& checkpoint) {
  // Overwrites the earlier checkpoint, so the latest one counts.
  _tutorialCheckpoints[tutorialName] = checkpoint;
}

}  // namespace Lanternfold::Tutorial
