#pragma once

namespace Engyn {
class TypeRegistry;
}

// The duel's screens and the board screen's duel parts.
void RegisterMultiplayerTypes(Engyn::TypeRegistry& registry);
