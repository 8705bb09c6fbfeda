/*
 * Turns the three view-controller events into attribute values for scripts. The awake event
 * becomes a bare text, the other two a dictionary, and all three take the controller's id through
 * IdOf. A missing controller or object gives an empty string, so a dictionary keeps both of its
 * keys whatever the event holds.
 */
#include "framework/gui/UIViewControllerEventSerializers.hpp"

#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/gui/UIViewControllerScriptEventsExtension.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::GUIControl {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::AttrString;
using Attributes::MakeAttr;

namespace {
// The controller may be gone already (the last state events of a destroyed one); its type
// stays readable.
std::string IdOf(const Engyn::Ref<UIViewController>& controller) {
  const UIViewController* c = controller.Get();
  // Tested first because GetScriptEventId takes a reference and cannot be given a null.
  return c ? UIViewControllerScriptEventsExtension::GetScriptEventId(*c) : std::string();
}

std::string StateName(UIViewController::ViewState state) {
  // The null pointer carries only the enum's type, which picks the name table; it is not read.
  for (const Engyn::EnumName& n : EngynEnumNames(static_cast<UIViewController::ViewState*>(nullptr)))
    if (n.value == static_cast<int64_t>(state)) return std::string(n.name);
  // A value without a listed name is written as its number: an unnamed 42 gives "42".
  return std::to_string(static_cast<int>(state));
}
}  // namespace

AttrPtr<Attr> UIViewControllerAwakeEventSerializer::SerializeEvent(const UIViewControllerAwakeEvent& event) {
  return MakeAttr<AttrString>(IdOf(event.Controller));
}

AttrPtr<Attr> UIViewControllerStateChangeEventSerializer::SerializeEvent(
    const UIViewControllerStateChangeEvent& event) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("controller", IdOf(event.Controller));
  dic->SetValue("state", StateName(event.State));
  return dic;
}

AttrPtr<Attr> UIViewControllerInstantiateEventSerializer::SerializeEvent(
    const UIViewControllerInstantiateEvent& event) {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("controller", IdOf(event.Controller));
  const Engyn::SceneObject* object = event.Object.Get();
  dic->SetValue("object", object ? object->Name() : std::string());
  return dic;
}

}  // namespace Lanternfold::GUIControl
