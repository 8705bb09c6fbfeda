#pragma once
#include <span>

#include "game/model/ResourceType.hpp"
#include "platform/engyn/core/Fields.hpp"

// The resource types by their enumerator names, for fields set on templates.
std::span<const Engyn::EnumName> EngynEnumNames(ResourceType*);
