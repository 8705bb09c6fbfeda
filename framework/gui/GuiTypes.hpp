#pragma once

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::GUIControl {

// The view controllers, the layers, tooltip and HUD controllers, the safe-area view, the GUI
// installer, the loader and the animation factory assets.
void RegisterGuiTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::GUIControl
