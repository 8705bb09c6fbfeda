/*
 * Declares the in-memory record of finished tutorials and checkpoints that the manager consults
 * through its interface and that a derived class can load and save.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/tutorial/ITutorialManagerModel.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// The framework's plain record: finished names without duplicates, one checkpoint per tutorial.
class TutorialManagerModel : public Engyn::Object, public ITutorialManagerModel {
 public:
  bool HasCompletedTutorial(const std::string& tutorialName) const override;
  void AddCompletedTutorial(const std::string& tutorialName) override;
  bool RemoveCompletedTutorial(const std::string& tutorialName) override;
  std::string GetTutorialCheckpoint(const std::string& tutorialName) const override;
  void SetTutorialCheckpoint(const std::string& tutorialName, const std::string& checkpoint) override;

 protected:
  // Protected so that a derived class can fill and write it directly; the order is that of
  // insertion.
  std::vector<std::string> _completedTutorials;
  std::map<std::string, std::string> _tutorialCheckpoints;
};

}  // namespace Lanternfold::Tutorial
