#pragma once

namespace Engyn {
class TypeRegistry;
}

// The board screens: the level end, the power-ups, the popups around a level, for templates (called by
// RegisterGameTypes).
void RegisterBoardScreensTypes(Engyn::TypeRegistry& registry);
