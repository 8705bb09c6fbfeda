#pragma once
#include <span>
#include <string>

#include "platform/engyn/core/Methods.hpp"
#include "platform/engyn/core/TypeInfo.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// An event clip's call resolved from its key: the component and its listed method (none when
// the component lists no method of that shape).
struct EventInvocationInfo {
  std::string Key;
  Engyn::WeakRef<Engyn::Behaviour> TargetBehaviour;
  const Engyn::MethodInfo* MethodInfo = nullptr;

  // Parameter types an event call takes besides enumerations.
  static std::span<const Engyn::TypeInfo* const> SupportedTypes();
};
