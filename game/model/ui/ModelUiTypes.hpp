#pragma once

namespace Engyn {
class TypeRegistry;
}

// The reward popups and animators and the language choice screens, for templates (called by
// RegisterGameTypes).
void RegisterModelUiTypes(Engyn::TypeRegistry& registry);
