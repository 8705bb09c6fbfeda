/*
 * Declares a main-screen button whose scene references arrive through Fields and whose services
 * arrive by injection in Start. The life-cycle overrides drive one reward sequence, while a click
 * leads to Share, which needs the popup template and the stack.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

class InviteFriendsPopupController;
class TrackingManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's invite button: opens the invite-friends popup; its reward container pulses.
class ShareButtonController : public BaseMainButtonController {
  ENGYN_TYPE(ShareButtonController, (BaseMainButtonController))
 public:
  static constexpr const char* kOpenSound = "btn_close";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    // Only the scene's references and the template are listed; the sequence and the services are
    // runtime state, set up from Start on.
    v("_button", _button);
    v("_rewardContainer", _rewardContainer);
    v("_popupTemplate", _popupTemplate);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ShareButtonController>& d);

  // Fixed answers to the base class: no notification and always displayed, whatever the player's
  // state.
  bool HasNotification() override { return false; }
  bool IsDisplaying() override { return true; }
  void OnAppeared() override {}

  // Opens the popup.
  void Share();
  // Tells whether a sequence is held, not whether it is running or paused.
  bool IsPulsing() const { return static_cast<bool>(_rewardSequence); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<Engyn::Transform> _rewardContainer;
  // May be empty; Share then fills it from the prefab.
  Engyn::Ref<InviteFriendsPopupController> _popupTemplate;
  Engyn::tween::SequencePtr _rewardSequence;
  // Weak, so the button does not keep the stack alive; Share locks it at each click and pushes
  // nothing if it is gone.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<TrackingManager> _trackingManager;
};
