#pragma once

namespace Engyn {
class TypeRegistry;
}

// The map's types made from data files (the path assets). The game's registration calls it, and
// so do the content tools, which read the shipped paths without the game.
void RegisterMapDataTypes(Engyn::TypeRegistry& registry);
