#pragma once
#include <memory>

#include "framework/alert/AlertAction.hpp"
#include "framework/alert/IAlertView.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Alert {

// Lets scripts show alerts ("action.alert"): a clone of the prototype shows the action's texts,
// and the pressed button's action, when there is one, goes to the typed event processor.
class AlertBridge : public Engyn::Object, public ScriptEvents::IScriptEventsBridge {
 public:
  explicit AlertBridge(std::shared_ptr<IAlertView> prototype);
  ~AlertBridge() override;

  void Load(ScriptEvents::IScriptEventProcessor& scriptProcessor,
            const std::shared_ptr<Lifecycle::IEventProcessor<>>& processor) override;
  void Dispose() override;

  void OnAlertAction(const AlertAction& action);

 private:
  std::shared_ptr<IAlertView> _prototype;
  std::weak_ptr<Lifecycle::IEventProcessor<>> _processor;
  Engyn::Subscription _handler;
};

}  // namespace Lanternfold::Alert
