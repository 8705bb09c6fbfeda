/*
 * Takes the id from the object's run-time type, so a derived controller reports its own class
 * name.
 */
#include "framework/gui/UIViewControllerScriptEventsExtension.hpp"

#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::GUIControl {

std::string UIViewControllerScriptEventsExtension::GetScriptEventId(const UIViewController& ctrl) {
  return ctrl.GetType().FullName();
}

}  // namespace Lanternfold::GUIControl
