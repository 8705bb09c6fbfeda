#pragma once
#include <memory>
#include <string>

#include "framework/tutorial/EventTrackerTutorialObserver.hpp"
#include "framework/tutorial/ITutorialObserver.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {
class UIStackController;
}

// The framework's funnel tracker with the game's funnel data, silent on a reset.
class FHEventTrackerTutorialObserver : public Lanternfold::Tutorial::EventTrackerTutorialObserver {
 public:
  FHEventTrackerTutorialObserver();
  void OnReset(Lanternfold::Tutorial::ITutorial* tutorial) override;
};

// Keeps the animal list from scrolling while the rescue introduction's second message shows.
class AnimalCollectionTutorialObserver : public Engyn::Object,
                                         public Lanternfold::Tutorial::ITutorialObserver {
 public:
  static constexpr const char* kTutorial = "animal_collection_intro";
  static constexpr const char* kStep = "2_ANIMAL_COLLECTION_2ND_MESSAGE";

  void OnStepStarted(Lanternfold::Tutorial::ITutorial* tutorial,
                     Lanternfold::Tutorial::ITutorialStep* step) override;
  void OnStepCompleted(Lanternfold::Tutorial::ITutorial* tutorial,
                       Lanternfold::Tutorial::ITutorialStep* step) override;
  void OnCheckpointReached(Lanternfold::Tutorial::ITutorial*, const std::string&) override {}
  void OnTriggered(Lanternfold::Tutorial::ITutorial* tutorial) override;
  void OnCompleted(Lanternfold::Tutorial::ITutorial*) override {}
  void OnReset(Lanternfold::Tutorial::ITutorial*) override {}

 private:
  static bool Watched(Lanternfold::Tutorial::ITutorial* tutorial, Lanternfold::Tutorial::ITutorialStep* step);
  // Weak: the tutorial manager holds this observer and the stack holds the manager.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};

// Tells the stacked rescue popup that the rescue-completion tutorial starts a step or ends.
class AnimalCompleteTutorialObserver : public Engyn::Object, public Lanternfold::Tutorial::ITutorialObserver {
 public:
  static constexpr const char* kNoPopup = "Trying to start level but the map view doesn't exist";

  void OnStepStarted(Lanternfold::Tutorial::ITutorial* tutorial,
                     Lanternfold::Tutorial::ITutorialStep* step) override;
  void OnStepCompleted(Lanternfold::Tutorial::ITutorial*, Lanternfold::Tutorial::ITutorialStep*) override {}
  void OnCheckpointReached(Lanternfold::Tutorial::ITutorial*, const std::string&) override {}
  void OnTriggered(Lanternfold::Tutorial::ITutorial*) override {}
  void OnCompleted(Lanternfold::Tutorial::ITutorial* tutorial) override;
  void OnReset(Lanternfold::Tutorial::ITutorial*) override {}
};
