#pragma once
#include <cstdint>
#include <functional>

#include "game/shell/ui/GameNotificationMessageController.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/Transform.hpp"

// The toast's slide: in from the hidden place, a stay, back out, then a spell of empty screen
// before the next toast may come.
class NotificationAnimationController : public Engyn::Behaviour {
  ENGYN_TYPE(NotificationAnimationController, (Engyn::Behaviour))
 public:
  enum class State : int32_t { NONE = 0, APPEARING = 1, SHOWN = 2, COOLDOWN = 3, STOPPED = 4 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_fromPosition", _fromPosition);
    v("_toPosition", _toPosition);
    v("_moveTime", _moveTime);
    v("_stayTime", _stayTime);
    v("_emptyTime", _emptyTime);
  }

  // Idle; a stopped toast starts sliding in again instead (and the answer is false).
  bool CanShowNotification();
  void ShowNotification(const Engyn::Ref<GameNotificationMessageController>& notification);
  // A tap: back to the hidden place at once, idle, unless it is already out.
  void Hide();
  // A clear: the current toast hidden as on a tap, to come back at the next check.
  void HideCurrent();
  // Ends the toast at once: its slide no longer acts on it.
  void Complete();
  void SetAnimationFinished(std::function<void()> onAnimationFinished) {
    _onAnimationFinished = std::move(onAnimationFinished);
  }

  State GetState() const { return _state; }
  const Engyn::Ref<GameNotificationMessageController>& Notification() const { return _notification; }
  float MoveTime() const { return _moveTime; }
  float StayTime() const { return _stayTime; }
  float EmptyTime() const { return _emptyTime; }

 private:
  void OnArrived();
  void OnBack();
  Engyn::Routine Cooldown(float seconds);
  void StopSlide();
  void StopCooldown();

  Engyn::Ref<Engyn::Transform> _fromPosition;
  Engyn::Ref<Engyn::Transform> _toPosition;
  float _moveTime = 0.5f;
  float _stayTime = 3.f;
  float _emptyTime = 0.5f;
  State _state = State::NONE;
  Engyn::Ref<GameNotificationMessageController> _notification;
  std::function<void()> _onAnimationFinished;
  Engyn::Routine _cooldownRoutine;
};
