#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

// Registers every type of the game. Called once at start-up, after the framework's registrations.
void RegisterGameTypes(Engyn::TypeRegistry& registry);
