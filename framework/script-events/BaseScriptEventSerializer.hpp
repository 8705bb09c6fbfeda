#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "framework/script-events/IScriptEventSerializer.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// The serialiser of one record type T, named by the script event it raises. Any other record
// gives none, so a serialiser never throws on a foreign record.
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

// A serialiser over an attribute serialiser of T; an empty value without one.
template <class T>
class ScriptEventSerializer : public BaseScriptEventSerializer<T> {
 public:
  ScriptEventSerializer(std::string name, std::shared_ptr<Attributes::IAttrObjSerializer<T>> serializer)
      : BaseScriptEventSerializer<T>(std::move(name)), _serializer(std::move(serializer)) {}

 protected:
  Attributes::AttrPtr<Attributes::Attr> SerializeEvent(const T& event) override {
    if (!_serializer) return Attributes::Attr::InvalidValue();
    return _serializer->Serialize(event);
  }

 private:
  std::shared_ptr<Attributes::IAttrObjSerializer<T>> _serializer;
};

}  // namespace Lanternfold::ScriptEvents
