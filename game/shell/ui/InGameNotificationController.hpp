#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/GameNotificationMessage.hpp"
#include "game/shell/ui/GameNotificationMessageController.hpp"
#include "game/shell/ui/NotificationAnimationController.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The one toast view: a view per message kind and the slide that moves them.
class IInGameNotificationTrackingManager;

class InGameNotificationController : public Engyn::Behaviour {
  ENGYN_TYPE(InGameNotificationController, (Engyn::Behaviour))
 public:
  static constexpr const char* kNoVisualsText = "There are no visuals assigned for ";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_messageControllers", _messageControllers);
    v("_notificationAnimationController", _notificationAnimationController);
  }

  // The last toast view made; none once it is gone.
  static Engyn::Ref<InGameNotificationController> Instance() { return _instance.Lock(); }

  bool CanShowNotification();
  void ShowMessage(const std::shared_ptr<GameNotificationMessage>& message);
  // The action run when a toast has fully finished; it stays set while the handle lives.
  [[nodiscard]] Engyn::Subscription OnFinishShowMessage(std::function<void()> onFinished);
  // Ends the current toast at once, as if its cooldown had run out.
  void ClaimReward();
  void ClearVisualNotifications();
  // A view's tap has acted: tracked, and the toast hidden without completing it.
  void OnMessageClicked(Engyn::Transform& view);

  const std::vector<Engyn::Ref<GameNotificationMessageController>>& MessageControllers() const {
    return _messageControllers;
  }
  const Engyn::Ref<NotificationAnimationController>& Animation() const {
    return _notificationAnimationController;
  }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<InGameNotificationController>& d);

 protected:
  void Awake() override;

 private:
  static inline Engyn::WeakRef<InGameNotificationController> _instance;
  std::vector<Engyn::Ref<GameNotificationMessageController>> _messageControllers;
  Engyn::Ref<NotificationAnimationController> _notificationAnimationController;
  std::shared_ptr<int> _finishedOwner;  // identifies the action set last
  // Injected at the first message: the scene makes this bar before the services are there.
  std::shared_ptr<IInGameNotificationTrackingManager> _tracking;
};
