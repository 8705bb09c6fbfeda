#pragma once
#include <functional>
#include <string>

#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/store/ui/SimpleResourceWidgetContainer.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ResourcePool;

// The confirmation of a cosmetic's purchase: its preview, its price and one button.
class VanityConfirmationPopupController : public ConfirmationImagePopupController {
  ENGYN_TYPE(VanityConfirmationPopupController, (ConfirmationImagePopupController))
 public:
  static constexpr const char* TemplateName = "ConfirmationImagePopup_VanityVariant";
  static constexpr const char* TitleTid = "vanity_confirm_purchase_title";
  static constexpr const char* DescriptionTid = "vanity_confirm_purchase_desc";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_resourceWidgetContainer", _resourceWidgetContainer);
  }

  // The built-in template; none when missing.
  static Engyn::Ref<VanityConfirmationPopupController> LoadPrefab();
  // A copy pushed without set-up, the views below hidden; none without the template or a stack.
  static Engyn::Ref<VanityConfirmationPopupController> SpawnPopup();

  // The picture from the picture bundles; the confirm button ("alert_ok") runs the action, then
  // the popup closes.
  void Init(const std::string& picture, const ResourcePool& cost, std::function<void()> onConfirmSuccess);
  void SetResourceCost(const ResourcePool& cost);

  const Engyn::Ref<SimpleResourceWidgetContainer>& ResourceWidgetContainer() const {
    return _resourceWidgetContainer;
  }

 private:
  Engyn::Ref<SimpleResourceWidgetContainer> _resourceWidgetContainer;
};
