#pragma once
#include <memory>
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Turns three moments of every view controller woken after it was made (awake, state change,
// instantiation) into typed events for the processor given at load, and so into named script
// events.
class GUIControlBridge : public Engyn::Object, public ScriptEvents::IScriptEventsBridge {
 public:
  GUIControlBridge();
  ~GUIControlBridge() override;

  // Keeps the typed processor and registers the three serialisers in order.
  void Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) override;
  // Stops listening to the class-level awake event and to every controller.
  void Dispose() override;

  void OnViewControllerAwake(UIViewController& ctrl);
  void OnViewControllerStateChange(UIViewController& ctrl, UIViewController::ViewState state);
  void OnViewControllerInstantiate(UIViewController& ctrl, const Engyn::Ref<Engyn::SceneObject>& object);

  // Controllers listened to (tests).
  size_t ListenedControllers() const { return _controllers.size(); }

 private:
  struct Listened {
    Engyn::WeakRef<UIViewController> Controller;
    Engyn::Subscription ViewEvent;
    Engyn::Subscription InstantiateEvent;
  };

  std::weak_ptr<Lifecycle::IEventProcessor<>> _processor;
  Engyn::Subscription _awake;
  std::vector<Listened> _controllers;
};

}  // namespace Lanternfold::GUIControl
