/*
 * Load registers a handler for AlertAction and the parser that makes such actions from script
 * arguments. Each action then shows a fresh clone of the prototype, and the pressed button's index
 * picks the nested action that goes back to the event processor.
 */
#include "framework/alert/AlertBridge.hpp"

#include <exception>
#include <utility>

#include "framework/alert/AlertActionParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/lifecycle/IEventProcessor.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"

namespace Lanternfold::Alert {

AlertBridge::AlertBridge(std::shared_ptr<IAlertView> prototype) : _prototype(std::move(prototype)) {}

AlertBridge::~AlertBridge() = default;

void AlertBridge::Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
                       const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) {
  _processor = processor;
  // Without a processor no handler is registered, but the parser still is.
  if (processor)
    _handler = processor->RegisterHandler<AlertAction>(
        Engyn::Action<const AlertAction&>::Bind(this, &AlertBridge::OnAlertAction));
  scriptProcessor.RegisterParser(std::make_shared<AlertActionParser>(scriptProcessor));
}

void AlertBridge::Dispose() {
  // Stops new alerts; one already on screen keeps its own callback.
  _handler.Reset();
}

void AlertBridge::OnAlertAction(const AlertAction& action) {
  if (action.Refused || !_prototype) return;
  std::shared_ptr<IAlertView> alert = _prototype->Clone();
  alert->SetTitle(action.Title);
  alert->SetMessage(action.Message);
  alert->SetButtons(action.Buttons);
  alert->SetSignature(action.Signature);
  alert->SetInput(action.Input);
  std::weak_ptr<Lifecycle::IEventProcessor<>> processor = _processor;
  // The alert keeps itself until its press: the callback holds it and lets it go after.
  auto keep = std::make_shared<std::shared_ptr<IAlertView>>(alert);
  try {
    alert->Show([keep, processor, actions = action.Actions](int32_t index) {
      // Moving the pointer out breaks the cycle of alert, callback and alert, while the local copy
      // keeps the alert alive until Dispose below.
      std::shared_ptr<IAlertView> shown = std::move(*keep);
      // A button may have no action: an index past the list or a null entry just closes the alert.
      if (index >= 0 && static_cast<size_t>(index) < actions.size() && actions[static_cast<size_t>(index)]) {
        if (auto p = processor.lock()) p->Process(*actions[static_cast<size_t>(index)]);
      }
      if (shown) shown->Dispose();
    });
  } catch (const std::exception& e) {
    // The arguments come from outside (an in-game alert refuses no buttons): logged, not thrown
    // into the script that posted them.
    keep->reset();
    alert->Dispose();
    Base::Log::x(e);
  }
}

}  // namespace Lanternfold::Alert
