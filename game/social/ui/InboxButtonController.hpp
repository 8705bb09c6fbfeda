#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class InboxManager;
class InboxPopupController;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's inbox button: shown while the inbox is on for the player and holds a message; it
// looks again only at its start and when its column starts expanding.
class InboxButtonController : public BaseMainButtonController {
  ENGYN_TYPE(InboxButtonController, (BaseMainButtonController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_inboxPopupController", _inboxPopupController);
    v("_enterAnimation", _enterAnimation);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<InboxButtonController>& d);

  bool HasNotification() override { return IsInboxActive(); }
  bool IsDisplaying() override { return IsInboxActive(); }
  void OnAppeared() override {}
  void OnContainerStartExpanding() override;
  void OnButtonPressed();
  void OnPopupClosed() {}

 protected:
  void Start() override;

 private:
  bool IsInboxActive();

  std::shared_ptr<InboxManager> _inboxManager;
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  Engyn::Ref<InboxPopupController> _inboxPopupController;
  Engyn::Ref<Engyn::SceneObject> _enterAnimation;
};
