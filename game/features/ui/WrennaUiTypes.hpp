#pragma once

namespace Engyn {
class TypeRegistry;
}

// The cat-feeding popup's and level-complete icon's scene components, made from their templates.
void RegisterWrennaUiTypes(Engyn::TypeRegistry& registry);
