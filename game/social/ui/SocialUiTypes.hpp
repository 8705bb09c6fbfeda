#pragma once

namespace Engyn {
class TypeRegistry;
}

// The social screens' scene components.
void RegisterSocialUiTypes(Engyn::TypeRegistry& registry);
