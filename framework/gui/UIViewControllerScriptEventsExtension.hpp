#pragma once
#include <string>

namespace Lanternfold::GUIControl {

class UIViewController;

class UIViewControllerScriptEventsExtension {
 public:
  // The controller's full run-time type name ("Namespace.Class"; the bare name for a class in
  // the global namespace): script handlers identify screens by it.
  static std::string GetScriptEventId(const UIViewController& ctrl);
};

}  // namespace Lanternfold::GUIControl
