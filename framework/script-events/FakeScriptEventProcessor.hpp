#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/lifecycle/IEventProcessor.hpp"
#include "framework/script-events/IScriptEventProcessor.hpp"
#include "framework/script-events/IScriptEventSerializer.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// For tests: the least script-event processor, also the typed event processor. Each typed
// event goes to the serialisers in registration order, and the first value is raised under
// that serialiser's name; every raised script event is recorded. Made with make_shared.
class FakeScriptEventProcessor : public Engyn::Object,
                                 public IScriptEventProcessor,
                                 public Lifecycle::IEventProcessor,
                                 public std::enable_shared_from_this<FakeScriptEventProcessor> {
 public:
  struct Raised {
    std::string Name;
    Attributes::AttrPtr<Attributes::Attr> Arguments;
  };

  // Loads the bridge with this object as both processors.
  void RegisterBridge(IScriptEventsBridge& bridge) {
    bridge.Load(*this, std::shared_ptr<Lifecycle::IEventProcessor>(
                           shared_from_this(), static_cast<Lifecycle::IEventProcessor*>(this)));
  }

  void RegisterSerializer(std::shared_ptr<IScriptEventSerializer> serializer) override {
    if (!serializer || std::find(_serializers.begin(), _serializers.end(), serializer) != _serializers.end())
      return;
    _serializers.push_back(std::move(serializer));
  }

  void Process(const std::string& name, Attributes::AttrPtr<Attributes::Attr> arguments) override {
    _raised.push_back({name, std::move(arguments)});
  }

  void Process(const Engyn::Object& event) override {
    ++_typedEvents;
    for (const auto& serializer : std::vector(_serializers)) {
      if (auto value = serializer->Serialize(event)) {
        Process(serializer->Name(), std::move(value));
        return;
      }
    }
  }

  const std::vector<std::shared_ptr<IScriptEventSerializer>>& Serializers() const { return _serializers; }
  const std::vector<Raised>& RaisedEvents() const { return _raised; }
  int TypedEvents() const { return _typedEvents; }
  void Clear() { _raised.clear(); }

 private:
  std::vector<std::shared_ptr<IScriptEventSerializer>> _serializers;
  std::vector<Raised> _raised;
  int _typedEvents = 0;
};

}  // namespace Lanternfold::ScriptEvents
