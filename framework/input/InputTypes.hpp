#pragma once

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::EventSystems {

// Registers the input layer's types for data files.
void RegisterInputTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::EventSystems
