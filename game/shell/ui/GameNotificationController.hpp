#pragma once
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

// The text toast: a localized line that fades in, floats up and fades out.
class GameNotificationController : public Engyn::Behaviour {
  ENGYN_TYPE(GameNotificationController, (Engyn::Behaviour))
 public:
  static constexpr float kFadeTime = 0.3f;
  static constexpr float kRiseTime = 1.5f;
  static constexpr float kRise = 30.f;
  static constexpr float kFadeOutDelay = 1.2f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_notificationText", _notificationText);
    v("_textGroup", _textGroup);
  }

  // Shows the line unless one is being shown.
  void ShowNotification(const std::string& localizeTextKey);
  bool NotificationBeingSeen() const { return _notificationBeingSeen; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& NotificationText() const {
    return _notificationText;
  }
  // What fades: the toast with its panel, so none of it stays on screen once faded.
  const Engyn::Ref<Engyn::CanvasGroup>& TextGroup() const { return _textGroup; }

 protected:
  void Awake() override;

 private:
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _notificationText;
  Engyn::Ref<Engyn::CanvasGroup> _textGroup;
  bool _notificationBeingSeen = false;
};
