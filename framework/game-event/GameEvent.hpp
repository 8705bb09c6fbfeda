/*
 * Derives an event type's name from its type information and its 32-bit id from a hash of that
 * full name, so the id depends on the name alone.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::GameEvent {

class GameEvent {
 public:
  template <class T>
  static std::string GetEventName() {
    return Engyn::TypeOf<T>().FullName();
  }
  template <class T>
  static int32_t GetEventId() {
    return StringToId(GetEventName<T>());
  }
  // A 32-bit FNV-1a hash of the text.
  static int32_t StringToId(std::string_view text);
};

}  // namespace Lanternfold::GameEvent
