#pragma once

class TutorialStep;

// Hands data to a step before its trigger starts it.
class ITutorialInitializer {
 public:
  virtual ~ITutorialInitializer() = default;
  virtual void Initialize(TutorialStep& tutorialStep) = 0;
};
