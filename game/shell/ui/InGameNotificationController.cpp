/*
 * Shows one message by finding the view made for its kind, filling it and handing it to the slide
 * animation. Taps come back through OnMessageClicked, which tracks the kind and hides the toast.
 * Whoever feeds messages in asks CanShowNotification first and learns through OnFinishShowMessage
 * when the next one can go. Without a slide assigned, nothing can be shown.
 */
#include "game/shell/ui/InGameNotificationController.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/shell/IInGameNotificationTrackingManager.hpp"

namespace {
std::string KindName(GameNotificationMessage::MessageType type) {
  return Lanternfold::Utils::EnumUtils<GameNotificationMessage::MessageType>::GetName(type);
}
}  // namespace

void InGameNotificationController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<InGameNotificationController>& d) {
  d.Field(&InGameNotificationController::_tracking, Lanternfold::Dependency::OptionalDependency());
}

void InGameNotificationController::Awake() {
  Super::Awake();
  // A later view's Awake takes over the static slot. The slot is weak, so it does not keep a view
  // alive after its scene is gone.
  _instance = Engyn::WeakRef<InGameNotificationController>(Engyn::Ref<InGameNotificationController>(this));
}

bool InGameNotificationController::CanShowNotification() {
  return _notificationAnimationController && _notificationAnimationController->CanShowNotification();
}

void InGameNotificationController::ShowMessage(const std::shared_ptr<GameNotificationMessage>& message) {
  if (!message) return;
  Engyn::Ref<GameNotificationMessageController> view;
  for (const auto& candidate : _messageControllers) {
    // The first view of the matching kind wins, so a second one for the same kind is not reached.
    // Unassigned slots are skipped.
    if (candidate && candidate->Type() == message->Type()) {
      view = candidate;
      break;
    }
  }
  // With no view for the kind, the message is logged and ends here; it is neither shown nor
  // tracked.
  if (!view) {
    Lanternfold::Base::Log::e(kNoVisualsText + KindName(message->Type()));
    return;
  }
  view->Init(message);
  view->OnMessageClicked = [this](Engyn::Transform& transform) { OnMessageClicked(transform); };
  if (_notificationAnimationController) _notificationAnimationController->ShowNotification(view);
  Lanternfold::Dependency::Services::Inject(*this);
  if (_tracking) _tracking->TrackNotificationShow(message->Type());
}

Engyn::Subscription InGameNotificationController::OnFinishShowMessage(std::function<void()> onFinished) {
  if (!_notificationAnimationController) return {};
  // The token marks who set the action last, and this object holds its only lasting strong
  // reference. If A sets an action and B then sets another, A's token expires, so dropping A's
  // handle later leaves B's action in place.
  auto owner = std::make_shared<int>(0);
  _finishedOwner = owner;
  _notificationAnimationController->SetAnimationFinished(std::move(onFinished));
  Engyn::WeakRef<NotificationAnimationController> slide(_notificationAnimationController);
  std::weak_ptr<int> weakOwner = owner;
  return Engyn::Subscription(
      [this, slide, weakOwner,
       self = Engyn::WeakRef<InGameNotificationController>(Engyn::Ref<InGameNotificationController>(this))] {
        // Cleared only while this is still the action set last and the view still lives.
        if (!self.Lock() || weakOwner.expired() || _finishedOwner != weakOwner.lock()) return;
        if (auto s = slide.Lock()) s->SetAnimationFinished({});
        _finishedOwner.reset();
      });
}

void InGameNotificationController::ClaimReward() {
  if (_notificationAnimationController) _notificationAnimationController->Complete();
}

void InGameNotificationController::ClearVisualNotifications() {
  if (_notificationAnimationController) _notificationAnimationController->HideCurrent();
}

void InGameNotificationController::OnMessageClicked(Engyn::Transform& view) {
  // The kind is read from the tapped view's own controller, so the click is tracked for the toast
  // that was actually touched.
  if (auto controller = view.GetSceneObject().GetComponent<GameNotificationMessageController>()) {
    Lanternfold::Dependency::Services::Inject(*this);
    if (_tracking) _tracking->TrackNotificationClick(controller->Type());
  }
  if (_notificationAnimationController) _notificationAnimationController->Hide();
}
