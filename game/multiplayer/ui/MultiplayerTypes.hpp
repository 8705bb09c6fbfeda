#pragma once

namespace Engyn {
class TypeRegistry;
}

// The duel's scene components, for templates (called by RegisterGameTypes).
void RegisterMultiplayerTypes(Engyn::TypeRegistry& registry);
