#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

// The shell's popups and controls (called by RegisterGameTypes).
void RegisterShellTypes(Engyn::TypeRegistry& registry);
