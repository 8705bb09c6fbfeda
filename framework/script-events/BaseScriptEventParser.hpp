#pragma once
#include <memory>
#include <string>
#include <utility>

#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/script-events/IScriptEventParser.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// The parser of one record type T (an Engyn::Object): always gives the record ParseEvent built.
template <class T>
class BaseScriptEventParser : public Engyn::Object, public IScriptEventParser {
 public:
  explicit BaseScriptEventParser(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const override { return _name; }
  std::shared_ptr<Engyn::Object> Parse(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    return std::make_shared<T>(ParseEvent(data));
  }

 protected:
  virtual T ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) = 0;

 private:
  std::string _name;
};

// A parser over an attribute parser of T; the empty T without one.
template <class T>
class ScriptEventParser : public BaseScriptEventParser<T> {
 public:
  ScriptEventParser(std::string name, std::shared_ptr<Attributes::IAttrObjParser<T>> parser)
      : BaseScriptEventParser<T>(std::move(name)), _parser(std::move(parser)) {}

 protected:
  T ParseEvent(const Attributes::AttrPtr<Attributes::Attr>& data) override {
    return _parser ? _parser->Parse(data) : T{};
  }

 private:
  std::shared_ptr<Attributes::IAttrObjParser<T>> _parser;
};

}  // namespace Lanternfold::ScriptEvents
