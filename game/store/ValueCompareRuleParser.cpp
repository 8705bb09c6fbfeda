/*
 * Reads a rule's value and relation, turns the relation text into a plain function pointer and
 * passes both to CreateRule, where a derived parser builds its own rule.
 */
#include "game/store/ValueCompareRuleParser.hpp"

#include <array>
#include <utility>

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"

namespace {

bool Never(int64_t, int64_t) {
  return false;
}

// The first argument is the value being tested and the second the configured one, so ">" with 10
// holds for 11 but not for 10.
constexpr std::array<std::pair<std::string_view, CompareFunc>, 6> kCompareFuncs{{
    {">", [](int64_t a, int64_t b) { return a > b; }},
    {">=", [](int64_t a, int64_t b) { return a >= b; }},
    {"==", [](int64_t a, int64_t b) { return a == b; }},
    {"<=", [](int64_t a, int64_t b) { return a <= b; }},
    {"<", [](int64_t a, int64_t b) { return a < b; }},
    {"!=", [](int64_t a, int64_t b) { return a != b; }},
}};

}  // namespace

CompareFunc ValueCompareRuleParser::CompareFor(std::string_view relation) {
  for (const auto& [text, func] : kCompareFuncs)
    if (text == relation) return func;
  Lanternfold::Base::Log::e("ERROR: Offer with invalid comparison function. Value found: " +
                            std::string(relation));
  // An unknown relation still yields a callable function, so the rule is built and simply fails
  // each validation.
  return &Never;
}

std::shared_ptr<IRule> ValueCompareRuleParser::Parse(const Lanternfold::Attributes::AttrDic& attrRule) {
  const int64_t value = attrRule.GetValue("value")->ToLong();
  const std::string relation = attrRule.GetValue("relation")->ToString();
  return CreateRule(value, CompareFor(relation), attrRule);
}
