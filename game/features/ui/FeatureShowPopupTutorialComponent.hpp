/*
 * Shows the feature's tutorial popup as one step of a tutorial. Start fetches the tutorial model,
 * begins to watch the screen stack, starts a routine that opens the popup one step later, and
 * writes the shown mark to storage. The step completes when a stack change finds the popup on top.
 * The mark is the same pair of ids that FeatureActiveTutorialComponent compares.
 */
#pragma once
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/features/FeatureStorageManager.hpp"
#include "game/features/FeatureTutorialComponent.hpp"
#include "game/features/ui/FeatureTutorialController.hpp"
#include "game/tutorials/ITutorialComponent.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

// A tutorial step that shows feature T's tutorial popup a step after it starts and marks the
// current occurrence's tutorial as shown at once; complete once the popup is on top.
template <class T>
class FeatureShowPopupTutorialComponent : public Engyn::Object, public ITutorialComponent {
 public:
  using UIStackController = Lanternfold::GUIControl::UIStackController;
  using UIViewController = Lanternfold::GUIControl::UIViewController;

  ~FeatureShowPopupTutorialComponent() override { _life.Revoke(); }

  void Start() override {
    // The tutorial framework makes its components by type, out of the container's reach.
    using Lanternfold::Dependency::Services;
    if (auto tutorial = Services::Find<FeatureTutorialComponent<T>>())
      _featureTutorialModel = tutorial->FeatureTutorialModel();
    // Subscribed before the routine is started, so the change that brings the popup to the top is
    // not missed.
    if (auto stack = Services::Find<UIStackController>()) {
      _stackController = Engyn::Ref<UIStackController>(stack);
      _stackChanged = stack->ActionEvent.Subscribe(
          [this](UIViewController&, UIStackController::ActionType, int) { OnScreenChange(); });
    }
    // The guard ties the routine to this object: if the step is destroyed before the popup opens,
    // the routine goes no further.
    if (auto runner = Services::Find<Lanternfold::Utils::ICoroutineRunner>())
      runner->StartCoroutine(WhileAlive(_life.Guard(), ShowPopup(_featureTutorialModel)));
    if (auto storage = Services::Find<FeatureStorageManager<T>>())
      storage->LastTutorialHashId = storage->LastScheduleHashId;
  }
  bool Completed() const override { return _completed; }
  void SetCompleted(bool completed) override { _completed = completed; }
  void Reset() override { _stackChanged = {}; }

  const Liveness& Life() const { return _life; }

 private:
  // Static, with the model taken by value: the coroutine frame keeps its own pointer and uses
  // nothing of the component after the yield.
  static Engyn::Routine ShowPopup(std::shared_ptr<FeatureTutorialModel> model) {
    co_yield nullptr;
    FeatureTutorialController::SpawnPopup(std::move(model));
  }
  // Only ever sets the flag, so covering or closing the popup later does not undo the step.
  void OnScreenChange() {
    if (_stackController && _stackController->template IsTop<FeatureTutorialController>()) _completed = true;
  }

  std::shared_ptr<FeatureTutorialModel> _featureTutorialModel;
  Engyn::Ref<UIStackController> _stackController;
  Engyn::Subscription _stackChanged;
  bool _completed = false;
  Liveness _life;
};
