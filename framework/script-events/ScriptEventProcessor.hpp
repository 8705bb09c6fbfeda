#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/lifecycle/EventProcessor.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/script-events/ScriptEvent.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// The script-event bus over two typed processors: the action processor (derived matching),
// which carries typed records and calls this processor first for each, and the named-event
// processor (exact matching), which holds one adapter per listener.
//
// Names and arguments come from data (scripts, server names): a name longer than MaxNameLength
// or arguments nested deeper than MaxArgumentsDepth are refused with one log line.
class ScriptEventProcessor : public Engyn::Object, public IScriptEventProcessor {
 public:
  static constexpr size_t MaxNameLength = 128;
  static constexpr int MaxArgumentsDepth = 512;

  ScriptEventProcessor();
  ~ScriptEventProcessor() override;
  ScriptEventProcessor(const ScriptEventProcessor&) = delete;
  ScriptEventProcessor& operator=(const ScriptEventProcessor&) = delete;

  Engyn::Subscription RegisterHandler(const std::string& name,
                                      const ScriptEventArgsHandler& handler) override;
  Engyn::Subscription RegisterHandler(const ScriptEventHandler& handler) override;
  Engyn::Subscription RegisterHandler(std::shared_ptr<IScriptCondition> condition,
                                      const ScriptEventHandler& handler) override;
  bool UnregisterHandler(const ScriptEventArgsHandler& handler) override;
  bool UnregisterHandler(const ScriptEventHandler& handler) override;
  void RegisterSerializer(std::shared_ptr<IScriptEventSerializer> serializer) override;
  void RegisterParser(std::shared_ptr<IScriptEventParser> parser) override;
  void RegisterBridge(std::shared_ptr<IScriptEventsBridge> bridge) override;
  void Process(const std::string& name, ScriptArgs args) override;
  std::shared_ptr<Engyn::Object> Parse(const std::string& name, const ScriptArgs& args) override;
  // Unregisters itself, disposes the bridges and both processors, and forgets its plug-ins.
  void Dispose() override;
  // The root-type handler of the action processor: every record that passes there.
  void Handle(const Engyn::Object& ev);

  const std::shared_ptr<Lifecycle::EventProcessor<>>& ActionProcessor() const { return _processor; }
  const std::vector<std::shared_ptr<IScriptEventSerializer>>& Serializers() const { return _serializers; }

 private:
  class EventHandlerWrapper;
  class EventHandlerConditionWrapper;
  class EventHandlerDefaultWrapper;

  void Handle(const std::string& name, const ScriptArgs& args);

  std::shared_ptr<Lifecycle::EventProcessor<>> _processor;
  std::shared_ptr<Lifecycle::EventProcessor<ScriptEvent>> _scriptProcessor;
  std::vector<std::shared_ptr<IScriptEventParser>> _parsers;
  std::vector<std::shared_ptr<IScriptEventSerializer>> _serializers;
  std::vector<std::shared_ptr<IScriptEventsBridge>> _bridges;
  Engyn::Subscription _rootHandler;
};

}  // namespace Lanternfold::ScriptEvents
