#pragma once

namespace Engyn {
class TypeRegistry;
}

// The shell's scene components: popups, the top bar, loading and menu scenes, shared widgets, for templates
// (called by RegisterGameTypes).
void RegisterShellTypes(Engyn::TypeRegistry& registry);
