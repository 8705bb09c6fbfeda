#pragma once

namespace Engyn {
class TypeRegistry;
}

// The events' scene components, for templates (called by RegisterGameTypes).
void RegisterEventsUiTypes(Engyn::TypeRegistry& registry);
