#pragma once
#include <functional>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/hardware/INativeUtils.hpp"
#include "framework/support/IHelpshift.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/ads-notifications/RateAction.hpp"
#include "game/ads-notifications/RateTracker.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ConfirmationImagePopupController;

// The game's rate popup flow. Only the standard popup is opened: its confirm goes to the store
// (Accepted), its second button or its close postpones (Postponed_Cancel). Each choice runs once
// the popup has left the stack.
class RateUIFlowHelper : public Engyn::Object {
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;
  using FlowCallback = std::function<void(RateAction)>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RateUIFlowHelper>& d) {
    // Optional: the board's test containers bind no routine runner; the choices then run at once.
    d.Field(&RateUIFlowHelper::_coroutineRunner, Lanternfold::Dependency::OptionalDependency());
    d.Field(&RateUIFlowHelper::_helpshift, Lanternfold::Dependency::OptionalDependency());
    d.Field(&RateUIFlowHelper::_nativeUtils, Lanternfold::Dependency::OptionalDependency());
    d.Field(&RateUIFlowHelper::_rateTracker, Lanternfold::Dependency::OptionalDependency());
  }

  RateUIFlowHelper() = default;
  RateUIFlowHelper(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner,
                   std::shared_ptr<Lanternfold::Support::IHelpshift> helpshift,
                   std::shared_ptr<Lanternfold::Hardware::INativeUtils> nativeUtils,
                   std::shared_ptr<RateTracker> tracker)
      : _coroutineRunner(std::move(runner)),
        _helpshift(std::move(helpshift)),
        _nativeUtils(std::move(nativeUtils)),
        _rateTracker(std::move(tracker)) {}

  // The built-in popup template, loaded once.
  static Engyn::Ref<ConfirmationImagePopupController> PopupPrefab();

  // The standard popup pushed on the screen stack; none without the template or a stack.
  Engyn::Ref<UIViewController> ShowRatingFlow(FlowCallback onFlowDecisionCallback);

 private:
  void Prepare();
  void Finish(RateAction action);
  template <class T>
  Engyn::Ref<UIViewController> InstantiatePopup(std::function<void()> onConfirm,
                                                std::function<void()> onSecondConfirm);

  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  std::shared_ptr<Lanternfold::Support::IHelpshift> _helpshift;
  std::shared_ptr<Lanternfold::Hardware::INativeUtils> _nativeUtils;
  std::shared_ptr<RateTracker> _rateTracker;
  bool _initialized = false;
  std::function<void()> _onCancel, _onDislikeGame, _onEnjoyGame, _onGoRateStore, _onGoSupport;
  FlowCallback _onFlowDecisionCallback;
  Liveness _life;
};
