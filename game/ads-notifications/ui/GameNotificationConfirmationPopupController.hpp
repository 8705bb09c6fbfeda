#pragma once
#include <functional>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"

// The popup that explains notifications before the platform asks for them, with the one-time
// reward for accepting when the player has not had it.
class GameNotificationConfirmationPopupController : public ConfirmationImagePopupController {
  ENGYN_TYPE(GameNotificationConfirmationPopupController, (ConfirmationImagePopupController))
 public:
  static constexpr const char* TemplateName = "ConfirmationImagePopup_NotificationsVariant";
  static constexpr const char* TitleTid = "tid_notifications_title";
  static constexpr const char* DescriptionTid = "tid_notifications_desc";
  static constexpr const char* AcceptTid = "tid_notifications_accept";
  static constexpr const char* PicturePath = "PopupIcons/popup_icon_notification";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceWidgetContainer", _resourceWidgetContainer);
    v("_confirmButtonTextReward", _confirmButtonTextReward);
  }

  // The built-in template; none when missing.
  static Engyn::Ref<GameNotificationConfirmationPopupController> LoadPrefab();
  // A copy pushed on the screen stack, the views below hidden; none without the template or a stack.
  static Engyn::Ref<GameNotificationConfirmationPopupController> SpawnPopup();

  void Init(const ResourcePool& reward, bool displayReward, std::function<void()> onAccept,
            std::function<void()> onCancel);
  // The reward and its button text only when displayed, the plain button text otherwise.
  void SetReward(const ResourcePool& reward, bool displayReward);

  const Engyn::Ref<SimpleResourceWidgetContainer>& ResourceWidgetContainer() const {
    return _resourceWidgetContainer;
  }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ConfirmButtonTextReward() const {
    return _confirmButtonTextReward;
  }

 private:
  Engyn::Ref<SimpleResourceWidgetContainer> _resourceWidgetContainer;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _confirmButtonTextReward;
};
