#pragma once
#include <memory>
#include <string>

#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/TriviaFeature.hpp"
#include "game/features/ui/FeatureShowPopupTutorialComponent.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::GUIControl {
class UIStackController;
}

// The trivia tutorial's condition: checked once the title's side buttons are ready, met while
// the event runs, unlocked, and its tutorial has not been shown for this schedule.
class TriviaActiveTutorialComponent : public Engyn::Object, public ITutorialComponent {
 public:
  static constexpr const char* kNotInstalledText =
      "Error: TriviaFeature feature not installed and a tutorial component is still looking for it";

  struct Services {
    std::shared_ptr<::Feature<TriviaFeature>> Trivia;
    std::shared_ptr<FeatureScheduleManager<TriviaFeature>> ScheduleManager;
    std::shared_ptr<FeatureStorageManager<TriviaFeature>> Storage;
    std::shared_ptr<Lanternfold::GUIControl::UIStackController> Stack;
  };

  TriviaActiveTutorialComponent() = default;
  // The test seam: the services given rather than found at Start.
  explicit TriviaActiveTutorialComponent(Services services) : _services(std::move(services)), _given(true) {}

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  // Stops waiting for the side buttons (also once met, and when the component goes).
  void Reset() override { _sideButtonsReady.Reset(); }
  void CheckTutorialStart();

 private:
  bool TitleButtonsReady() const;

  Services _services;
  bool _given = false;
  bool _completed = false;
  Engyn::Subscription _sideButtonsReady;
};

class TriviaShowPopupTutorialComponent : public FeatureShowPopupTutorialComponent<TriviaFeature> {};
