/*
 * Converts one configuration node to a bool, a 64-bit integer or a string, or gives the caller's
 * default. Each reader switches on the kind that KindOf reports and converts only the kinds it
 * lists. Leaving the switch by break means a wrong kind, which is logged before the default is
 * returned.
 */
#include "game/ads-notifications/AdsGlobals.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"

using Lanternfold::Attributes::AttrValueType;

namespace AdsGlobals {

namespace {

// The value's kind; EMPTY for a missing key.
AttrValueType KindOf(const Node& node, bool& isValue) {
  // A list or dictionary also comes back as EMPTY, so this flag is what tells it from a missing
  // node.
  isValue = !node || node->IsValue();
  if (!node || !node->IsValue()) return AttrValueType::EMPTY;
  return node->AsValue()->AttrValueType();
}

void LogWrongKind(std::string_view table, std::string_view key, std::string_view kind) {
  Lanternfold::Base::Log::e(Lanternfold::Utils::Format(kWrongKindLog, table, key, kind));
}

}  // namespace

bool Bool(const Node& node, std::string_view table, std::string_view key, bool fallback) {
  bool isValue = true;
  switch (KindOf(node, isValue)) {
    case AttrValueType::BOOL:
    case AttrValueType::INT:
    // Whole numbers count as switches too, but a text such as "true" does not.
    case AttrValueType::LONG:
      return node->AsValue()->ToBool();
    case AttrValueType::EMPTY:
      if (isValue) return fallback;
      break;
    default:
      break;
  }
  LogWrongKind(table, key, "switch");
  return fallback;
}

int64_t Long(const Node& node, std::string_view table, std::string_view key, int64_t fallback) {
  bool isValue = true;
  switch (KindOf(node, isValue)) {
    case AttrValueType::INT:
    // Floating-point kinds are refused rather than rounded: 1.5 gives the fallback and a log line,
    // as does the text "5".
    case AttrValueType::LONG:
      return node->AsValue()->ToLong();
    case AttrValueType::EMPTY:
      if (isValue) return fallback;
      break;
    default:
      break;
  }
  LogWrongKind(table, key, "whole number");
  return fallback;
}

std::string Text(const Node& node, std::string_view table, std::string_view key,
                 const std::string& fallback) {
  bool isValue = true;
  switch (KindOf(node, isValue)) {
    case AttrValueType::STRING:
      // Numbers are not turned into text, so 5 gives the fallback.
      return node->AsValue()->ToString();
    case AttrValueType::EMPTY:
      if (isValue) return fallback;
      break;
    default:
      break;
  }
  LogWrongKind(table, key, "text");
  return fallback;
}

}  // namespace AdsGlobals
