#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/PopupInserter.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

class IInviteManager;
class InviteRewardPopupControllerSingle;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The title's invite reward popup: wanted while invites wait to be claimed; done once collected.
class InviteRewardAutopopupController : public Engyn::Object, public PopupInserter {
 public:
  // Without a template the shipped one is used.
  explicit InviteRewardAutopopupController(Engyn::Ref<InviteRewardPopupControllerSingle> popupTemplate = {});
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<InviteRewardAutopopupController>& d);

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _done; }
  bool IsNotReady() override;

 private:
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<IInviteManager> _inviteManager;
  Engyn::Ref<InviteRewardPopupControllerSingle> _popupTemplate;
  bool _done = false;
  Engyn::Subscription _claimed;
};
