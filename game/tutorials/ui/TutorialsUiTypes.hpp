#pragma once

namespace Engyn {
class TypeRegistry;
}

// The tutorials' scene components, for templates (called by RegisterGameTypes).
void RegisterTutorialsUiTypes(Engyn::TypeRegistry& registry);
