/*
 * The list is a function-local static, built on first use, so the returned span stays valid after
 * the call.
 */
#include "game/shell/ui/EventInvocationInfo.hpp"

#include <array>
#include <cstdint>
#include <string>

std::span<const Engyn::TypeInfo* const> EventInvocationInfo::SupportedTypes() {
  static const std::array<const Engyn::TypeInfo*, 4> types = {
      &Engyn::TypeOf<std::string>(), &Engyn::TypeOf<float>(), &Engyn::TypeOf<int32_t>(),
      &Engyn::TypeOf<bool>()};
  return types;
}
