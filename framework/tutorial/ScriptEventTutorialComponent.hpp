#pragma once
#include <memory>
#include <string>

#include "framework/script-events/IScriptCondition.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/tutorial/ITutorialComponent.hpp"
#include "framework/tutorial/TutorialComponentAttribute.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Completes on the script event named `_triggerId`, and stays completed for the rest of the
// process: a tutorial that waits on it again triggers at once.
class ScriptEventTutorialComponent : public Engyn::Object,
                                     public virtual ITutorialComponent,
                                     public ScriptEvents::IScriptCondition,
                                     public std::enable_shared_from_this<ScriptEventTutorialComponent> {
 public:
  static constexpr TutorialTriggerAttribute Trigger{
      {"Script Event Trigger", "Triggers when script event has occured"}};

  bool Matches(const std::string& name, const Attributes::AttrPtr<Attributes::Attr>& arguments) override;
  void Start() override;
  bool Completed() const override { return _completed; }
  void Reset() override;
  // Set for tests; otherwise resolved at the first start.
  void SetProcessor(std::shared_ptr<ScriptEvents::IScriptEventProcessor> processor) {
    _processor = std::move(processor);
  }

  std::string _triggerId = "new_trigger_id";

 private:
  void OnEvent(const std::string& name, const ScriptEvents::ScriptArgs& args);
  bool _completed = false;
  // Weak: the processor holds this component while it is registered.
  std::weak_ptr<ScriptEvents::IScriptEventProcessor> _processor;
  Engyn::Subscription _registration;
};

}  // namespace Lanternfold::Tutorial
