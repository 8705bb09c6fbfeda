#pragma once
#include "platform/engyn/core/TypeInfo.hpp"

// Registers every type of the game. Called once at start-up, after the framework's registrations.
void RegisterGameTypes(Engyn::TypeRegistry& registry);

// The engine's UI types, the GUI's, the locale's and the game's: every type the shipped templates
// name, for the programs that make templates without the app's start-up (tests, benchmarks).
void RegisterTemplateTypes(Engyn::TypeRegistry& registry);
