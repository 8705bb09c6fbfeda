#pragma once
#include <string>
#include <utility>

#include "framework/script-events/IScriptCondition.hpp"
#include "framework/utils/StringUtils.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// Matches the events whose name fits the pattern ("?" one character, "*" a run, any case). A
// typed action reaches the listeners without a name and never matches.
class NameCondition : public Engyn::Object, public IScriptCondition {
 public:
  explicit NameCondition(std::string pattern) : _pattern(std::move(pattern)) {}
  bool Matches(const std::string& name, const Attributes::AttrPtr<Attributes::Attr>&) override {
    return !name.empty() && Utils::StringUtils::GlobMatch(_pattern, name);
  }
  std::string ToString() const override { return "[NameCondition:" + _pattern + "]"; }

 private:
  std::string _pattern;
};

}  // namespace Lanternfold::ScriptEvents
