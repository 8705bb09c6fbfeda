#pragma once

namespace Engyn {
class TypeRegistry;
}

// The level editor's screen and widgets, for its templates. The game never shows the editor, so
// RegisterGameTypes does not call it: the editor app and the tests do.
void RegisterLevelEditorUiTypes(Engyn::TypeRegistry& registry);
