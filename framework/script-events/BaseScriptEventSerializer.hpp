#pragma once
#include <string>
#include <utility>

#include "framework/script-events/IScriptEventSerializer.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// The serialiser of one event type T, named by the script event it raises.
template <class T>
class BaseScriptEventSerializer : public Engyn::Object, public IScriptEventSerializer {
 public:
  explicit BaseScriptEventSerializer(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const override { return _name; }

  Attributes::AttrPtr<Attributes::Attr> Serialize(const Engyn::Object& event) override {
    const T* typed = dynamic_cast<const T*>(&event);
    return typed ? SerializeEvent(*typed) : Attributes::AttrPtr<Attributes::Attr>();
  }

 protected:
  virtual Attributes::AttrPtr<Attributes::Attr> SerializeEvent(const T& event) = 0;

 private:
  std::string _name;
};

}  // namespace Lanternfold::ScriptEvents
