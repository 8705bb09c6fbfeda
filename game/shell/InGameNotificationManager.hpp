#pragma once
#include "platform/engyn/core/Object.hpp"

// The toasts shown over the screens. None are queued or shown until the notifications come:
// both calls do nothing.
class InGameNotificationManager : public Engyn::Object {
 public:
  // Removes the toasts on screen.
  virtual void ClearVisualNotifications() {}
  // Shows the next queued toast when the screen allows it.
  virtual void CheckShowMessage() {}
};
