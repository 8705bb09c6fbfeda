/*
 * Carries events between scripts, which know names and arguments, and code, which knows typed
 * records. A named event that passes the size checks is turned into a record by a parser and sent
 * through the action processor, whose first handler leads back here. That handler turns the record
 * into a name and arguments again and sends them to the named-event processor, where one adapter
 * per listener decides whether to call it. Records raised directly on the action processor take
 * the same second half of the path.
 */
#include "framework/script-events/ScriptEventProcessor.hpp"

#include <algorithm>
#include <utility>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/base/Log.hpp"
#include "framework/script-events/IScriptCondition.hpp"
#include "framework/script-events/IScriptEventParser.hpp"
#include "framework/script-events/IScriptEventSerializer.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::ScriptEvents {

namespace {

constexpr const char* kTag = "ScriptEvents";

using Attributes::Attr;
using Attributes::AttrPtr;
using Listener = Lifecycle::HandlerEntry<Lifecycle::Untyped, ScriptEvent, Lifecycle::Untyped>;

// Without recursion: arguments built in code are not bounded by the JSON reader.
bool DeeperThan(const ScriptArgs& args, int bound) {
  std::vector<std::pair<AttrPtr<Attr>, int>> open;
  // Only lists and dictionaries count as levels. A list holding a dictionary of plain values has
  // depth 2, and a plain value or missing arguments have depth 0.
  if (args && !args->IsValue()) open.emplace_back(args, 1);
  while (!open.empty()) {
    // Moved out before the pop, since the pushes below may reallocate the vector and would leave a
    // reference into it dangling.
    auto [node, depth] = std::move(open.back());
    open.pop_back();
    // With a bound of 512, containers nested 512 deep pass and the 513th level ends the walk at
    // once.
    if (depth > bound) return true;
    if (node->IsDic()) {
      for (const auto& [key, child] : *node->AsDic())
        if (child && !child->IsValue()) open.emplace_back(AttrPtr<Attr>(child), depth + 1);
    } else {
      for (const auto& child : *node->AsList())
        if (child && !child->IsValue()) open.emplace_back(AttrPtr<Attr>(child), depth + 1);
    }
  }
  return false;
}

// Compares pointers, not names: the same plug-in is added once, but two plug-ins with one name
// both stay. Null is ignored.
template <class P>
void AppendOnce(std::vector<std::shared_ptr<P>>& list, std::shared_ptr<P> plugin) {
  if (!plugin || std::find(list.begin(), list.end(), plugin) != list.end()) return;
  list.push_back(std::move(plugin));
}

}  // namespace

// A listener of one name (exact, case-sensitive).
class ScriptEventProcessor::EventHandlerWrapper final : public Listener {
 public:
  EventHandlerWrapper(std::string name, ScriptEventArgsHandler action)
      : _name(std::move(name)), _action(std::move(action)) {}
  void Handle(const Engyn::Object*, const ScriptEvent& ev, bool,
              const Lifecycle::ResultPtr<Engyn::Object>&) override {
    if (_action && ev.Name == _name) _action(ev.Arguments);
  }

 private:
  std::string _name;
  ScriptEventArgsHandler _action;
};

// A listener of the names its condition matches.
class ScriptEventProcessor::EventHandlerConditionWrapper final : public Listener {
 public:
  EventHandlerConditionWrapper(std::shared_ptr<IScriptCondition> condition, ScriptEventHandler action)
      : _condition(std::move(condition)), _action(std::move(action)) {
    // Needs a condition that is not null, which RegisterHandler checks first. A condition without
    // a sole name leaves the hash at 0, and that turns the quick test in Handle off.
    if (const std::string* name = _condition->SoleEventName()) _nameHash = ScriptEvent::HashOf(*name);
  }
  void Handle(const Engyn::Object*, const ScriptEvent& ev, bool,
              const Lifecycle::ResultPtr<Engyn::Object>&) override {
    // Every condition sees every event: a differing hash settles most of them without a call.
    if (_nameHash && ev.NameHash && ev.NameHash != _nameHash) return;
    // Equal hashes do not prove equal names, and the arguments may matter too, so the condition
    // has the last word.
    if (_action && _condition->Matches(ev.Name, ev.Arguments)) _action(ev.Name, ev.Arguments);
  }

 private:
  std::shared_ptr<IScriptCondition> _condition;
  ScriptEventHandler _action;
  std::size_t _nameHash = 0;
};

// A listener of every named event.
class ScriptEventProcessor::EventHandlerDefaultWrapper final : public Listener {
 public:
  explicit EventHandlerDefaultWrapper(ScriptEventHandler action) : _action(std::move(action)) {}
  void Handle(const Engyn::Object*, const ScriptEvent& ev, bool,
              const Lifecycle::ResultPtr<Engyn::Object>&) override {
    if (_action) _action(ev.Name, ev.Arguments);
  }

 private:
  ScriptEventHandler _action;
};

// Derived matching on the action processor lets one handler for Engyn::Object receive records of
// every type derived from it. The named-event processor carries plain ScriptEvent objects, so
// exact matching is enough there.
ScriptEventProcessor::ScriptEventProcessor()
    : _processor(std::make_shared<Lifecycle::EventProcessor<>>(true)),
      _scriptProcessor(std::make_shared<Lifecycle::EventProcessor<ScriptEvent>>(false)) {
  // The first registration: this processor sees every record before its typed handlers.
  _rootHandler = _processor->RegisterHandler<Engyn::Object>(
      Engyn::Action<const Engyn::Object&>::Bind(this, &ScriptEventProcessor::Handle));
}

ScriptEventProcessor::~ScriptEventProcessor() = default;

// The key is made from the caller's handler, not from the adapter around it, so that
// UnregisterHandler can find the entry again from the handler alone. An empty handler registers
// nothing and returns an empty subscription.
Engyn::Subscription ScriptEventProcessor::RegisterHandler(const std::string& name,
                                                          const ScriptEventArgsHandler& handler) {
  if (!handler) return {};
  return _scriptProcessor->DoRegisterHandler<ScriptEvent>(
      Lifecycle::EventKey::Of(handler), std::make_shared<EventHandlerWrapper>(name, handler));
}

Engyn::Subscription ScriptEventProcessor::RegisterHandler(const ScriptEventHandler& handler) {
  if (!handler) return {};
  return _scriptProcessor->DoRegisterHandler<ScriptEvent>(
      Lifecycle::EventKey::Of(handler), std::make_shared<EventHandlerDefaultWrapper>(handler));
}

Engyn::Subscription ScriptEventProcessor::RegisterHandler(std::shared_ptr<IScriptCondition> condition,
                                                          const ScriptEventHandler& handler) {
  if (!handler || !condition) return {};
  return _scriptProcessor->DoRegisterHandler<ScriptEvent>(
      Lifecycle::EventKey::Of(handler),
      std::make_shared<EventHandlerConditionWrapper>(std::move(condition), handler));
}

// The key holds no event name, so this call can't say which one is meant when a handler was
// registered for several.
bool ScriptEventProcessor::UnregisterHandler(const ScriptEventArgsHandler& handler) {
  return _scriptProcessor->DoUnregisterHandler<ScriptEvent>(Lifecycle::EventKey::Of(handler));
}

bool ScriptEventProcessor::UnregisterHandler(const ScriptEventHandler& handler) {
  return _scriptProcessor->DoUnregisterHandler<ScriptEvent>(Lifecycle::EventKey::Of(handler));
}

void ScriptEventProcessor::RegisterSerializer(std::shared_ptr<IScriptEventSerializer> serializer) {
  AppendOnce(_serializers, std::move(serializer));
}

void ScriptEventProcessor::RegisterParser(std::shared_ptr<IScriptEventParser> parser) {
  AppendOnce(_parsers, std::move(parser));
}

void ScriptEventProcessor::RegisterBridge(std::shared_ptr<IScriptEventsBridge> bridge) {
  if (!bridge || std::find(_bridges.begin(), _bridges.end(), bridge) != _bridges.end()) return;
  // Load runs before the bridge is listed, so a bridge whose Load throws is not kept and Dispose
  // will not reach it. A bridge already listed is not loaded again.
  bridge->Load(*this, _processor);
  _bridges.push_back(std::move(bridge));
}

// The entry point for events known by name. Both limits are checked before a parser or listener
// sees the data, and a refused event is logged and dropped without an exception.
void ScriptEventProcessor::Process(const std::string& name, ScriptArgs args) {
  if (name.size() > MaxNameLength) {
    Base::Log::e(kTag,
                 "Refused script event \"" + Engyn::LoggedText(name) + "\": name longer than 128 characters");
    return;
  }
  if (DeeperThan(args, MaxArgumentsDepth)) {
    Base::Log::e(kTag, "Refused script event \"" + Engyn::LoggedText(name) +
                           "\": arguments nested deeper than 512 levels");
    return;
  }
  // A parser may return null. The event then skips the typed handlers but still reaches the script
  // listeners under its name, with the arguments as given.
  if (std::shared_ptr<Engyn::Object> ev = Parse(name, args))
    _processor->Process(*ev);
  else
    Handle(name, args);
}

std::shared_ptr<Engyn::Object> ScriptEventProcessor::Parse(const std::string& name, const ScriptArgs& args) {
  IScriptEventParser* found = nullptr;
  // The loop runs to the end on purpose of order: the last parser registered under a name wins, so
  // a later one replaces an earlier one.
  for (const auto& parser : _parsers)
    if (parser->Name() == name) found = parser.get();
  if (found) return found->Parse(args);
  // A name without a parser becomes a ScriptEvent, which the root handler recognises and passes on
  // unchanged.
  return std::make_shared<ScriptEvent>(name, args);
}

void ScriptEventProcessor::Dispose() {
  // Dropped first, so records that bridges send through the action processor while closing no
  // longer reach script listeners by way of the root handler.
  _rootHandler.Reset();
  // A bridge disposed may not register more: the list is taken first.
  std::vector<std::shared_ptr<IScriptEventsBridge>> bridges = std::move(_bridges);
  _bridges.clear();
  for (const auto& bridge : bridges) bridge->Dispose();
  // The processors and plug-in lists go after the bridges, so a bridge's Dispose still finds them
  // in place.
  _scriptProcessor->Dispose();
  _processor->Dispose();
  _serializers.clear();
  _parsers.clear();
}

void ScriptEventProcessor::Handle(const Engyn::Object& ev) {
  // A ScriptEvent already has its name and arguments, so no serialiser is asked.
  if (const auto* named = dynamic_cast<const ScriptEvent*>(&ev)) {
    Handle(named->Name, named->Arguments);
    return;
  }
  // A serialiser may register another: walk a copy.
  const std::vector<std::shared_ptr<IScriptEventSerializer>> serializers = _serializers;
  for (const auto& serializer : serializers) {
    // Null means that the serialiser does not take this record. The first one to return arguments
    // wins, in registration order, unlike parsers, where the last wins. A serialiser for a record
    // without data must therefore still return something that is not null.
    if (ScriptArgs args = serializer->Serialize(ev)) {
      Handle(serializer->Name(), args);
      return;
    }
  }
  // A record no serialiser takes still goes out, with an empty name and null arguments, so
  // listeners of every event learn that something passed.
  Handle(std::string(), ScriptArgs());
}

void ScriptEventProcessor::Handle(const std::string& name, const ScriptArgs& args) {
  Base::Log::d(kTag, [&] { return "Script event " + Engyn::LoggedText(name); });
  // Builds a new event, whose constructor computes the name hash that condition listeners test
  // first.
  _scriptProcessor->Process(ScriptEvent(name, args));
}

}  // namespace Lanternfold::ScriptEvents
