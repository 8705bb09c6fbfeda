/*
 * Joins both directions of a script event in one object: arguments to record and record to
 * arguments. The base handles the name, the type check and the boxing of the record, then hands
 * the typed work to two protected hooks. The derived template fills those hooks by delegating to
 * an attribute parser and an attribute serialiser, either of which may be absent.
 */
#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/attributes/IAttrObjSerializer.hpp"
#include "framework/script-events/IScriptEventConverter.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// Parser and serialiser of one record type T under one name.
template <class T>
class BaseScriptEventConverter : public Engyn::Object, public IScriptEventConverter {
 public:
  explicit BaseScriptEventConverter(std::string name) : _name(std::move(name)) {}

  Attributes::AttrPtr<Attributes::Attr> Serialize(const Engyn::Object& event) override {
    // A record that is not a T fails the cast and gives an empty pointer, so SerializeEvent only
    // sees its own type.
    const T* typed = dynamic_cast<const T*>(&event);
    return typed ? SerializeEvent(*typed) : Attributes::AttrPtr<Attributes::Attr>();
  }
  const std::string& Name() const override { return _name; }
  std::shared_ptr<Engyn::Object> Parse(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    return std::make_shared<T>(ParseEvent(data));
  }

 protected:
  virtual T ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) = 0;
  virtual Attributes::AttrPtr<Attributes::Attr> SerializeEvent(const T& event) = 0;

 private:
  std::string _name;
};

template <class T>
class ScriptEventConverter : public BaseScriptEventConverter<T> {
 public:
  ScriptEventConverter(std::string name, std::shared_ptr<Attributes::IAttrObjParser<T>> parser,
                       std::shared_ptr<Attributes::IAttrObjSerializer<T>> serializer)
      : BaseScriptEventConverter<T>(std::move(name)),
        _parser(std::move(parser)),
        _serializer(std::move(serializer)) {}

 protected:
  T ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    return _parser ? _parser->Parse(data) : T{};
  }
  Attributes::AttrPtr<Attributes::Attr> SerializeEvent(const T& event) override {
    // The invalid value marks a T that has no serialiser, while the empty pointer is the base's
    // answer to a foreign record.
    if (!_serializer) return Attributes::Attr::InvalidValue();
    return _serializer->Serialize(event);
  }

 private:
  std::shared_ptr<Attributes::IAttrObjParser<T>> _parser;
  std::shared_ptr<Attributes::IAttrObjSerializer<T>> _serializer;
};

}  // namespace Lanternfold::ScriptEvents
