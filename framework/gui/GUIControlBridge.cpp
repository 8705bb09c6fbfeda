/*
 * Forwards what view controllers do as typed events. The constructor subscribes to the class-level
 * awake event, and each controller that wakes then gets two subscriptions of its own, kept in a
 * list beside a weak reference to it. Load supplies the processor and registers the serializers;
 * before that, or once the processor is gone, controllers are still tracked but nothing is
 * forwarded. Dispose ends the awake subscription and empties the list.
 */
#include "framework/gui/GUIControlBridge.hpp"

#include <algorithm>

#include "framework/gui/UIViewControllerEventSerializers.hpp"
#include "framework/gui/UIViewControllerScriptEvents.hpp"
#include "framework/lifecycle/IEventProcessor.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"

namespace Lanternfold::GUIControl {

GUIControlBridge::GUIControlBridge() {
  _awake = UIViewController::AwakeEvent().Subscribe(
      Engyn::Action<UIViewController&>::Bind(this, &GUIControlBridge::OnViewControllerAwake));
}

GUIControlBridge::~GUIControlBridge() {
  Dispose();
}

void GUIControlBridge::Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
                            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) {
  // Held weakly, so the bridge does not keep the processor alive; each handler locks it for the
  // length of one call.
  _processor = processor;
  scriptProcessor.RegisterSerializer(std::make_shared<UIViewControllerAwakeEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<UIViewControllerStateChangeEventSerializer>());
  scriptProcessor.RegisterSerializer(std::make_shared<UIViewControllerInstantiateEventSerializer>());
}

void GUIControlBridge::Dispose() {
  // Controllers outlive the bridge: every handler it left on them would call into freed memory.
  _awake.Reset();
  _controllers.clear();
}

void GUIControlBridge::OnViewControllerAwake(UIViewController& ctrl) {
  // Entries of destroyed controllers are swept only when another controller wakes, so until then
  // the list and its size can still include them.
  std::erase_if(_controllers, [](const Listened& l) { return !l.Controller; });
  Listened listened;
  listened.Controller = Engyn::Ref<UIViewController>(&ctrl);
  listened.ViewEvent =
      ctrl.ViewEvent.Subscribe(Engyn::Action<UIViewController&, UIViewController::ViewState>::Bind(
          this, &GUIControlBridge::OnViewControllerStateChange));
  listened.InstantiateEvent = ctrl.InstantiateEvent.Subscribe(
      Engyn::Action<UIViewController&, const Engyn::Ref<Engyn::SceneObject>&>::Bind(
          this, &GUIControlBridge::OnViewControllerInstantiate));
  // The entry owns both subscriptions, so erasing it from the list is what ends them.
  _controllers.push_back(std::move(listened));
  // Listening starts before the awake event goes out, so a state change or instantiation caused
  // while it is processed is forwarded too.
  if (auto processor = _processor.lock()) {
    UIViewControllerAwakeEvent event;
    event.Controller = Engyn::Ref<UIViewController>(&ctrl);
    processor->Process(event);
  }
}

void GUIControlBridge::OnViewControllerStateChange(UIViewController& ctrl,
                                                   UIViewController::ViewState state) {
  if (auto processor = _processor.lock()) {
    UIViewControllerStateChangeEvent event;
    event.Controller = Engyn::Ref<UIViewController>(&ctrl);
    event.State = state;
    processor->Process(event);
  }
}

void GUIControlBridge::OnViewControllerInstantiate(UIViewController& ctrl,
                                                   const Engyn::Ref<Engyn::SceneObject>& object) {
  if (auto processor = _processor.lock()) {
    UIViewControllerInstantiateEvent event;
    event.Controller = Engyn::Ref<UIViewController>(&ctrl);
    event.Object = object;
    processor->Process(event);
  }
}

}  // namespace Lanternfold::GUIControl
