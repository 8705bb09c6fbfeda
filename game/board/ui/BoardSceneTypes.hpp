#pragma once

namespace Engyn {
class TypeRegistry;
}

// The board screen and the scene parts its template names.
void RegisterBoardSceneTypes(Engyn::TypeRegistry& registry);
