#pragma once

namespace Engyn {
class TypeRegistry;
}

// The board screens' scene components: flying elements, feedback and the head-up display.
void RegisterBoardScreensTypes(Engyn::TypeRegistry& registry);
