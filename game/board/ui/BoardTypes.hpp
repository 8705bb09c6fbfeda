#pragma once

namespace Engyn {
class TypeRegistry;
}

// The board's scene components, for templates.
void RegisterBoardTypes(Engyn::TypeRegistry& registry);
