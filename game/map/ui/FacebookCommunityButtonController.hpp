/*
 * Declares a side button that reports itself as displaying and without a notification whatever the
 * state, and whose one action is to open the community popup.
 */
#pragma once
#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "game/social/ui/FacebookCommunityPopupController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {
class UIStackController;
}

// The side button that opens the community popup (the map hides it unless the configuration
// shows it).
class FacebookCommunityButtonController : public BaseMainButtonController {
  ENGYN_TYPE(FacebookCommunityButtonController, (BaseMainButtonController))
 public:
  // Of this class's own members only the popup is listed; Start finds the button on its own
  // object, and injection supplies the stack.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_communityPopup", _communityPopup);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FacebookCommunityButtonController>& d);

  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return true; }
  void OnAppeared() override {}
  void VisitCommunity();

 protected:
  void Start() override;

 private:
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<FacebookCommunityPopupController> _communityPopup;
  // Weak, so the button does not keep the stack alive; it has to be locked before use.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
};
