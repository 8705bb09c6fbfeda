/*
 * Answers a tutorial condition by watching the screen stack. Start looks up the feature's services
 * and subscribes to stack changes; each change runs OnScreenChange, which works the answer out
 * again and stores it for Completed. The answer rests on two ids in the feature's storage, and
 * FeatureShowPopupTutorialComponent makes them equal when it starts, which turns this condition
 * off for the same occurrence.
 */
#pragma once
#include <memory>
#include <string>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/ui/FeatureSagaMapIconComponent.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Ref.hpp"

// A tutorial condition: met when the map is on top showing feature T's button while its schedule
// runs and this occurrence's tutorial has not been shown. A screen change that finds any of that
// missing leaves the answer as it was.
template <class T>
class FeatureActiveTutorialComponent : public Engyn::Object, public ITutorialComponent {
 public:
  using UIStackController = Lanternfold::GUIControl::UIStackController;
  using UIViewController = Lanternfold::GUIControl::UIViewController;

  static std::string NotInstalledText() {
    return "Error: " + std::string(Engyn::TypeOf<T>().Name()) +
           " feature not installed and a tutorial component is still looking for it";
  }

  void Start() override {
    // The tutorial framework makes its components by type, out of the container's reach.
    using Lanternfold::Dependency::Services;
    _feature = Services::Find<Feature<T>>();
    _scheduleManager = Services::Find<FeatureScheduleManager<T>>();
    _sagaMapIcon = Services::Find<FeatureSagaMapIconComponent<T>>();
    _storage = Services::Find<FeatureStorageManager<T>>();
    auto stack = Services::Find<UIStackController>();
    // OnScreenChange uses these two without a null check. That holds because the subscription
    // which calls it is made only after this return has been passed; the map icon and the storage
    // may be missing here.
    if (!_feature || !_scheduleManager) {
      Lanternfold::Base::Log::e(NotInstalledText());
      return;
    }
    if (!stack) return;
    _stackController = Engyn::Ref<UIStackController>(stack);
    _stackChanged = stack->ActionEvent.Subscribe(
        [this](UIViewController&, UIStackController::ActionType, int) { OnScreenChange(); });
  }
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  // Ends the watching only: the stored answer stays until SetCompleted or a later screen change
  // after a new Start.
  void Reset() override { _stackChanged = {}; }

 private:
  void OnScreenChange() {
    if (!_stackController) return;
    auto top = _stackController->Top();
    // Null for an empty stack, for an entry without a controller and for a top screen that is not
    // the map.
    auto* map = top && top->Controller ? dynamic_cast<MapViewController*>(top->Controller.Get()) : nullptr;
    if (!map || !_feature->IsActive() || !_feature->IsUnlocked() || !_scheduleManager->IsScheduleRunning())
      return;
    if (!map->HasFeatureIcon(_sagaMapIcon) || !_storage) return;
    // With 7 stored for the tutorial and 8 for the schedule the condition is met; once both are 8
    // it is not. An answer that was true can therefore go back to false here.
    _completed = _storage->LastTutorialHashId != _storage->LastScheduleHashId;
  }

  std::shared_ptr<Feature<T>> _feature;
  std::shared_ptr<FeatureScheduleManager<T>> _scheduleManager;
  std::shared_ptr<FeatureSagaMapIconComponent<T>> _sagaMapIcon;
  std::shared_ptr<FeatureStorageManager<T>> _storage;
  Engyn::Ref<UIStackController> _stackController;
  Engyn::Subscription _stackChanged;
  bool _completed = false;
};
