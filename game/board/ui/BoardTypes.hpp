#pragma once

namespace Engyn {
class TypeRegistry;
}

// The board's scene components: the screen, tiles, the letter wheel, combos and feedback, for templates
// (called by RegisterGameTypes).
void RegisterBoardTypes(Engyn::TypeRegistry& registry);
