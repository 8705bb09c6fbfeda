#pragma once
#include <functional>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class SceneObject;
}

// The remove-ads reminder.
class IAdsReminderManager {
 public:
  virtual ~IAdsReminderManager() = default;
  // The reminder popup when it is due; none otherwise.
  virtual Engyn::Ref<Engyn::SceneObject> TryShowAdsReminder(std::function<void()> onCloseAction) = 0;
};

// Without adverts there is nothing to remind of.
class EmptyAdsReminderManager : public Engyn::Object, public IAdsReminderManager {
 public:
  Engyn::Ref<Engyn::SceneObject> TryShowAdsReminder(std::function<void()>) override { return {}; }
};
