/*
 * Registers the control components with a type registry, one RegisterComponent call per type, with
 * the same last two arguments throughout. Selectable comes ahead of Button, InputField and
 * Dropdown, which build on it.
 */
#include "platform/engyn/controls/ControlsTypes.hpp"

#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/controls/Dropdown.hpp"
#include "platform/engyn/controls/InputField.hpp"
#include "platform/engyn/controls/ListAdapterCore.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/controls/Selectable.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/controls/Toggle.hpp"
#include "platform/engyn/controls/ToggleGroup.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"

namespace Engyn {

void RegisterControlsTypes(TypeRegistry& r) {
  RegisterComponent<Selectable>(r, 0, EngineModule);
  RegisterComponent<Button>(r, 0, EngineModule);
  RegisterComponent<Slider>(r, 0, EngineModule);
  RegisterComponent<ToggleGroup>(r, 0, EngineModule);
  RegisterComponent<Toggle>(r, 0, EngineModule);
  RegisterComponent<ScrollView>(r, 0, EngineModule);
  RegisterComponent<InputField>(r, 0, EngineModule);
  RegisterComponent<ListAdapterCore>(r, 0, EngineModule);
  RegisterComponent<Dropdown>(r, 0, EngineModule);
  // The blocker is no control of its own: Dropdown::Show adds it to the open list at run time,
  // through AddComponent like the others.
  RegisterComponent<DropdownBlocker>(r, 0, EngineModule);
}

}  // namespace Engyn
