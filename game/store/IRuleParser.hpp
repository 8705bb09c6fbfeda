#pragma once
#include <memory>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/store/IRule.hpp"

// Reads the parameters of the rules of one configuration key.
class IRuleParser {
 public:
  virtual ~IRuleParser() = default;
  virtual std::string_view Key() const = 0;
  virtual std::shared_ptr<IRule> Parse(const Lanternfold::Attributes::AttrDic& attrRule) = 0;
};
