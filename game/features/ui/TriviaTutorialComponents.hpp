#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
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

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TriviaActiveTutorialComponent>& d);

  TriviaActiveTutorialComponent() = default;
  // The test seam: the services given rather than injected at Start.
  explicit TriviaActiveTutorialComponent(Services services)
      : _trivia(std::move(services.Trivia)),
        _scheduleManager(std::move(services.ScheduleManager)),
        _storage(std::move(services.Storage)),
        _stack(std::move(services.Stack)),
        _given(true) {}

  void Start() override;
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  // Stops waiting for the side buttons (also once met, and when the component goes).
  void Reset() override { _sideButtonsReady.Reset(); }
  void CheckTutorialStart();

 private:
  std::shared_ptr<::Feature<TriviaFeature>> _trivia;
  std::shared_ptr<FeatureScheduleManager<TriviaFeature>> _scheduleManager;
  std::shared_ptr<FeatureStorageManager<TriviaFeature>> _storage;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  bool _given = false;
  bool _completed = false;
  Engyn::Subscription _sideButtonsReady;
};

class TriviaShowPopupTutorialComponent : public FeatureShowPopupTutorialComponent<TriviaFeature> {};
