#pragma once

namespace Engyn {
class TypeRegistry;
}

// The piggy bank's scene components (the level-end widget is registered with the store's).
void RegisterPiggyBankUiTypes(Engyn::TypeRegistry& registry);
